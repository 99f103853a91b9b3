// Makes the rows of an element map from a class's members and accessors.
#pragma once

#include "framework/value_rules.h"
#include "xml/element_map.h"
#include "xml/serializers.h"

namespace quorvel {
namespace detail {

// The other object of a copy or compare, as the interface that a row needs.
template <class C, class Face>
auto OtherAs(IUnknown& other) {
    if constexpr (std::is_base_of_v<Face, typename C::Interface>) {
        return static_cast<Face*>(&other);
    } else {
        return Query<Face>(&other);
    }
}

template <class C, auto Member>
auto& MemberOf(PersistentObject& object) {
    return static_cast<C&>(object).*Member;
}

template <class T, class Record>
T MemberType(T Record::*);

// A serializer that the row names gets the whole member; the default one gets what the member stores.
template <class C, auto Member, class Chosen>
struct XmlRow {
    static constexpr bool kIsDefault = std::is_void_v<Chosen>;
    using Stores = StoredType<decltype(MemberType(Member))>;
    using Serializer = std::conditional_t<kIsDefault, xml::Serializer<Stores>, Chosen>;

    static auto& Value(PersistentObject& object) {
        if constexpr (kIsDefault) {
            return Stored(MemberOf<C, Member>(object));
        } else {
            return MemberOf<C, Member>(object);
        }
    }

    static void Save(PersistentObject& object, xml::DomWriter& dom, Name name) {
        Serializer::Save(Value(object), dom, name);
    }
    static void Load(PersistentObject& object, xml::DomReader& dom, Name name) {
        Serializer::Load(Value(object), dom, name);
    }
    static void Write(PersistentObject& object, xml::MapWriter& writer, Name name) {
        Serializer::Write(Value(object), writer, name);
    }
    static void SetValue(PersistentObject& object, const xml::SaxValue& given) {
        Serializer::SetValue(Value(object), given);
    }
    static void Reset(PersistentObject& object) { Serializer::Reset(Value(object)); }

    static constexpr XmlOperations MakeOperations() {
        XmlOperations operations{&Save, &Load, &Write, &SetValue};
        if constexpr (requires { &Serializer::Reset; }) operations.reset = &Reset;
        if constexpr (requires { Serializer::kType; }) {
            operations.type = Serializer::kType;
        } else {
            operations.announce = &Serializer::Announce;
        }
        return operations;
    }

    static constexpr XmlOperations kOperations = MakeOperations();
};

template <class T>
inline constexpr bool kIsChild = false;

template <class I>
inline constexpr bool kIsChild<ComPtr<I>> = true;

template <class I>
inline constexpr bool kIsChild<AtomicChild<I>> = true;

// The stored value goes through the target's put, so that the target's own rules run.
template <class C, auto Member, auto Put>
void CopyProperty(PersistentObject& source, IUnknown& target, bool deep) {
    auto& value = Stored(MemberOf<C, Member>(source));
    using T = std::remove_reference_t<decltype(value)>;
    const auto face = OtherAs<C, OwnerOf<Put>>(target);
    if constexpr (kIsChild<T>) {
        Check(((*face).*Put)(ChildForCopy(value.get(), deep).get()));
    } else {
        Check(((*face).*Put)(ValueRule<T>::Lend(value)));
    }
}

// Children are read through both getters, so a lazy one comes into being on both sides.
template <class C, auto Member, auto Get>
bool CompareProperty(PersistentObject& self, IUnknown& other) {
    auto& value = Stored(MemberOf<C, Member>(self));
    using T = std::remove_reference_t<decltype(value)>;
    const auto face = OtherAs<C, OwnerOf<Get>>(other);
    if constexpr (kIsChild<T>) {
        const auto own = Read(static_cast<OwnerOf<Get>&>(static_cast<C&>(self)), Get);
        return ObjectsEqual(own.get(), Read(*face, Get).get());
    } else {
        return ValueRule<T>::Matches(value, [&](auto* out) { Check(((*face).*Get)(out)); });
    }
}

template <class Method>
struct Step;

template <class C, class Face, class Result, class... Rest>
struct Step<Result (C::*)(Face&, Rest...)> {
    template <auto Method>
    static Result Run(PersistentObject& self, IUnknown& other, Rest... rest) {
        return (static_cast<C&>(self).*Method)(*OtherAs<C, Face>(other), rest...);
    }
};

}  // namespace detail

// A class's own copy or compare step, for Row::CopiedBy and Row::ComparedBy: a member function
// `void (Face& target, bool deep)` or `bool (Face& other)`, which throws on a failure.
template <auto Method>
inline constexpr auto kStep = &detail::Step<decltype(Method)>::template Run<Method>;

template <class C, auto Member, class Serializer = void>
constexpr Row ElementRow(Name element) {
    return {element, &detail::XmlRow<C, Member, Serializer>::kOperations};
}

}  // namespace quorvel

// A member that is only in the XML, under its own name. A serializer may follow.
#define QV_ELEMENT(Member, ...) ElementRow<Self, &Self::Member __VA_OPT__(, ) __VA_ARGS__>(#Member ""_name)

// A member that is also copied and compared, through the property of that name on the interface Face.
#define QV_ROW_OF(Face, Member, ...)                                               \
    QV_ELEMENT(Member, __VA_ARGS__)                                                \
        .CopiedBy(&detail::CopyProperty<Self, &Self::Member, &Face::put_##Member>) \
        .ComparedBy(&detail::CompareProperty<Self, &Self::Member, &Face::get_##Member>)

#define QV_ROW(Member, ...) QV_ROW_OF(Self::Interface, Member, __VA_ARGS__)
