/*
 * Makes the object that answers for IMarshal by aggregation. FreeThreadedMarshaler is the inner
 * object, and the Marshal within it sends its IUnknown calls to the outer object, so that the
 * IMarshal pointer behaves as part of that object. Without an outer object the inner one takes
 * that role itself.
 */
#include <windows.h>

#include <new>

#include "system/counted.h"

namespace {

// With one apartment and no streams there is never anything to marshal; the interface only marks an object as usable
// from any thread.
class Marshal final : public IMarshal {
public:
    explicit Marshal(IUnknown* outer) : outer_(outer) {}

    HRESULT QueryInterface(REFIID iid, void** out) override { return outer_->QueryInterface(iid, out); }
    ULONG AddRef() override { return outer_->AddRef(); }
    ULONG Release() override { return outer_->Release(); }

    HRESULT GetUnmarshalClass(REFIID, void*, DWORD, void*, DWORD, CLSID* out) override {
        if (!out) return E_POINTER;
        *out = CLSID_InProcFreeMarshaler;
        return S_OK;
    }
    HRESULT GetMarshalSizeMax(REFIID, void*, DWORD, void*, DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT MarshalInterface(IStream*, REFIID, void*, DWORD, void*, DWORD) override { return E_NOTIMPL; }
    HRESULT UnmarshalInterface(IStream*, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT ReleaseMarshalData(IStream*) override { return E_NOTIMPL; }
    HRESULT DisconnectObject(DWORD) override { return S_OK; }

private:
    // Held without a reference. The outer object owns the inner one, so a counted pointer back
    // would keep both alive for ever.
    IUnknown* outer_;
};

class FreeThreadedMarshaler final : public quorvel::platform::Counted<FreeThreadedMarshaler, IUnknown> {
public:
    // `this` is only stored here and not called, since the object is still being constructed.
    explicit FreeThreadedMarshaler(IUnknown* outer) : marshal_(outer ? outer : this) {}

    IUnknown* Find(REFIID iid) {
        if (iid == IID_IMarshal) return &marshal_;
        return iid == IID_IUnknown ? this : nullptr;
    }

private:
    Marshal marshal_;
};

}  // namespace

HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** out) {
    if (!out) return E_INVALIDARG;
    *out = new (std::nothrow) FreeThreadedMarshaler(outer);
    return *out ? S_OK : E_OUTOFMEMORY;
}
