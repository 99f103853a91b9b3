/*
 * Implements one-dimensional safe arrays that remember their element type behind the public
 * SAFEARRAY header. Copying and destroying cast the header back to TypedArray, so they work only
 * on arrays made by SafeArrayCreateVector. Strings, objects and variants are owned by the array
 * and are copied and freed one at a time through the variant functions, while other elements are
 * plain bytes.
 */
#include <quorvel_platform/safe_array.h>

#include <new>

#include "automation/variant.h"

namespace quorvel::platform {
namespace {

struct TypedArray : SAFEARRAY {
    VARTYPE type;

    bool OwnsElements() const {
        return type == VT_VARIANT || type == VT_BSTR || type == VT_UNKNOWN || type == VT_DISPATCH;
    }
    // Widened first, so that the product is computed in size_t and not in ULONG.
    std::size_t Bytes() const { return std::size_t{cbElements} * rgsabound->cElements; }
    VARIANT* Variants() const { return static_cast<VARIANT*>(pvData); }
    void** Pointers() const { return static_cast<void**>(pvData); }

    // An owned element as a variant, which copies and frees it.
    VARIANT View(ULONG index) const {
        if (type == VT_VARIANT) return Variants()[index];
        VARIANT view = {};
        view.vt = type;
        view.byref = Pointers()[index];
        return view;
    }

    // Takes over the value without freeing what was there, so the element must still be empty.
    void Take(ULONG index, const VARIANT& value) {
        if (type == VT_VARIANT) {
            Variants()[index] = value;
        } else {
            Pointers()[index] = value.byref;
        }
    }
};

HRESULT CopyElements(const TypedArray& source, TypedArray& target) {
    if (!source.OwnsElements()) {
        std::memcpy(target.pvData, source.pvData, source.Bytes());
        return S_OK;
    }
    for (ULONG index = 0; index < source.rgsabound->cElements; ++index) {
        const VARIANT element = source.View(index);
        VARIANT copy = {};
        // The elements not reached stay zeroed, so the caller can destroy the unfinished array.
        if (const HRESULT status = VariantCopy(&copy, &element); FAILED(status)) return status;
        target.Take(index, copy);
    }
    return S_OK;
}

}  // namespace
}  // namespace quorvel::platform

using namespace quorvel::platform;

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count) {
    // A type without a size, such as VT_EMPTY or one with flags, cannot be an element.
    const auto elementSize = static_cast<ULONG>(ValueSize(type));
    if (elementSize == 0) return nullptr;
    auto* array = new (std::nothrow) TypedArray{{1, elementSize, nullptr, {{count, lowerBound}}}, type};
    if (!array) return nullptr;
    // The parentheses zero the memory, which makes each element an empty variant or a null
    // pointer. A count of 0 still gives a non-null pointer.
    array->pvData = new (std::nothrow) BYTE[array->Bytes()]();
    if (array->pvData) return array;
    delete array;
    return nullptr;
}

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy) {
    if (!copy) return E_INVALIDARG;
    *copy = nullptr;
    // Copying a null array succeeds and gives null.
    if (!source) return S_OK;
    const auto& from = static_cast<TypedArray&>(*source);
    SAFEARRAY* made = SafeArrayCreateVector(from.type, from.rgsabound->lLbound, from.rgsabound->cElements);
    if (!made) return E_OUTOFMEMORY;
    const HRESULT status = CopyElements(from, static_cast<TypedArray&>(*made));
    if (SUCCEEDED(status)) {
        *copy = made;
    } else {
        SafeArrayDestroy(made);
    }
    return status;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (!array) return S_OK;
    const auto* typed = static_cast<TypedArray*>(array);
    for (ULONG index = 0; typed->OwnsElements() && index < typed->rgsabound->cElements; ++index) {
        // The view shares the element's pointer, so clearing it frees what the array owns. The
        // stale element goes with the memory below.
        VARIANT element = typed->View(index);
        VariantClear(&element);
    }
    delete[] static_cast<BYTE*>(typed->pvData);
    delete typed;
    return S_OK;
}
