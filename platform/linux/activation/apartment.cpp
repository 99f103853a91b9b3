// Nothing depends on a thread's apartment here. The calls are counted only to answer as Windows does.

#include <windows.h>

namespace {

thread_local ULONG initializations = 0;
thread_local DWORD threadModel = COINIT_MULTITHREADED;

}  // namespace

HRESULT CoInitializeEx(void*, DWORD model) {
    model &= COINIT_APARTMENTTHREADED;
    if (initializations > 0 && model != threadModel) return RPC_E_CHANGED_MODE;
    threadModel = model;
    return ++initializations == 1 ? S_OK : S_FALSE;
}

void CoUninitialize() {
    if (initializations > 0 && --initializations == 0) SetErrorInfo(0, nullptr);
}
