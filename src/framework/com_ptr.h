#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "framework/com_error.h"

namespace quorvel {

// A counted reference.
template <class I>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(I* pointer) : pointer_(pointer) {
        if (pointer_) pointer_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.pointer_) {}
    ComPtr(ComPtr&& other) noexcept : pointer_(other.detach()) {}
    template <std::derived_from<I> Derived>
    ComPtr(ComPtr<Derived> other) : pointer_(other.detach()) {}
    ~ComPtr() {
        if (pointer_) pointer_->Release();
    }

    // The new value is in place before the old one is released.
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    // Takes over a reference that the caller owns.
    static ComPtr attach(I* pointer) {
        ComPtr result;
        result.pointer_ = pointer;
        return result;
    }
    [[nodiscard]] I* detach() { return std::exchange(pointer_, nullptr); }

    // Empties the pointer for use as an out-parameter.
    I** put() {
        *this = nullptr;
        return &pointer_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }

    I* get() const { return pointer_; }
    I* operator->() const { return pointer_; }
    I& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    I* pointer_ = nullptr;
};

// Null when there is no object or it lacks the interface.
template <class I>
ComPtr<I> TryQuery(IUnknown* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(I), &found))) return nullptr;
    return ComPtr<I>::attach(static_cast<I*>(found));
}

// Null when there is no object; throws when it lacks the interface.
template <class I>
ComPtr<I> Query(IUnknown* object) {
    void* found = nullptr;
    if (object) Check(object->QueryInterface(__uuidof(I), &found));
    return ComPtr<I>::attach(static_cast<I*>(found));
}

template <class I, class From>
ComPtr<I> TryQuery(const ComPtr<From>& object) {
    return TryQuery<I>(object.get());
}

template <class I, class From>
ComPtr<I> Query(const ComPtr<From>& object) {
    return Query<I>(object.get());
}

template <class I>
HRESULT CreateInstance(const CLSID& clsid, ComPtr<I>& created) {
    return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, __uuidof(I), created.put_void());
}

// Create<IZOLBorder, Border>() makes an object through the component system, or throws.
template <class I, class Coclass>
ComPtr<I> Create() {
    ComPtr<I> created;
    Check(CreateInstance(__uuidof(Coclass), created));
    return created;
}

}  // namespace quorvel
