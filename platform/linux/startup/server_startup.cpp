// What the C run-time's start-up code does for a DLL on Windows: it lets the loader reach DllMain, which is not
// exported.

#include <quorvel_platform/server_startup.h>

#include <utility>

// As on Windows, a server need not have one.
extern "C" __attribute__((weak, visibility("hidden"))) BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason,
                                                                           void* reserved);

namespace {

HINSTANCE attached = nullptr;

BOOL Detach(void* processIsEnding) {
    HINSTANCE instance = std::exchange(attached, nullptr);
    return !instance || DllMain(instance, DLL_PROCESS_DETACH, processIsEnding);
}

struct DetachAtExit {
    ~DetachAtExit() { Detach(this); }
};

BOOL Enter(HINSTANCE instance, DWORD reason) {
    if (!DllMain) return TRUE;
    if (reason == DLL_PROCESS_DETACH) return Detach(nullptr);
    attached = instance;
    const BOOL accepted = DllMain(instance, DLL_PROCESS_ATTACH, nullptr);
    // Made after the server's global objects, so it is destroyed while they are still alive.
    static DetachAtExit detachAtExit;
    return accepted;
}

__attribute__((destructor)) void Withdraw() { QuorvelWithdrawServer(Enter); }

}  // namespace

extern "C" __attribute__((constructor)) void QuorvelServerStartup() { QuorvelAnnounceServer(Enter); }
