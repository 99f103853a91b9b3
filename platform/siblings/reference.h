// A member that refers to a field or a group. It is cloned, compared and written as a child is, and the ids in a
// document make it the very object again on a load. Unlike children, references can form chains of any length, fan out
// and close into circles, so nothing follows them without a limit.
#pragma once

#include "xml/model.h"

namespace quorvel {

// Lives while this thread follows one reference. Throws E_UNEXPECTED when the walk is too deep or too long.
class ReferenceStep {
public:
    ReferenceStep();
    ReferenceStep(const ReferenceStep&) = delete;
    ~ReferenceStep();
};

void ReleaseWithoutRecursion(ComPtr<IUnknown> object) noexcept;

template <class I>
struct Reference {
    ComPtr<I> value;

    ~Reference() { ReleaseWithoutRecursion(std::move(value)); }
};

// The readers have limits of their own.
template <class Member>
struct ReferenceSerializer {
    using Child = xml::Serializer<StoredType<Member>>;

    static constexpr SAXValueType kType = Child::kType;
    static void Save(const Member& reference, xml::DomWriter& dom, Name name) {
        const ReferenceStep step;
        Child::Save(reference.value, dom, name);
    }
    static void Write(const Member& reference, xml::MapWriter& writer, Name name) {
        const ReferenceStep step;
        Child::Write(reference.value, writer, name);
    }
    static void Load(Member& reference, xml::DomReader& dom, Name name) { Child::Load(reference.value, dom, name); }
    static void SetValue(Member& reference, const xml::SaxValue& given) { Child::SetValue(reference.value, given); }
};

template <auto Operation, class... Rest>
auto AsReferenceStep(PersistentObject& self, IUnknown& other, Rest... rest) {
    const ReferenceStep step;
    return Operation(self, other, rest...);
}

}  // namespace quorvel

// QV_ROW for a Reference.
#define QV_REFERENCE_ROW(Member)                                                                                \
    QV_ELEMENT(Member, ReferenceSerializer<decltype(Member)>)                                                   \
        .CopiedBy(&AsReferenceStep<&detail::CopyProperty<Self, &Self::Member, &Interface::put_##Member>, bool>) \
        .ComparedBy(&AsReferenceStep<&detail::CompareProperty<Self, &Self::Member, &Interface::get_##Member>>)
