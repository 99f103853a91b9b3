#include "framework/variant_util.h"

#include <quorvel_siblings.h>

#include <cstring>
#include <optional>

#include "framework/bstr.h"
#include "framework/com_ptr.h"
#include "framework/nesting.h"
#include "platform/support/assertions.h"
#include "platform/support/neutral_string.h"

namespace quorvel {
namespace {

// The size of a value that a variant holds in its union; 0 for any other type.
std::size_t SizeOfValue(VARTYPE type) {
    switch (type) {
        case VT_I1:
        case VT_UI1:
            return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL:
            return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_ERROR:
        case VT_R4:
            return 4;
        case VT_R8:
        case VT_CY:
        case VT_DATE:
            return 8;
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return sizeof(void*);
        default:
            return type & VT_ARRAY ? sizeof(void*) : 0;
    }
}

// Nothing for a reference that is null.
std::optional<VARIANT> Follow(const VARIANT& value) {
    const VARIANT* outer = value.vt == (VT_BYREF | VT_VARIANT) ? value.pvarVal : &value;
    if (!outer) return std::nullopt;
    if (!(outer->vt & VT_BYREF)) return *outer;
    if (!outer->byref) return std::nullopt;

    const auto type = static_cast<VARTYPE>(outer->vt & ~VT_BYREF);
    VARIANT plain{};
    if (type == VT_DECIMAL) {
        plain.decVal = *outer->pdecVal;
    } else if (const std::size_t size = SizeOfValue(type)) {
        std::memcpy(&plain.llVal, outer->byref, size);
    } else {
        AssertUnreachable();
        return plain;
    }
    plain.vt = type;
    return plain;
}

// Every integer type that is read here fits a double exactly.
std::optional<double> NumberIn(const VARIANT& plain) {
    switch (plain.vt) {
        case VT_EMPTY:
        case VT_NULL:
            return 0;
        case VT_I1:
            return static_cast<signed char>(plain.cVal);
        case VT_UI1:
            return plain.bVal;
        case VT_I2:
            return plain.iVal;
        case VT_BOOL:
            return plain.boolVal;
        case VT_UI2:
            return plain.uiVal;
        case VT_I4:
            return plain.lVal;
        case VT_UI4:
            return plain.ulVal;
        case VT_R4:
            return plain.fltVal;
        case VT_R8:
            return plain.dblVal;
        case VT_DECIMAL: {
            VARIANT converted{};
            Check(VariantChangeType(&converted, const_cast<VARIANT*>(&plain), 0, VT_R8));
            return converted.dblVal;
        }
        default:
            AssertUnreachable();
            return std::nullopt;
    }
}

void Store(double number, VARTYPE, double& result) { result = number; }

void Store(double number, VARTYPE from, LONG& result) {
    // An unsigned value keeps its 32 bits. The test is written so that NaN fails it.
    if (from != VT_UI4 && !(number > -2147483649.0 && number < 2147483648.0)) Fail(DISP_E_OVERFLOW);
    result = static_cast<LONG>(static_cast<LONGLONG>(number));
}

template <class Number>
HRESULT ToNumber(const VARIANT& value, Number& result) {
    return Guard([&] {
        const std::optional<VARIANT> plain = Follow(value);
        if (!plain) return E_POINTER;
        if (plain->vt == VT_BSTR) {
            if (!plain->bstrVal) return E_POINTER;
            return NeutralString::ToNumber(ViewOf(plain->bstrVal), result) ? S_OK : E_FAIL;
        }
        if (const std::optional<double> number = NumberIn(*plain)) Store(*number, plain->vt, result);
        return S_OK;
    });
}

bool ObjectValuesEqual(IUnknown* a, IUnknown* b) {
    const auto first = TryQuery<IZOLObject>(a);
    const auto second = TryQuery<IZOLObject>(b);
    if (!first && !second) return TryQuery<IUnknown>(a).get() == TryQuery<IUnknown>(b).get();
    if (!first || !second) return false;
    const NestedStep step;
    VARIANT_BOOL equal = VARIANT_FALSE;
    const HRESULT status = first->Equals(second.get(), &equal);
    // Objects that refuse to be compared differ, but a lack of memory, or objects nested too deep, says nothing about
    // them.
    if (status == E_OUTOFMEMORY || status == E_UNEXPECTED) Fail(status);
    return SUCCEEDED(status) && equal;
}

bool SameTypeValuesEqual(const VARIANT& a, const VARIANT& b) {
    switch (a.vt) {
        case VT_EMPTY:
        case VT_NULL:
            return true;
        case VT_R4:
            return a.fltVal == b.fltVal;
        case VT_R8:
            return a.dblVal == b.dblVal;
        case VT_DATE:
            return a.date == b.date;
        case VT_BSTR:
            return StrictEqualBSTR(a.bstrVal, b.bstrVal);
        case VT_DECIMAL:
            return std::memcmp(&a.decVal, &b.decVal, sizeof(DECIMAL)) == 0;
    }
    const std::size_t size = a.vt & VT_ARRAY ? 0 : SizeOfValue(a.vt);
    if (size == 0) AssertUnreachable();
    return size != 0 && std::memcmp(&a.llVal, &b.llVal, size) == 0;
}

}  // namespace

bool IsNumericVarType(VARTYPE type) {
    return type == VT_I2 || type == VT_I4 || type == VT_R4 || type == VT_R8 || type == VT_DECIMAL || type == VT_I1 ||
           type == VT_UI1 || type == VT_UI2 || type == VT_UI4;
}

bool IsObjectVarType(VARTYPE type) { return type == VT_DISPATCH || type == VT_UNKNOWN; }

VARIANT VariantUtil::Dereference(const VARIANT& value) { return Follow(value).value_or(VARIANT{}); }

HRESULT VariantToLong(const VARIANT& value, LONG& result) { return ToNumber(value, result); }
HRESULT VariantToDouble(const VARIANT& value, double& result) { return ToNumber(value, result); }

bool VariantsEqual(const VARIANT& a, const VARIANT& b) {
    const VARIANT first = VariantUtil::Dereference(a);
    const VARIANT second = VariantUtil::Dereference(b);
    if (IsObjectVarType(first.vt) && IsObjectVarType(second.vt))
        return ObjectValuesEqual(first.punkVal, second.punkVal);
    if (first.vt == second.vt) return SameTypeValuesEqual(first, second);

    double x = 0;
    double y = 0;
    return IsNumericVarType(first.vt) && IsNumericVarType(second.vt) && SUCCEEDED(VariantToDouble(first, x)) &&
           SUCCEEDED(VariantToDouble(second, y)) && x == y;
}

}  // namespace quorvel
