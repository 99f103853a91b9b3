#include "host/servers.h"

#include "framework/utf8.h"
#include "host/errors.h"

namespace quorvel::host {

void RegisterServers() {
    for (const std::string path : {QUORVEL_SIBLINGS_PATH, QUORVEL_SERVER_PATH}) {
        // Stays loaded until the process ends.
        const HMODULE server = LoadLibraryW(FromUtf8(path).c_str());
        const FARPROC entry = server ? GetProcAddress(server, "DllRegisterServer") : nullptr;
        const HRESULT status = entry ? reinterpret_cast<decltype(&DllRegisterServer)>(reinterpret_cast<void*>(entry))()
                                     : HRESULT_FROM_WIN32(GetLastError());
        if (FAILED(status)) FailWith(status, "Cannot register " + path);
    }
}

}  // namespace quorvel::host
