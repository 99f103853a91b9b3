/*
 * Calls the objects as a script does, through IDispatch instead of their typed methods. Call and
 * Put look up a member's id by name with IdsOf, and Invoke packs the arguments, makes the call and
 * gathers status, result and error details in an Outcome. Some tests use Invoke directly, to name
 * arguments or to form a call that the helpers would not make. The checks cover name lookup,
 * conversion of arguments and results, default and optional values, refused calls and error
 * information.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "framework/variant.h"
#include "quorvel.h"

namespace quorvel {
namespace {

// What a script passes to a method or indexed property that it reads.
constexpr WORD kCallOrGet = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// The members of the value union start at the same address, so the bytes are copied there whatever
// their type. The value must fit into the union. No reference is added for a pointer.
template <class T>
Variant Typed(VARTYPE vt, T value) {
    Variant variant;
    VARIANT* raw = variant.put();
    raw->vt = vt;
    std::memcpy(&raw->llVal, &value, sizeof value);
    return variant;
}

Variant Number(LONG number) { return Variant(number); }
Variant String(const OLECHAR* text) { return Variant(Bstr::CopyOf(text)); }
// Typed adds no reference, so the one taken by Query is detached and goes to the variant. A null
// object gives a VT_DISPATCH that holds null.
Variant Object(IUnknown* object) { return Typed(VT_DISPATCH, Query<IDispatch>(object).detach()); }
// The variant holds the address of the other one, which therefore has to outlive the call.
Variant ReferenceTo(const Variant& value) { return Typed(VT_BYREF | VT_VARIANT, &value.get()); }

// The status and the argument index start with values that no test expects, so a call that fails
// to set them is noticed.
struct Outcome {
    HRESULT status = E_UNEXPECTED;
    Variant result;
    UINT badArgument = 99;
    SCODE failure = S_OK;
    Bstr source, description;

    // Gives null when the result is not an object, so the tests can compare pointers without
    // checking the type first.
    template <class I>
    ComPtr<I> As() const {
        return result.type() == VT_DISPATCH ? Query<I>(result.get().pdispVal) : nullptr;
    }
};

// Arguments are in the order in which they are written. The last ones go by `names`, from last to first.
Outcome Invoke(IDispatch* object, DISPID member, WORD flags, std::initializer_list<Variant> arguments = {},
               std::vector<DISPID> names = {}) {
    std::vector<VARIANT> values;
    // DISPPARAMS wants the last argument first, so each one goes in at the front: an index 2 and
    // then an object end up as object, 2. The copies are plain VARIANTs without references of
    // their own, and the argument list keeps the values alive during the call.
    for (const Variant& argument : arguments) values.insert(values.begin(), argument.get());
    // Named arguments take the first places of the reversed array, so the first id in names
    // belongs to the argument written last.
    DISPPARAMS parameters{values.data(), names.data(), UINT(values.size()), UINT(names.size())};
    EXCEPINFO exception{};
    Outcome outcome;
    outcome.status = object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, outcome.result.put(),
                                    &exception, &outcome.badArgument);
    outcome.failure = exception.scode;
    // The caller owns the strings in the exception record. Two go to the outcome, and the help
    // file is freed at once.
    outcome.source = Bstr::attach(exception.bstrSource);
    outcome.description = Bstr::attach(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return outcome;
}

// The first name is the member and any others are its parameters. The ids are returned after a
// failure too, so a test can see which names were found.
std::vector<DISPID> IdsOf(IDispatch* object, std::vector<const OLECHAR*> names, HRESULT expected = S_OK) {
    std::vector<DISPID> ids(names.size());
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, const_cast<OLECHAR**>(names.data()), names.size(), 0, ids.data()),
              expected);
    return ids;
}

template <class I>
Outcome Call(const ComPtr<I>& object, const OLECHAR* name, std::initializer_list<Variant> arguments = {}) {
    return Invoke(object.get(), IdsOf(object.get(), {name})[0], kCallOrGet, arguments);
}

template <class I>
Outcome Put(const ComPtr<I>& object, const OLECHAR* name, std::initializer_list<Variant> arguments) {
    // A property put has to name the new value with DISPID_PROPERTYPUT. One name marks the last
    // argument as written, so the indexes of an indexed property come before the value.
    return Invoke(object.get(), IdsOf(object.get(), {name})[0], DISPATCH_PROPERTYPUT, arguments, {DISPID_PROPERTYPUT});
}

class LateBinding : public testing::Test {
protected:
    // Every test gets its own fixture, so what one puts into these objects is not seen by the
    // next.
    ComPtr<IZOLConditionFormula> formula = Create<IZOLConditionFormula, ConditionFormula>();
    ComPtr<IZOLBorder> border = Create<IZOLBorder, Border>();
    ComPtr<IZOLReportObject> item = Create<IZOLReportObject, ReportObject>();
    ComPtr<IZOLReportObjects> items = Create<IZOLReportObjects, ReportObjects>();
};

TEST_F(LateBinding, NamesAreFoundWithoutRegardToCase) {
    using Ids = std::vector<DISPID>;
    EXPECT_EQ(IdsOf(formula.get(), {OLESTR("tEXT")}), Ids{2});
    EXPECT_EQ(IdsOf(item.get(), {OLESTR("reserved9")}), Ids{1610743836});
    // A parameter's id is its position counted from zero, so DEEPCOPY, the second parameter of
    // CopyTo, is 1.
    EXPECT_EQ(IdsOf(formula.get(), {OLESTR("copyto"), OLESTR("DEEPCOPY")}), (Ids{1002, 1}));
    // A name has to match in full; the beginning of one is not enough.
    EXPECT_EQ(IdsOf(formula.get(), {OLESTR("Tex")}, DISP_E_UNKNOWNNAME), Ids{DISPID_UNKNOWN});
    // One unknown name fails the whole lookup, but the known one still gets its id.
    EXPECT_EQ(IdsOf(formula.get(), {OLESTR("Clone"), OLESTR("Nothing")}, DISP_E_UNKNOWNNAME),
              (Ids{1001, DISPID_UNKNOWN}));
}

TEST_F(LateBinding, ArgumentsAreConvertedToTheDeclaredType) {
    const Variant behindVariant = String(OLESTR("12"));
    SHORT behindPointer = -7;
    // Puts the argument into a property declared as a 32-bit integer and reads it back, so the
    // result shows the conversion.
    const auto stored = [&](Variant argument) {
        EXPECT_EQ(Put(item, OLESTR("Left"), {std::move(argument)}).status, S_OK);
        return Call(item, OLESTR("Left")).result.get().lVal;
    };
    EXPECT_EQ(stored(Typed<SHORT>(VT_I2, 3)), 3);
    // A half is rounded to the even neighbour, so 2.5 becomes 2.
    EXPECT_EQ(stored(Typed(VT_R8, 2.5)), 2);
    EXPECT_EQ(stored(String(OLESTR("41"))), 41);
    // A reference to a variant is followed first and its content converted after that, here from
    // the text "12".
    EXPECT_EQ(stored(ReferenceTo(behindVariant)), 12);
    EXPECT_EQ(stored(Typed(VT_BYREF | VT_I2, &behindPointer)), -7);
}

TEST_F(LateBinding, ResultsCarryTheDeclaredType) {
    ASSERT_EQ(Put(formula, OLESTR("Text"), {Number(15)}).status, S_OK);
    EXPECT_TRUE(Call(formula, OLESTR("Text")).result.detach_text().view() == OLESTR("15"));

    ASSERT_EQ(Put(border, OLESTR("TopLineStyle"), {Typed<SHORT>(VT_I2, 4)}).status, S_OK);
    // Any number other than zero becomes VARIANT_TRUE, which is -1, so the 5 does not come back as
    // 5.
    ASSERT_EQ(Put(border, OLESTR("HasDropShadow"), {Number(5)}).status, S_OK);
    // The colour is unsigned. The bits of -1 are kept and come back as 0xFFFFFFFF instead of being
    // refused as out of range.
    ASSERT_EQ(Put(border, OLESTR("BorderColor"), {Number(-1)}).status, S_OK);
    const Outcome style = Call(border, OLESTR("TopLineStyle"));
    const Outcome shadow = Call(border, OLESTR("HasDropShadow"));
    const Outcome color = Call(border, OLESTR("BorderColor"));
    // An enumeration has no variant type of its own and is handed out as VT_I4, although it was
    // put as a 16-bit number.
    EXPECT_TRUE(style.result.type() == VT_I4 && style.result.get().lVal == vqLineStyleDotted);
    EXPECT_TRUE(shadow.result.type() == VT_BOOL && shadow.result.get().boolVal == VARIANT_TRUE);
    EXPECT_TRUE(color.result.type() == VT_UI4 && color.result.get().ulVal == 0xFFFFFFFF);
    EXPECT_EQ(Call(items, OLESTR("_NewEnum")).result.type(), VT_UNKNOWN);
}

TEST_F(LateBinding, ObjectArgumentsAreAskedForTheDeclaredInterface) {
    // Not the pointer that the member needs, but another interface of the same object.
    const Variant otherSide(ComPtr<IUnknown>(Query<IZOLObject>(border)));
    ASSERT_EQ(Put(item, OLESTR("Border"), {ReferenceTo(otherSide)}).status, S_OK);
    EXPECT_EQ(Call(item, OLESTR("Border")).As<IZOLBorder>().get(), border.get());

    // A formula is an object but has no border interface, and a number is no object at all. Both
    // are refused, and the border put before stays in place.
    EXPECT_TRUE(FAILED(Put(item, OLESTR("Border"), {Object(formula.get())}).status));
    EXPECT_EQ(Put(item, OLESTR("Border"), {Number(1)}).status, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Call(item, OLESTR("Border")).As<IZOLBorder>().get(), border.get());

    // A null object is a valid argument. It comes back as a VT_DISPATCH that holds null, so a
    // script sees a missing object and not an empty value.
    ASSERT_EQ(Call(items, OLESTR("Add"), {Object(nullptr)}).status, S_OK);
    const Outcome nothing = Call(items, OLESTR("Item"), {Number(0)});
    EXPECT_TRUE(nothing.result.type() == VT_DISPATCH && !nothing.result.get().pdispVal);
}

TEST_F(LateBinding, OptionalArgumentsTakeTheirDefaultAndMayBeNamed) {
    ASSERT_EQ(items->Add(item.get()), S_OK);
    // A shallow clone holds the same item as the original and a deep one holds another, so
    // comparing the pointers tells them apart.
    const auto isDeep = [&](const Outcome& clone) {
        const auto copy = clone.As<IZOLReportObjects>();
        // Without this, a failed call would lead to a call through a null pointer.
        if (!copy) throw std::runtime_error("no clone");
        return Call(copy, OLESTR("Item"), {Number(0)}).As<IZOLReportObject>().get() != item.get();
    };
    EXPECT_TRUE(isDeep(Call(items, OLESTR("Clone"))));
    EXPECT_FALSE(isDeep(Call(items, OLESTR("Clone"), {Number(0)})));
    // The same argument by name: 1001 is Clone and 0 is its first parameter.
    EXPECT_FALSE(isDeep(Invoke(items.get(), 1001, DISPATCH_METHOD, {Number(0)}, {0})));
    // This is how a caller passes an argument that was left out, so the default, a deep clone,
    // applies again.
    EXPECT_TRUE(isDeep(Call(items, OLESTR("Clone"), {Typed(VT_ERROR, DISP_E_PARAMNOTFOUND)})));

    // Insert(ReportObject:=first, Index:=0)
    const auto first = Create<IZOLReportObject, ReportObject>();
    // The array is reversed but the names are not, so id 0, the index, goes with Number(0), and id
    // 1, the object, goes with first.
    ASSERT_EQ(Invoke(items.get(), 1013, DISPATCH_METHOD, {Object(first.get()), Number(0)}, {0, 1}).status, S_OK);
    EXPECT_EQ(Call(items, OLESTR("Item"), {Number(0)}).As<IZOLReportObject>().get(), first.get());
}

TEST_F(LateBinding, DefaultAndInheritedMembersAreReached) {
    const auto formulas = Call(border, OLESTR("ConditionFormulas")).As<IZOLBorderConditionFormulas>();
    ASSERT_TRUE(formulas);
    ASSERT_EQ(Put(formulas, OLESTR("Formula"), {Number(2), Object(formula.get())}).status, S_OK);
    EXPECT_EQ(Call(formulas, OLESTR("Count")).result.get().lVal, 1);
    // DISPID_VALUE names the default member, which reaches the formula stored under 2 without
    // giving a member name.
    EXPECT_EQ(Invoke(formulas.get(), DISPID_VALUE, kCallOrGet, {Number(2)}).As<IZOLConditionFormula>().get(),
              formula.get());
    // ConditionFormulas takes no argument itself, so the index goes on to the default member of
    // the collection it returns.
    EXPECT_EQ(Call(border, OLESTR("ConditionFormulas"), {Number(2)}).As<IZOLConditionFormula>().get(), formula.get());

    ASSERT_EQ(Put(item, OLESTR("Name"), {String(OLESTR("Total"))}).status, S_OK);
    ASSERT_EQ(items->Add(item.get()), S_OK);
    // The default member of the report objects takes a name as well as a number.
    EXPECT_EQ(Invoke(items.get(), DISPID_VALUE, kCallOrGet, {String(OLESTR("Total"))}).As<IZOLReportObject>().get(),
              item.get());
}

TEST_F(LateBinding, MalformedCallsAreRefusedAndChangeNothing) {
    constexpr DISPID kLeft = 6;
    // This value is read again at the end, to show that no refused call has written to the
    // property.
    ASSERT_EQ(item->put_Left(8), S_OK);
    EXPECT_EQ(Invoke(item.get(), 777, kCallOrGet).status, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(item.get(), 0x60000002, DISPATCH_METHOD).status, DISP_E_MEMBERNOTFOUND);  // Release
    EXPECT_EQ(Put(item, OLESTR("ClassName"), {Number(1)}).status, DISP_E_MEMBERNOTFOUND);
    // The new value is not marked with DISPID_PROPERTYPUT, so it counts as missing although an
    // argument was passed.
    EXPECT_EQ(Invoke(item.get(), kLeft, DISPATCH_PROPERTYPUT, {Number(1)}).status, DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(Call(item, OLESTR("Equals")).status, DISP_E_BADPARAMCOUNT);
    // Text that is no number is a wrong type, while 1e10 is a number beyond the largest 32-bit
    // integer, 2147483647, and so an overflow.
    EXPECT_EQ(Put(item, OLESTR("Left"), {String(OLESTR("wide"))}).status, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Put(item, OLESTR("Left"), {Typed(VT_R8, 1e10)}).status, DISP_E_OVERFLOW);
#ifndef _WIN32  // Wine accepts surplus arguments and unknown names, and does not say which one is at fault.
    EXPECT_EQ(Put(item, OLESTR("Left"), {Number(1), Number(2)}).status, DISP_E_BADPARAMCOUNT);
    // The index counts in the reversed array. The target of the copy is written first of two
    // arguments and therefore has index 1.
    EXPECT_EQ(Call(item, OLESTR("CopyTo"), {Number(1), Number(0)}).badArgument, 1u);
    // Clone has no parameter with the id 5.
    EXPECT_EQ(Invoke(item.get(), 1001, DISPATCH_METHOD, {Number(0)}, {5}).status, DISP_E_PARAMNOTFOUND);
#endif
    EXPECT_EQ(Call(item, OLESTR("Left")).result.get().lVal, 8);
}

// A host's formula that refuses to be written to, and says why.
struct ReadOnlyFormula final : IZOLConditionFormula {
    // No reference is added here because the counts below are fixed.
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        *out = iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IZOLConditionFormula) ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // The object lives on the stack of the test, so the counts are constant and Release never
    // destroys it. It must outlive whatever still holds a pointer to it.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, IZOLConditionFormula**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IZOLConditionFormula*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IZOLConditionFormula*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Syntax(VqFormulaSyntaxEnum*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Text(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_FormulaNullTreatment(VqFormulaNullTreatmentEnum*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Syntax(VqFormulaSyntaxEnum) override { return Refuse(); }
    STDMETHODIMP put_Text(BSTR) override { return Refuse(); }
    STDMETHODIMP put_FormulaNullTreatment(VqFormulaNullTreatmentEnum) override { return Refuse(); }

    // Leaves an error object on the thread before returning the status, as COM expects of a method
    // that explains its failure. The caller has to fetch it before another call replaces it.
    static HRESULT Refuse() {
        ComPtr<ICreateErrorInfo> info;
        Check(CreateErrorInfo(info.put()));
        info->SetSource(Bstr::CopyOf(OLESTR("Host")).get());
        info->SetDescription(Bstr::CopyOf(OLESTR("Read only")).get());
        SetErrorInfo(0, Query<IErrorInfo>(info).get());
        return E_ACCESSDENIED;
    }
};

TEST_F(LateBinding, AFailureBecomesAnExceptionWithItsErrorInformation) {
    ReadOnlyFormula target;
    // The formula's CopyTo writes to the target through its setters, and those refuse. Invoke then
    // answers DISP_E_EXCEPTION and moves the original status, source and description into the
    // exception record.
    const Outcome refused = Call(formula, OLESTR("CopyTo"), {Object(&target)});
    EXPECT_EQ(refused.status, DISP_E_EXCEPTION);
    EXPECT_EQ(refused.failure, E_ACCESSDENIED);
    EXPECT_TRUE(refused.source.view() == OLESTR("Host"));
    EXPECT_TRUE(refused.description.view() == OLESTR("Read only"));

    // The collection is empty, so index 3 is out of range. This failure brings no text of its own,
    // and the empty description also shows that nothing is left over from the refused copy.
    const Outcome outside = Call(items, OLESTR("Item"), {Number(3)});
    EXPECT_EQ(outside.status, DISP_E_EXCEPTION);
    EXPECT_EQ(outside.failure, DISP_E_BADINDEX);
    EXPECT_TRUE(outside.description.empty());
}

}  // namespace
}  // namespace quorvel
