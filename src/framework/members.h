// The types of a data record's members, beyond numbers, enumerations, bool, Bstr, Variant and ComPtr.
#pragma once

#include <source_location>

#include "framework/com_ptr.h"
#include "framework/errors.h"

namespace quorvel {

// The colour of a background that is not filled.
inline constexpr OLE_COLOR kNoColor = 0xFFFFFFFF;

// A switch whose getter hands back the very word that was put. A copy and a load make it -1 or 0.
struct BoolWord {
    VARIANT_BOOL word = VARIANT_FALSE;

    explicit operator bool() const { return word != VARIANT_FALSE; }
};

// Numbers that a put refuses with E_INVALIDARG. A load does not check them.
template <class T>
struct AtLeastZero {
    T value{};

    static bool Accepts(T candidate) { return !(candidate < 0); }
};

template <LONG Least, LONG Most>
struct InRange {
    LONG value = Least;

    static bool Accepts(LONG candidate) { return candidate >= Least && candidate <= Most; }
};

// A child that its getter makes when there is none. With an error name, a failure carries error information.
template <class I, class Coclass, BstrLiteral ErrorName = "">
struct Lazy {
    ComPtr<I> value;

    I& Ensure(std::source_location where = std::source_location::current()) {
        if (!value) {
            const HRESULT status = CreateInstance(__uuidof(Coclass), value);
            if constexpr (ErrorName.byteLength != 0) ThrowIfFailed(status, Name(ErrorName), where);
            Check(status);
        }
        return *value;
    }
};

// What a member stores: the `value` of a wrapper such as those above, else the member itself.
template <class Member>
constexpr auto& Stored(Member& member) {
    if constexpr (requires { member.value; }) {
        return member.value;
    } else {
        return member;
    }
}

template <class Member>
using StoredType = std::remove_reference_t<decltype(Stored(std::declval<Member&>()))>;

}  // namespace quorvel
