/*
 * Loads the two servers under test and looks up their four entry points, throwing when a module or
 * an export is missing. Nothing here unloads a module, so the function pointers stay usable once
 * they are handed out.
 */
#include "tests/servers.h"

#include <stdexcept>
#include <string>

#include "framework/utf8.h"
#include "tests/locations.h"

namespace quorvel::test {
namespace {

template <class Function>
void Find(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!function) throw std::runtime_error(std::string("not exported: ") + name);
}

Server Load(const char* path) {
    Server server{};
    server.module = LoadLibraryW(FromUtf8(path).c_str());
    if (!server.module) throw std::runtime_error(std::string("cannot load ") + path);
    Find(server.module, "DllGetClassObject", server.getClassObject);
    Find(server.module, "DllCanUnloadNow", server.canUnloadNow);
    Find(server.module, "DllRegisterServer", server.registerServer);
    Find(server.module, "DllUnregisterServer", server.unregisterServer);
    return server;
}

}  // namespace

const Server& LibraryServer() {
    // Loaded on the first call and shared afterwards. If Load throws, the static stays
    // uninitialised and the next call tries again.
    static const Server server = Load(kServerPath);
    return server;
}

const Server& SiblingServer() {
    static const Server server = Load(kSiblingsPath);
    return server;
}

}  // namespace quorvel::test
