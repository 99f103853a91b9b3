/*
 * Keeps one pending error object for each thread and provides the object that describes an error.
 * A caller fills the object through ICreateErrorInfo and hands it to SetErrorInfo, which holds a
 * reference in the thread's slot until GetErrorInfo takes it out or another call replaces it. The
 * slot needs no lock, but the object's fields do, since several threads may hold the same object.
 */
#include <windows.h>

#include <mutex>
#include <new>
#include <utility>

#include "system/counted.h"

namespace {

class ErrorInfo final : public quorvel::platform::Counted<ErrorInfo, IErrorInfo, ICreateErrorInfo> {
public:
    ~ErrorInfo() {
        for (BSTR text : {source_, description_, helpFile_}) SysFreeString(text);
    }

    // The object has an IUnknown base in each interface. A query for IUnknown must give the same
    // pointer each time, so it goes through IErrorInfo.
    IUnknown* Find(REFIID iid) {
        if (iid == IID_IUnknown || iid == IID_IErrorInfo) return static_cast<IErrorInfo*>(this);
        return iid == IID_ICreateErrorInfo ? static_cast<ICreateErrorInfo*>(this) : nullptr;
    }

    HRESULT GetGUID(GUID* out) override { return Get(guid_, out); }
    HRESULT GetSource(BSTR* out) override { return GetText(source_, out); }
    HRESULT GetDescription(BSTR* out) override { return GetText(description_, out); }
    HRESULT GetHelpFile(BSTR* out) override { return GetText(helpFile_, out); }
    HRESULT GetHelpContext(DWORD* out) override { return Get(helpContext_, out); }

    HRESULT SetGUID(REFGUID guid) override { return Set(guid_, guid); }
    HRESULT SetSource(LPOLESTR source) override { return SetText(source_, source); }
    HRESULT SetDescription(LPOLESTR description) override { return SetText(description_, description); }
    HRESULT SetHelpFile(LPOLESTR helpFile) override { return SetText(helpFile_, helpFile); }
    HRESULT SetHelpContext(DWORD helpContext) override { return Set(helpContext_, helpContext); }

private:
    template <class Value>
    HRESULT Get(const Value& member, Value* out) {
        if (!out) return E_INVALIDARG;
        const std::lock_guard lock(mutex_);
        *out = member;
        return S_OK;
    }

    template <class Value>
    HRESULT Set(Value& member, const Value& value) {
        const std::lock_guard lock(mutex_);
        member = value;
        return S_OK;
    }

    // The caller gets its own copy to free. A text that was never set comes back as null with
    // S_OK.
    HRESULT GetText(const BSTR& member, BSTR* out) {
        if (!out) return E_INVALIDARG;
        const std::lock_guard lock(mutex_);
        *out = SysAllocString(member);
        return member && !*out ? E_OUTOFMEMORY : S_OK;
    }

    // The copy is made before the old text is touched, so running out of memory leaves the field
    // as it was. A null text clears the field.
    HRESULT SetText(BSTR& member, LPCOLESTR text) {
        BSTR copy = SysAllocString(text);
        if (text && !copy) return E_OUTOFMEMORY;
        const std::lock_guard lock(mutex_);
        SysFreeString(std::exchange(member, copy));
        return S_OK;
    }

    std::mutex mutex_;
    GUID guid_ = {};
    BSTR source_ = nullptr;
    BSTR description_ = nullptr;
    BSTR helpFile_ = nullptr;
    DWORD helpContext_ = 0;
};

// Apart from its clean-up, so that it can still be used by destructors that run after that.
thread_local IErrorInfo* pending = nullptr;

struct ReleaseAtThreadExit {
    ~ReleaseAtThreadExit() { SetErrorInfo(0, nullptr); }
};

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** out) {
    if (!out) return E_INVALIDARG;
    *out = new (std::nothrow) ErrorInfo;
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info) {
    if (reserved) return E_INVALIDARG;
    if (info) {
        // Made on the thread's first non-null error, which registers the clean-up for its exit.
        // The clean-up passes null and so does not come back through here.
        thread_local ReleaseAtThreadExit releaseAtThreadExit;
        info->AddRef();
    }
    // The new object already has its reference and is in the slot before the old one is released,
    // so setting the same object again does not destroy it, and code run by the release sees the
    // new state.
    if (IErrorInfo* previous = std::exchange(pending, info)) previous->Release();
    return S_OK;
}

// The slot's reference passes to the caller without an AddRef, so a second call finds nothing and
// returns S_FALSE.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** out) {
    if (reserved || !out) return E_INVALIDARG;
    *out = std::exchange(pending, nullptr);
    return *out ? S_OK : S_FALSE;
}
