#pragma once

#include <utility>

#include "framework/bstr.h"
#include "framework/com_ptr.h"

namespace quorvel {

// An owned variant. A copy that cannot be made throws.
class Variant {
public:
    Variant() = default;
    explicit Variant(LONG number) {
        value_.vt = VT_I4;
        value_.lVal = number;
    }
    explicit Variant(Bstr text) {
        value_.vt = VT_BSTR;
        value_.bstrVal = text.detach();
    }
    explicit Variant(ComPtr<IUnknown> object) {
        value_.vt = VT_UNKNOWN;
        value_.punkVal = object.detach();
    }
    Variant(const Variant& other) : Variant(CopyOf(other.value_)) {}
    Variant(Variant&& other) noexcept : value_(other.detach()) {}
    ~Variant() {
        if (value_.vt != VT_EMPTY) VariantClear(&value_);
    }

    Variant& operator=(Variant other) noexcept {
        std::swap(value_, other.value_);
        return *this;
    }

    // A value passed by reference is copied itself, since what it points to belongs to the caller.
    static Variant CopyOf(const VARIANT& value) {
        Variant copy;
        Check(VariantCopyInd(copy.put(), const_cast<VARIANT*>(&value)));
        return copy;
    }

    [[nodiscard]] VARIANT detach() { return std::exchange(value_, VARIANT{}); }

    // Takes the text out of a string variant; any other type gives null.
    Bstr detach_text() { return value_.vt == VT_BSTR ? Bstr::attach(detach().bstrVal) : Bstr(); }

    // Empties the variant for use as an out-parameter.
    VARIANT* put() {
        *this = Variant();
        return &value_;
    }

    const VARIANT& get() const { return value_; }
    VARTYPE type() const { return value_.vt; }

private:
    VARIANT value_{};
};

// A string variant that only borrows its text.
inline VARIANT BorrowedVariant(BSTR text) {
    VARIANT value{};
    value.vt = VT_BSTR;
    value.bstrVal = text;
    return value;
}

}  // namespace quorvel
