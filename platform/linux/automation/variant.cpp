/*
 * Implements clearing, copying and dereferencing of variants. A variant owns its string, array or
 * object unless VT_BYREF is set, in which case it only points at someone else's data. ViewValue
 * resolves references into a borrowed bitwise view, and VariantCopy turns such a view into an
 * independent value. VariantCopy and SafeArrayCopy call each other for nested arrays, as the
 * clearing functions do.
 */
#include "automation/variant.h"

#include <quorvel_platform/safe_array.h>

namespace quorvel::platform {

// Expects a type without flags. The 0 for unknown types also serves as the test for validity here
// and in the safe arrays.
size_t ValueSize(VARTYPE type) {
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
        case VT_R4:
        case VT_ERROR:
            return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE:
            return 8;
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return sizeof(void*);
        case VT_DECIMAL:
            return sizeof(DECIMAL);
        case VT_VARIANT:
            return sizeof(VARIANT);
        default:
            return 0;
    }
}

namespace {

// With VT_BYREF the array belongs to someone else and must be neither copied nor freed.
bool HoldsArray(const VARIANT& value) { return (value.vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY; }

bool HoldsObject(const VARIANT& value) { return (value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH) && value.punkVal; }

}  // namespace

// VT_EMPTY and VT_NULL have no size but are valid by themselves, though not as the type of an
// array or a reference.
bool IsValidVariantType(VARTYPE type) { return type <= VT_NULL || ValueSize(type & ~(VT_ARRAY | VT_BYREF)) != 0; }

// The view owns nothing, so it must not be cleared. Small values fill only part of it, so callers
// should pass it zeroed.
HRESULT ViewValue(const VARIANT& source, VARIANT& view) {
    constexpr VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;
    const VARIANT* value = source.vt == kVariantReference ? source.pvarVal : &source;
    // One reference to a variant is followed, but not a second one behind it.
    if (!value || value->vt == kVariantReference) return E_INVALIDARG;
    if (!IsValidVariantType(value->vt)) return DISP_E_BADVARTYPE;
    if (!(value->vt & VT_BYREF)) {
        view = *value;
        return S_OK;
    }
    if (!value->byref) return E_INVALIDARG;
    const VARTYPE type = value->vt & ~VT_BYREF;
    if (type == VT_DECIMAL) {
        view.decVal = *value->pdecVal;
    } else {
        std::memcpy(&view.llVal, value->byref, type & VT_ARRAY ? sizeof(SAFEARRAY*) : ValueSize(type));
    }
    // Set last, because a DECIMAL covers the whole variant, including the type.
    view.vt = type;
    return S_OK;
}

// Uses up `value` either way: it passes to the target or, if the target cannot be cleared, is
// freed. The caller must not clear it afterwards.
HRESULT MoveInto(VARIANT& target, VARIANT& value) {
    const HRESULT status = VariantClear(&target);
    if (SUCCEEDED(status)) {
        target = value;
    } else {
        VariantClear(&value);
    }
    return status;
}

}  // namespace quorvel::platform

using namespace quorvel::platform;

HRESULT VariantClear(VARIANT* value) {
    if (!value) return E_INVALIDARG;
    if (!IsValidVariantType(value->vt)) return DISP_E_BADVARTYPE;
    // Emptied first, because releasing an object can run code that looks at the variant.
    const VARIANT old = *value;
    value->vt = VT_EMPTY;
    if (old.vt == VT_BSTR) SysFreeString(old.bstrVal);
    if (HoldsArray(old)) SafeArrayDestroy(old.parray);
    if (HoldsObject(old)) old.punkVal->Release();
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
    if (!target || !source) return E_INVALIDARG;
    if (!IsValidVariantType(source->vt)) return DISP_E_BADVARTYPE;
    if (target == source) return S_OK;
    VARIANT copy = *source;
    // Everything is duplicated before the target is cleared, so a failed copy leaves the target
    // intact, and the source may lie within something the target owns. Using the stored length
    // keeps null characters inside a string.
    if (copy.vt == VT_BSTR) {
        // As on Windows, the copy of a null string is an empty one.
        copy.bstrVal = SysAllocStringLen(copy.bstrVal, SysStringLen(copy.bstrVal));
        if (!copy.bstrVal) return E_OUTOFMEMORY;
    }
    if (HoldsArray(copy)) {
        if (const HRESULT status = SafeArrayCopy(source->parray, &copy.parray); FAILED(status)) return status;
    }
    // Comes before the target's release, which could otherwise destroy an object that both
    // variants hold.
    if (HoldsObject(copy)) copy.punkVal->AddRef();
    return MoveInto(*target, copy);
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source) {
    if (!target || !source) return E_INVALIDARG;
    VARIANT view = {};
    const HRESULT status = ViewValue(*source, view);
    // The view is only borrowed, so it is copied and then simply abandoned.
    return FAILED(status) ? status : VariantCopy(target, &view);
}
