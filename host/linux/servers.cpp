#include "host/servers.h"

#include <dlfcn.h>

#include <filesystem>

#include "framework/utf8.h"
#include "host/errors.h"

namespace quorvel::host {
namespace {

// The servers lie beside the platform library, in a build folder and in an installed copy alike.
std::filesystem::path ServerFolder() {
    Dl_info platform{};
    if (!dladdr(reinterpret_cast<void*>(&LoadLibraryW), &platform)) return {};
    return std::filesystem::path(platform.dli_fname).parent_path();
}

}  // namespace

void RegisterServers() {
    for (const char* name : {QUORVEL_SIBLINGS_FILE, QUORVEL_SERVER_FILE}) {
        const std::string path = ServerFolder() / name;
        // Stays loaded until the process ends.
        const HMODULE server = LoadLibraryW(FromUtf8(path).c_str());
        const FARPROC entry = server ? GetProcAddress(server, "DllRegisterServer") : nullptr;
        const HRESULT status = entry ? reinterpret_cast<decltype(&DllRegisterServer)>(reinterpret_cast<void*>(entry))()
                                     : HRESULT_FROM_WIN32(GetLastError());
        if (FAILED(status)) FailWith(status, "Cannot register " + path);
    }
}

}  // namespace quorvel::host
