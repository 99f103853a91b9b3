#pragma once

#include <atomic>
#include <tuple>
#include <utility>

#include "framework/com_ptr.h"

namespace quorvel {

// IUnknown for helper objects that no class factory makes: enumerators, a host's writer and the like.
template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        *out = iid == __uuidof(IUnknown) ? static_cast<First*>(this) : nullptr;
        ((*out = iid == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : *out), ...);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> count_{1};
};

template <class Object, class... Arguments>
ComPtr<Object> MakeObject(Arguments&&... arguments) {
    return ComPtr<Object>::attach(new Object(std::forward<Arguments>(arguments)...));
}

}  // namespace quorvel
