// Clone, CopyTo and Equals, in each form that a class offers.

#include "tests/every_class/every_class.h"

namespace quorvel::test {
namespace {

// The base operations of one interface of an object.
class Operations {
public:
    Operations(const AnyObject& object, const Interface& through) : through_(through), self_(As(object, through.iid)) {}

    HRESULT Clone(bool deep, IUnknown** out) const { return Call("Clone", Flag(deep), out); }
    HRESULT CopyTo(const AnyObject& target, bool deep) const { return Call("CopyTo", Peer(target).get(), Flag(deep)); }
    HRESULT Equals(const AnyObject& other, VARIANT_BOOL* out) const { return Call("Equals", Peer(other).get(), out); }

private:
    static VARIANT_BOOL Flag(bool flag) { return flag ? VARIANT_TRUE : VARIANT_FALSE; }
    ComPtr<IUnknown> Peer(const AnyObject& other) const { return other.identity() ? As(other, through_.iid) : nullptr; }

    template <class... Arguments>
    HRESULT Call(const char* name, Arguments... arguments) const {
        return CallSlot(self_.get(), through_.Find(name)->slot, arguments...);
    }

    const Interface& through_;
    ComPtr<IUnknown> self_;
};

std::vector<const Interface*> BothForms(const Class& info) {
    return {&info.primary(), FindInterface(__uuidof(IZOLObject))};
}

ComPtr<IUnknown> NewStranger(const Class& info) {
    if (info.clsid == __uuidof(ConditionFormula)) return New<IUnknown, Border>();
    return New<IUnknown, ConditionFormula>();
}

void ExpectSharing(const AnyObject& copy, const AnyObject& source, bool deep, const std::string& path) {
    const std::vector<Member> copied = MembersOf(copy), members = MembersOf(source);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[i];
        const VARIANT& child = member.value.get();
        if (child.vt != VT_UNKNOWN || !child.punkVal || (member.traits & kNotCopied)) continue;
        IUnknown* const copiedChild = copied.at(i).value.get().punkVal;
        EXPECT_EQ(IsSame(copiedChild, child.punkVal), !deep) << path << "." << member.name;
        if (deep) ExpectSharing(copiedChild, child.punkVal, deep, path + "." + member.name);
    }
}

TEST_P(EveryClass, NewObjectsAndTheirClonesAreEqual) {
    EXPECT_TRUE(AreEqual(info().New(), info().New()));
    for (bool deep : {kDeep, kShallow}) {
        const auto object = info().New();
        EXPECT_TRUE(IsCopyOf(Clone(object, deep), object));
    }
}

TEST_P(EveryClass, ADeepCopySharesNoChildAndAShallowOneAll) {
    const auto source = Filled(kNotCopied);
    ContentsOf(source);  // A child that does not exist yet could not be shared.
    for (const Interface* through : BothForms(info())) {
        for (bool deep : {kDeep, kShallow}) {
            SCOPED_TRACE(through->name + (deep ? ", deep" : ", shallow"));
            ComPtr<IUnknown> clone, target = Filled(kNotCopied);
            ASSERT_OK(Operations(source, *through).Clone(deep, clone.put()));
            ASSERT_OK(Operations(source, *through).CopyTo(target, deep));
            for (const auto& copy : {clone, target}) {
                ASSERT_TRUE(IsCopyOf(copy, source));
                ExpectSharing(copy, source, deep, info().name);
            }
        }
    }
}

TEST_P(EveryClass, ACopyReplacesAllThatTheTargetHeld) {
    const auto source = info().New(), target = Filled(kNotCopied);
    CopyTo(source, target);
    EXPECT_TRUE(IsCopyOf(target, source));
}

TEST_P(EveryClass, CopiesAndComparesWithItselfButNotWithNull) {
    const auto object = Filled();
    const Contents before = ContentsOf(object);
    for (const Interface* through : BothForms(info())) {
        SCOPED_TRACE(through->name);
        const Operations operations(object, *through);
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_OK(operations.CopyTo(object, kDeep));
        EXPECT_OK(operations.Equals(object, &equal));
        EXPECT_EQ(equal, VARIANT_TRUE);

        EXPECT_STATUS(operations.Clone(kDeep, nullptr), E_POINTER);
        EXPECT_STATUS(operations.CopyTo(nullptr, kDeep), E_POINTER);
        EXPECT_STATUS(operations.Equals(nullptr, &equal), E_POINTER);
        EXPECT_STATUS(operations.Equals(object, nullptr), E_POINTER);
        EXPECT_STATUS(operations.Equals(info().New(), nullptr), E_POINTER);
    }
    EXPECT_EQ(Differences(before, ContentsOf(object)), "");
}

TEST_P(EveryClass, TakesAnObjectOfAnUnrelatedClassForNull) {
    VARIANT_BOOL equal;
    EXPECT_STATUS(Try(info().New(), &IZOLObject::CopyTo, NewStranger(info()), kDeep), E_POINTER);
    EXPECT_STATUS(Try(info().New(), &IZOLObject::Equals, NewStranger(info()), &equal), E_POINTER);
}

TEST_P(EveryClass, ContentReferencesFollowCloneAndEquals) {
    using Content = ISPersistXmlContentReference;
    if (!info().Lists(__uuidof(Content))) return;
    const auto content = As<Content>(Filled(kNotCopied));
    const auto copy = Get(content, &Content::CloneContent);
    ASSERT_TRUE(IsCopyOf(copy, content));
    ExpectSharing(copy, content, kDeep, info().name);
    EXPECT_EQ(Get(content, &Content::IsContentEqual, copy), VARIANT_TRUE);
    EXPECT_EQ(Get(content, &Content::IsContentEqual, info().New()), VARIANT_FALSE);

    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_STATUS(content->IsContentEqual(NewStranger(info()).get(), &equal), S_FALSE);
    EXPECT_EQ(equal, VARIANT_FALSE);
    EXPECT_STATUS(content->IsContentEqual(nullptr, &equal), E_INVALIDARG);
    EXPECT_STATUS(content->IsContentEqual(copy.get(), nullptr), E_POINTER);
    EXPECT_STATUS(content->CloneContent(nullptr), E_POINTER);
    for (std::size_t slot = 5; slot <= 14; ++slot) EXPECT_STATUS(CallSlot(content.get(), slot), E_NOTIMPL) << slot;
}

}  // namespace
}  // namespace quorvel::test
