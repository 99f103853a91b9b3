// Property accessors. The member's type chooses the rule.
#pragma once

#include "framework/value_rules.h"

namespace quorvel {

// Where a getter departs from the usual: E_POINTER for a null out-parameter before anything else, and on a failure a
// null string but nothing else written. Combine with |.
enum GetterRule : unsigned {
    kEmptyAsNull = 1,           // an empty string is handed out as null
    kReportsNullOut = 2,        // E_POINTER comes with error information
    kNullOutIsInvalidArg = 4,   // E_INVALIDARG in place of E_POINTER
    kCreatesBeforeNullOut = 8,  // a lazy child is made even when the out-parameter is null
    kClearsOut = 16,            // the out-parameter is null when the child cannot be made
};

template <unsigned Rules = 0, class Member>
HRESULT GetProperty(Member& member, AbiOf<Member>* out,
                    std::source_location where = std::source_location::current()) noexcept {
    constexpr bool kIsLazy = requires { member.Ensure(); };
    return Guard([&]() -> HRESULT {
        if constexpr (Rules & kCreatesBeforeNullOut) member.Ensure(where);
        if (!out) {
            if constexpr (Rules & kReportsNullOut) return ReportSystemError(E_POINTER, where);
            return Rules & kNullOutIsInvalidArg ? E_INVALIDARG : E_POINTER;
        }
        if constexpr ((Rules & kClearsOut) || std::is_same_v<AbiOf<Member>, BSTR>) *out = nullptr;
        if constexpr (kIsLazy) member.Ensure(where);
        if constexpr (Rules & kEmptyAsNull) {
            return CopyStringToBSTR(Stored(member).get(), out);
        } else {
            *out = ValueRule<StoredType<Member>>::HandOut(Stored(member));
            return S_OK;
        }
    });
}

// A put that fails leaves the old value.
template <class Member>
HRESULT PutProperty(Member& member, const AbiOf<Member>& value) noexcept {
    if constexpr (requires { Member::Accepts(value); }) {
        if (!Member::Accepts(value)) return E_INVALIDARG;
    }
    return Guard([&] { Stored(member) = ValueRule<StoredType<Member>>::Take(value); });
}

}  // namespace quorvel

// The accessors of the member of that name; GetterRule flags may follow. A class with a getter or a put of its own uses
// the other half alone.
#define QV_GET(Member, ...) \
    STDMETHODIMP get_##Member(AbiOf<decltype(Member)>* out) override { return GetProperty<__VA_ARGS__>(Member, out); }
#define QV_PUT(Member) \
    STDMETHODIMP put_##Member(AbiOf<decltype(Member)> value) override { return PutProperty(Member, value); }
#define QV_PROPERTY(Member, ...) \
    QV_GET(Member, __VA_ARGS__)  \
    QV_PUT(Member)

// Slots that are kept free, as in the IDL.
#define QV_RESERVED(Slot) \
    STDMETHODIMP Slot() override { return S_OK; }
#define QV_RESERVED_TEN(Prefix) \
    QV_RESERVED(Prefix##9)      \
    QV_RESERVED(Prefix##8)      \
    QV_RESERVED(Prefix##7)      \
    QV_RESERVED(Prefix##6)      \
    QV_RESERVED(Prefix##5)      \
    QV_RESERVED(Prefix##4)      \
    QV_RESERVED(Prefix##3)      \
    QV_RESERVED(Prefix##2)      \
    QV_RESERVED(Prefix##1)      \
    QV_RESERVED(Prefix##0)
