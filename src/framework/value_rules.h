// How each stored type crosses an interface. `Abi` is its type in the IDL.
#pragma once

#include "framework/children.h"
#include "framework/members.h"
#include "framework/variant.h"
#include "framework/variant_util.h"

namespace quorvel {

// Numbers and enumerations.
template <class T>
struct ValueRule {
    using Abi = T;
    static Abi HandOut(const T& stored) { return stored; }
    static T Take(Abi given) { return given; }
    static Abi Lend(const T& stored) { return stored; }

    // Whether another object's getter, called through `read`, gives the stored value.
    static bool Matches(const T& stored, auto read) {
        Abi other{};
        read(&other);
        if constexpr (std::is_same_v<T, CY>) {
            return stored.int64 == other.int64;
        } else {
            return stored == other;
        }
    }
};

template <>
struct ValueRule<bool> {
    using Abi = VARIANT_BOOL;
    static Abi HandOut(bool stored) { return ToVariantBool(stored); }
    static bool Take(Abi given) { return given != VARIANT_FALSE; }
    static Abi Lend(bool stored) { return ToVariantBool(stored); }

    static bool Matches(bool stored, auto read) {
        Abi other = VARIANT_FALSE;
        read(&other);
        return stored == Take(other);
    }
};

template <>
struct ValueRule<BoolWord> {
    using Abi = VARIANT_BOOL;
    static Abi HandOut(BoolWord stored) { return stored.word; }
    static BoolWord Take(Abi given) { return {given}; }
    static Abi Lend(BoolWord stored) { return ToVariantBool(bool(stored)); }
    static bool Matches(BoolWord stored, auto read) { return ValueRule<bool>::Matches(bool(stored), read); }
};

template <>
struct ValueRule<Bstr> {
    using Abi = BSTR;
    static Abi HandOut(const Bstr& stored) { return Bstr(stored).detach(); }
    static Bstr Take(Abi given) { return Bstr::CopyOf(given); }
    static Abi Lend(const Bstr& stored) { return stored.get(); }

    static bool Matches(const Bstr& stored, auto read) {
        Bstr other;
        read(other.put());
        return CompareBSTR(stored.get(), other.get());
    }
};

template <>
struct ValueRule<Variant> {
    using Abi = VARIANT;
    static Abi HandOut(const Variant& stored) { return Variant(stored).detach(); }
    static Variant Take(const Abi& given) { return Variant::CopyOf(given); }
    static Abi Lend(const Variant& stored) { return stored.get(); }

    static bool Matches(const Variant& stored, auto read) {
        Variant other;
        read(other.put());
        return VariantsEqual(stored.get(), other.get());
    }
};

// Children are copied with ChildForCopy and compared with ObjectsEqual.
template <class Holder>
struct ChildRule {
    using Abi = decltype(std::declval<Holder&>().get());
    static Abi HandOut(const Holder& stored) { return ComPtr(stored.get()).detach(); }
    static ComPtr<std::remove_pointer_t<Abi>> Take(Abi given) { return given; }
};

template <class I>
struct ValueRule<ComPtr<I>> : ChildRule<ComPtr<I>> {};

template <class I>
struct ValueRule<AtomicChild<I>> : ChildRule<AtomicChild<I>> {};

template <class Member>
using AbiOf = typename ValueRule<StoredType<Member>>::Abi;

}  // namespace quorvel
