/*
 * Creates COM objects from in-process servers that are found through the registry.
 * CoCreateInstance gets a factory from CoGetClassObject, which takes the server's entry point from
 * the cache or has LoadServer read the path, load the library and remember the entry point. Each
 * cached entry carries the registry generation of its lookup, so a change of the registry sends
 * the next request for that class back to it.
 */
#include <windows.h>

#include <atomic>
#include <mutex>

#include "system/registry.h"

using namespace quorvel::platform;

namespace {

// Remembers which server makes each class; looking one up takes no lock. It keeps the server's entry point and not the
// class factory, since a reference to the factory would keep the server locked.
class ServerCache {
public:
    // An entry of another generation counts as absent. The generation is read before the function,
    // the reverse of the order in Remember, so a match cannot come with an older function.
    LPFNGETCLASSOBJECT Find(REFCLSID clsid, std::uint64_t generation) {
        const Entry* entry = FindEntry(clsid);
        return entry && entry->generation == generation ? entry->getClassObject.load() : nullptr;
    }

    void Remember(REFCLSID clsid, std::uint64_t generation, LPFNGETCLASSOBJECT getClassObject) {
        const std::lock_guard lock(writing_);
        if (Entry* entry = FindEntry(clsid); !entry) {
            // The entry is complete and linked to the old head before the assignment publishes it,
            // so a reader without the lock sees either the old chain or the new one.
            Bucket(clsid) = new Entry{clsid, Bucket(clsid), getClassObject, generation};
        } else if (entry->generation < generation) {
            // In this order, so that a reader who sees the new generation also sees the new server.
            entry->getClassObject = getClassObject;
            entry->generation = generation;
        }
    }

private:
    // Never removed: a reader may be looking at it.
    struct Entry {
        const CLSID clsid;
        Entry* const next;
        std::atomic<LPFNGETCLASSOBJECT> getClassObject;
        std::atomic<std::uint64_t> generation;
    };

    static constexpr int kBucketBits = 10;

    std::atomic<Entry*>& Bucket(REFCLSID clsid) {
        std::uint64_t halves[2];
        std::memcpy(halves, &clsid, sizeof halves);
        // Multiplication binds tighter than the shift, so this takes the top 10 bits of the
        // product, an index from 0 to 1023.
        return buckets_[(halves[0] ^ halves[1]) * 0x9E3779B97F4A7C15 >> (64 - kBucketBits)];
    }

    Entry* FindEntry(REFCLSID clsid) {
        Entry* entry = Bucket(clsid);
        while (entry && entry->clsid != clsid) entry = entry->next;
        return entry;
    }

    std::mutex writing_;
    std::atomic<Entry*> buckets_[1 << kBucketBits] = {};
};

// Initialised at compile time, so objects can be created even while other static objects are still
// being constructed.
constinit ServerCache cache;

HRESULT LoadServer(REFCLSID clsid, std::uint64_t generation, LPFNGETCLASSOBJECT& getClassObject) try {
    // Room for the 38 characters of the braced text and its closing zero.
    OLECHAR name[39];
    StringFromGUID2(clsid, name, std::size(name));
    const std::u16string path = ReadDefaultText({u"CLSID", name, u"InprocServer32"});
    if (path.empty()) return REGDB_E_CLASSNOTREG;
    const HMODULE server = LoadLibraryW(path.c_str());
    if (!server) return GetLastError() == ERROR_NOT_ENOUGH_MEMORY ? E_OUTOFMEMORY : HRESULT_FROM_WIN32(GetLastError());
    getClassObject =
        reinterpret_cast<LPFNGETCLASSOBJECT>(reinterpret_cast<void*>(GetProcAddress(server, "DllGetClassObject")));
    if (!getClassObject) {
        FreeLibrary(server);
        return CO_E_ERRORINDLL;
    }
    // The library stays loaded from here on, because the cache now holds a pointer into it.
    cache.Remember(clsid, generation, getClassObject);
    return S_OK;
} catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
}

}  // namespace

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID iid, void** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    // Read before the path. If the registry changes in between, a new path is filed under the old
    // generation and merely looked up again; in the other order an old path could pass for a
    // current one.
    const std::uint64_t generation = RegistryGeneration();
    LPFNGETCLASSOBJECT getClassObject = cache.Find(clsid, generation);
    if (!getClassObject) {
        if (const HRESULT status = LoadServer(clsid, generation, getClassObject); FAILED(status)) return status;
    }
    return getClassObject(clsid, iid, out);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT status = CoGetClassObject(clsid, context, nullptr, IID_PPV_ARGS(&factory));
    if (FAILED(status)) return status;
    status = factory->CreateInstance(outer, iid, out);
    factory->Release();
    return status;
}
