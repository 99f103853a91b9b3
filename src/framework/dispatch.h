// Late binding from the type library.
#pragma once

#include "framework/platform.h"

namespace quorvel {
namespace dispatch {

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** info) noexcept;
HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
HRESULT Invoke(REFIID dual, IDispatch* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept;

}  // namespace dispatch

template <class I>
class DispatchImpl : public I {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        return dispatch::GetTypeInfo(__uuidof(I), index, info);
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return dispatch::GetIDsOfNames(__uuidof(I), names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return dispatch::Invoke(__uuidof(I), this, id, flags, arguments, result, exception, badArgument);
    }
};

}  // namespace quorvel
