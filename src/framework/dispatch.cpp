#include "framework/dispatch.h"

#include "framework/module.h"

namespace quorvel::dispatch {

HRESULT GetTypeInfo(REFIID dual, UINT index, ITypeInfo** info) noexcept {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return Guard([&] { *info = module::TypeInfoOf(dual).detach(); });
}

HRESULT GetIDsOfNames(REFIID dual, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
    return Guard([&] { return module::TypeInfoOf(dual)->GetIDsOfNames(names, count, ids); });
}

HRESULT Invoke(REFIID dual, IDispatch* object, DISPID id, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) noexcept {
    return Guard(
        [&] { return module::TypeInfoOf(dual)->Invoke(object, id, flags, arguments, result, exception, badArgument); });
}

}  // namespace quorvel::dispatch
