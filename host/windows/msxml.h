#pragma once

#include "framework/variant.h"

#include <msxml2.h>

#include <algorithm>

namespace quorvel::host {

template <class I>
ComPtr<I> CreateMsxml(const OLECHAR* progId) {
    CLSID clsid;
    Check(CLSIDFromProgID(progId, &clsid));
    ComPtr<I> created;
    Check(CreateInstance(clsid, created));
    return created;
}

// The form in which both parsers take bytes. A blank is added, because Wine's event parser drops the last byte.
inline Variant ByteArrayOf(std::string_view bytes) {
    SAFEARRAY* const array = SafeArrayCreateVector(VT_UI1, 0, bytes.size() + 1);
    if (!array) Fail(E_OUTOFMEMORY);
    *std::ranges::copy(bytes, static_cast<char*>(array->pvData)).out = ' ';
    Variant result;
    VARIANT& value = *result.put();
    value.vt = VT_ARRAY | VT_UI1;
    value.parray = array;
    return result;
}

}  // namespace quorvel::host
