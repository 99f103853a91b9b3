#pragma once

// What the operations of type libraries and type information do on their way out.

#include <quorvel_platform/type_info.h>

#include <new>
#include <utility>

namespace quorvel::typeinfo {

template <class Body>
HRESULT Guard(Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Makes a T for the caller to release.
template <class T, class Base, class... Arguments>
HRESULT HandOut(Base** out, Arguments&&... arguments) noexcept {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    return Guard([&] {
        *out = new T(std::forward<Arguments>(arguments)...);
        return S_OK;
    });
}

template <class T>
HRESULT NotFound(T** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

}  // namespace quorvel::typeinfo
