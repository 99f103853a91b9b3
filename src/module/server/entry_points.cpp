// All that a server exports, and what runs when it is loaded and unloaded.
#include "framework/module.h"
#include "module/server/class_factory.h"
#include "module/server/registration.h"
#include "platform/support/resource_strings.h"

namespace quorvel {
namespace {

// Owned from Attach to Detach, which may run before and after the module's static objects live.
constinit SResCollection* resourceStrings = nullptr;

void Attach(HINSTANCE instance) {
    module::SetInstance(instance);
    SResManager::Initialize();
    // The server works without the collection, so a failure is ignored.
    Guard([&] {
        resourceStrings =
            SResManager::GetCollection(OLESTR("quorvel"), module::GetModuleDirectory(), instance).release();
    });
    DisableThreadLibraryCalls(instance);
}

void Detach() {
    module::ReleaseTypeInfos();
    delete std::exchange(resourceStrings, nullptr);
    SResManager::Terminate();
}

}  // namespace
}  // namespace quorvel

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) quorvel::Attach(instance);
    if (reason == DLL_PROCESS_DETACH) quorvel::Detach();
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    IClassFactory* factory = quorvel::FindClassFactory(clsid);
    return factory ? factory->QueryInterface(iid, out) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() { return quorvel::module::IsLocked() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
    return quorvel::Guard([] { quorvel::UpdateServerRegistry(quorvel::Direction::kRegister); });
}

STDAPI DllUnregisterServer() {
    return quorvel::Guard([] { quorvel::UpdateServerRegistry(quorvel::Direction::kUnregister); });
}
