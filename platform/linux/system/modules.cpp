/*
 * Builds the Windows module functions on the dynamic loader and gives servers their DllMain calls.
 * dlopen runs a server's start-up code, which announces an entry function; LoadLibraryW then finds
 * that entry by module and calls it on the first load, and FreeLibrary calls it on the last
 * release. The loader's lock is held while an entry runs, but the servers' lock is not, because
 * the entry may load another server, which must announce itself.
 */
#include <dlfcn.h>
#include <link.h>
#include <quorvel_platform/server_startup.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "system/immortal.h"
#include "system/last_error.h"
#include "system/text.h"

using namespace quorvel::platform;

namespace {

// Has a lock of its own, because servers announce themselves under the dynamic loader's lock.
struct Servers {
    std::mutex mutex;
    std::map<QuorvelServerEntry, HMODULE> announced;
};

struct Module {
    size_t loads = 0;
    std::u16string path;
};

// As on Windows, one lock orders all loading and every DllMain, and a DllMain may take it again.
struct Loader {
    std::recursive_mutex mutex;
    std::map<HMODULE, Module> modules;
};

QuorvelServerEntry FindEntry(HMODULE module) {
    auto& servers = Immortal<Servers>();
    const std::lock_guard lock(servers.mutex);
    for (const auto& [entry, owner] : servers.announced) {
        if (owner == module) return entry;
    }
    return nullptr;
}

// A module with no announced entry, such as a plain library, counts as having accepted.
bool Notify(HMODULE module, DWORD reason) {
    const QuorvelServerEntry entry = FindEntry(module);
    return !entry || entry(module, reason);
}

// Worked out at load time, since the working directory may change later.
std::u16string FullPath(const char* file) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::canonical(file, error);
    return ToUtf16(error ? file : path.c_str());
}

const char* LoadedName(HMODULE module) {
    link_map* map = nullptr;
    return dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 ? map->l_name : "";
}

}  // namespace

void QuorvelAnnounceServer(QuorvelServerEntry entry) try {
    Dl_info info;
    void* module = nullptr;
    // Asks for the link_map of the object that holds the entry's code. In glibc that is also the
    // handle that dlopen returns, so FindEntry can compare the two.
    if (!dladdr1(reinterpret_cast<void*>(entry), &info, &module, RTLD_DL_LINKMAP)) return;
    auto& servers = Immortal<Servers>();
    const std::lock_guard lock(servers.mutex);
    servers.announced[entry] = static_cast<HMODULE>(module);
} catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);  // For the LoadLibraryW that is loading the server.
}

void QuorvelWithdrawServer(QuorvelServerEntry entry) {
    auto& servers = Immortal<Servers>();
    const std::lock_guard lock(servers.mutex);
    servers.announced.erase(entry);
}

HMODULE LoadLibraryW(LPCWSTR path) {
    if (ViewOf(path).empty()) return Fail<HMODULE>(ERROR_INVALID_PARAMETER);
    auto& loader = Immortal<Loader>();
    const std::lock_guard lock(loader.mutex);
    HMODULE module = nullptr;
    try {
        // Cleared first, because the start-up code runs inside dlopen and has only the last error
        // to tell that its announcement failed.
        SetLastError(ERROR_SUCCESS);
        module = static_cast<HMODULE>(dlopen(ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL));
        if (!module) return Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
        if (GetLastError() == ERROR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
        if (!loader.modules.contains(module)) loader.modules.emplace(module, Module{0, FullPath(LoadedName(module))});
    } catch (const std::bad_alloc&) {
        if (module) dlclose(module);
        return Fail<HMODULE>(ERROR_NOT_ENOUGH_MEMORY);
    }
    // FreeLibrary undoes a refused attach: it sends the detach call and closes the handle. The
    // failure is recorded after that, so that nothing in the clean-up overwrites it.
    if (++loader.modules.at(module).loads == 1 && !Notify(module, DLL_PROCESS_ATTACH)) {
        FreeLibrary(module);
        return Fail<HMODULE>(ERROR_DLL_INIT_FAILED);
    }
    return module;
}

BOOL FreeLibrary(HMODULE module) {
    auto& loader = Immortal<Loader>();
    const std::lock_guard lock(loader.mutex);
    const auto found = loader.modules.find(module);
    // A count of 0 means that the detach call below is running, so a DllMain that frees its own
    // module fails here instead of being detached twice.
    if (found == loader.modules.end() || found->second.loads == 0) return Fail<BOOL>(ERROR_MOD_NOT_FOUND);
    if (--found->second.loads == 0) {
        Notify(module, DLL_PROCESS_DETACH);
        loader.modules.erase(found);
    }
    // Needed for each release, since dlopen keeps a count of its own. It comes after the detach
    // call, which needs the code still loaded.
    dlclose(module);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    // dlsym takes a null handle for a search of the whole program, so null is turned away first.
    void* address = module && name ? dlsym(module, name) : nullptr;
    return address ? reinterpret_cast<FARPROC>(address) : Fail<FARPROC>(ERROR_PROC_NOT_FOUND);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD capacity) try {
    if (!buffer || capacity == 0) return Fail<DWORD>(ERROR_INSUFFICIENT_BUFFER);
    // Copies what fits and ends it with a zero. With a capacity of 4, "/ab" fits and gives 3;
    // "/a/b" is cut to "/a/", gives 4 and sets the error.
    const auto deliver = [&](std::u16string_view path) {
        const auto length = static_cast<DWORD>(path.copy(buffer, capacity - 1));
        buffer[length] = 0;
        if (length == path.size()) return length;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return capacity;
    };
    if (!module) return deliver(FullPath("/proc/self/exe"));
    auto& loader = Immortal<Loader>();
    const std::lock_guard lock(loader.mutex);
    const auto found = loader.modules.find(module);
    return found == loader.modules.end() ? Fail<DWORD>(ERROR_MOD_NOT_FOUND) : deliver(found->second.path);
} catch (const std::bad_alloc&) {
    return Fail<DWORD>(ERROR_NOT_ENOUGH_MEMORY);
}
