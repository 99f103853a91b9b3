#pragma once

#include <windows.h>

#include <atomic>

namespace quorvel::platform {

// IUnknown for the platform's own objects. One starts with a single reference, and `Derived::Find` gives its interface
// for an identifier, or null.
template <class Derived, class... Interfaces>
class Counted : public Interfaces... {
public:
    HRESULT QueryInterface(REFIID iid, void** out) final {
        if (!out) return E_POINTER;
        IUnknown* found = static_cast<Derived*>(this)->Find(iid);
        *out = found;
        if (!found) return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }

    ULONG AddRef() final { return ++references_; }

    ULONG Release() final {
        const ULONG left = --references_;
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

private:
    std::atomic<ULONG> references_ = 1;
};

}  // namespace quorvel::platform
