/*
 * Keeps a list of the type libraries that loaded modules contain, so that Find can lead from a
 * dlopen handle to a Library. An Announcement links itself in when it is made and out when it is
 * destroyed. The link map of the module that holds the tables is the key.
 */
#include <dlfcn.h>
#include <quorvel_platform/dispatch_tables.h>

#include <mutex>

namespace quorvel::typeinfo {
namespace {

// Announcements arrive under the dynamic loader's lock, so the loader is never called under this one.
constinit std::mutex listMutex;
constinit Announcement* listHead = nullptr;

}  // namespace

Announcement::Announcement(const Library& library) noexcept : library_(library) {
    Dl_info unused;
    dladdr1(&library, &unused, &linkMap_, RTLD_DL_LINKMAP);
    const std::lock_guard lock(listMutex);
    next_ = std::exchange(listHead, this);
}

Announcement::~Announcement() {
    const std::lock_guard lock(listMutex);
    Announcement** link = &listHead;
    while (*link != this) link = &(*link)->next_;
    *link = next_;
}

const Library* Announcement::Find(void* handle) {
    void* linkMap = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &linkMap) != 0) return nullptr;
    const std::lock_guard lock(listMutex);
    // The newest comes first, so it wins when one module has announced several.
    for (const Announcement* entry = listHead; entry; entry = entry->next_) {
        if (entry->linkMap_ == linkMap) return &entry->library_;
    }
    return nullptr;
}

}  // namespace quorvel::typeinfo
