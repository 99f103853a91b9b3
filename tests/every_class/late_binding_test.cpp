// A script reaches by name what a compiled host reaches by slot.

#include "tests/every_class/every_class.h"

namespace quorvel::test {
namespace {

// The name is looked up in capitals, so each call also shows that lookup ignores case: "Clone" is
// asked for as "CLONE".
DISPID IdOf(const AnyObject& object, const std::string& name) {
    Text capitals = FromUtf8(name);
    CharUpperBuffW(capitals.data(), capitals.size());
    OLECHAR* names[] = {capitals.data()};
    DISPID id = DISPID_UNKNOWN;
    Require(As<IDispatch>(object)->GetIDsOfNames(IID_NULL, names, 1, 0, &id), "GetIDsOfNames of " + name);
    return id;
}

// A property put must name its one argument DISPID_PROPERTYPUT, so that kind alone sends a named
// argument; gets and method calls send none. `borrowed` is a bitwise copy that owns nothing, so
// `argument` stays the owner and must outlive the call.
Variant Invoke(const AnyObject& object, const std::string& name, WORD kind, const Variant* argument = nullptr) {
    VARIANT borrowed = argument ? argument->get() : VARIANT{};
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{&borrowed, &named, argument ? 1u : 0u, kind == DISPATCH_PROPERTYPUT ? 1u : 0u};
    Variant result;
    const HRESULT status = As<IDispatch>(object)->Invoke(IdOf(object, name), IID_NULL, 0, kind, &arguments,
                                                         result.put(), nullptr, nullptr);
    Require(status, "Invoke of " + name);
    return result;
}

// The detached reference passes to `value`, which then owns it.
Variant AsScriptObject(const AnyObject& object) {
    Variant value;
    VARIANT& raw = *value.put();
    raw.pdispVal = As<IDispatch>(object).detach();
    raw.vt = VT_DISPATCH;
    return value;
}

TEST_P(EveryClass, PropertiesWorkLateBound) {
    const auto object = info().New();
    for (const Property& property : info().properties) {
        // Properties declared elsewhere than in the primary interface are passed over.
        if (!property.IsStored() || property.declaredIn != &info().primary()) continue;
        SCOPED_TRACE(property.path);
        EXPECT_EQ(IdOf(object, property.name()), property.getter->id);
        const std::vector<Variant> values = OtherValues(object, property, {.depth = 0});
        if (values.empty()) continue;

        // OtherValues hands out objects as plain IUnknown pointers, while a script passes
        // VT_DISPATCH.
        const Variant value = property.HoldsObject() ? AsScriptObject(values[0].get().punkVal) : values[0];
        Invoke(object, property.name(), DISPATCH_PROPERTYPUT, &value);
        // The value is read by slot and by name, so a late put that landed in another member shows
        // up in the first.
        for (const Variant& got : {property.Get(object), Invoke(object, property.name(), DISPATCH_PROPERTYGET)}) {
            EXPECT_EQ(ValueText(got.get()), ValueText(value.get()));
            // Equal text does not prove that it is the same object, so children are compared by
            // identity too.
            EXPECT_TRUE(!property.HoldsObject() || IsSame(got.get().punkVal, value.get().punkVal));
        }
    }
}

TEST_P(EveryClass, BaseOperationsWorkLateBound) {
    if (info().Is(kDispatchesPropertiesOnly)) return;
    const auto object = Filled(kNotCopied);
    EXPECT_EQ(Get(object, &IDispatch::GetTypeInfoCount), 1u);
    Bstr typeName;
    EXPECT_OK(Get(object, &IDispatch::GetTypeInfo, 0, 0)
                  ->GetDocumentation(MEMBERID_NIL, typeName.put(), nullptr, nullptr, nullptr));
    EXPECT_EQ(typeName, info().primary().name);

    // The four names have consecutive ids: Clone 1001, CopyTo 1002, Equals 1003 and ClassName
    // 1004.
    DISPID id = 1001;
    for (const char* name : {"Clone", "CopyTo", "Equals", "ClassName"}) EXPECT_EQ(IdOf(object, name), id++) << name;
    EXPECT_EQ(Invoke(object, "ClassName", DISPATCH_PROPERTYGET).detach_text(), info().progId);

    // Both leave out the optional flag.
    const Variant clone = Invoke(object, "Clone", DISPATCH_METHOD), target = AsScriptObject(info().New());
    Invoke(object, "CopyTo", DISPATCH_METHOD, &target);
    for (const Variant* copy : {&clone, &target}) {
        ASSERT_EQ(copy->type(), VT_DISPATCH);
        EXPECT_TRUE(IsCopyOf(copy->get().pdispVal, object));
        // The result must be VARIANT_TRUE itself, which is -1, and not just something other than
        // zero.
        EXPECT_EQ(ValueText(Invoke(object, "Equals", DISPATCH_METHOD, copy).get()), "bool -1");
    }
}

}  // namespace
}  // namespace quorvel::test
