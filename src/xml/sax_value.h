#pragma once

#include <variant>

#include "framework/com_error.h"

namespace quorvel::xml {

// What a value event delivers. It owns nothing.
using SaxValue = std::variant<IUnknown*, BSTR, LONG, ULONG, double, const VARIANT*, bool>;

// A row takes only the kind of value that it announced.
template <class T>
T Expect(const SaxValue& value) {
    const T* held = std::get_if<T>(&value);
    if (!held) Fail(E_UNEXPECTED);
    return *held;
}

}  // namespace quorvel::xml
