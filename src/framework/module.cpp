// Programs link this file too, so nothing here may need ThisServer().
#include "framework/module.h"

#include <atomic>

namespace quorvel::module {
namespace {

constinit std::atomic<LONG> lockCount{0};
constinit HINSTANCE moduleInstance = nullptr;

std::size_t DirectoryLength(TextView path) {
    const std::size_t separator = path.find_last_of(OLESTR("\\/"));
    return separator == TextView::npos ? 0 : separator + 1;
}

}  // namespace

LONG Lock() noexcept { return lockCount.fetch_add(1, std::memory_order_relaxed) + 1; }
// Pairs with the acquire in IsLocked: a thread that reads zero also sees what others wrote before
// they unlocked.
LONG Unlock() noexcept { return lockCount.fetch_sub(1, std::memory_order_release) - 1; }
bool IsLocked() noexcept { return lockCount.load(std::memory_order_acquire) != 0; }

HINSTANCE Instance() noexcept { return moduleInstance; }
void SetInstance(HINSTANCE instance) noexcept { moduleInstance = instance; }

Text GetModulePath() {
    // A full buffer means that the path was cut short.
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        Text path(capacity, 0);
        // A failed call returns 0, which empties the path and ends the loop.
        path.resize(GetModuleFileNameW(moduleInstance, path.data(), capacity));
        if (path.size() < capacity) return path;
    }
}

Text GetModuleDirectory() {
    const Text path = GetModulePath();
    return path.substr(0, DirectoryLength(path));
}

Text GetModuleFileNameOnly() {
    const Text path = GetModulePath();
    return path.substr(DirectoryLength(path));
}

}  // namespace quorvel::module
