/*
 * Keeps a registry in memory, as a tree of keys and values that lasts no longer than the process.
 * Apart from RegCloseKey, the Reg functions work through WithKey, which takes the lock, turns the
 * handle into a key and runs the operation. Parents own their children and the handle table shares
 * ownership of open keys, so a key deleted under an open handle lives on but refuses further use.
 * ReadDefaultText needs no handle and takes the lock shared, so reads can run side by side.
 */
#include "system/registry.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "system/immortal.h"
#include "system/text.h"

using namespace quorvel::platform;

namespace {

// Windows' limit. It also bounds the recursion that deletes a tree.
constexpr int kDeepestKey = 512;

// Serves as both hash and equality. Both ignore case, because names that compare equal must hash
// equal; is_transparent lets a lookup take a view without making a string.
struct IgnoreCase {
    using is_transparent = void;

    size_t operator()(std::u16string_view name) const {
        size_t hash = 0;
        for (const char16_t c : name) hash = hash * 31 + ToUpper(c);
        return hash;
    }
    bool operator()(std::u16string_view a, std::u16string_view b) const { return EqualIgnoringCase(a, b); }
};

template <class Item>
using ByName = std::unordered_map<std::u16string, Item, IgnoreCase, IgnoreCase>;

struct Value {
    DWORD type;
    std::vector<BYTE> data;
};

struct Key;
using KeyPtr = std::shared_ptr<Key>;

struct Key {
    ByName<KeyPtr> children;
    ByName<Value> values;
    // Does not own the parent, which owns this key. When a parent is deleted its children are
    // marked too, and WithKey refuses those before this pointer can be followed.
    Key* parent = nullptr;
    int depth = 0;
    bool deleted = false;  // An open handle keeps a deleted key alive.

    void Empty() {
        // Marked before the map lets go, because an open handle may keep a child alive.
        for (const auto& [name, child] : children) child->MarkDeleted();
        children.clear();
        values.clear();
    }
    void MarkDeleted() {
        deleted = true;
        Empty();
    }
};

struct Registry {
    std::shared_mutex mutex;
    Key root;
    std::unordered_map<HKEY, KeyPtr> handles;
    // Counts up without reuse, so a closed handle is refused instead of reaching a newer key. The
    // first handle is 0x100000000.
    ULONG_PTR lastHandle = 0xFFFFFFFF;  // Above the predefined handles.
};

// Raised under the lock before a value is stored or a key deleted or emptied, so a caller that
// reads this number first and the text second cannot pair a new number with old text. Creating a
// key leaves it alone, since ReadDefaultText gives empty text for a missing key and for one
// without values alike.
std::atomic<std::uint64_t> generation = 1;

// Runs an operation on the key behind a handle, with the registry to itself.
template <class Operation>
LSTATUS WithKey(HKEY handle, Operation operation) try {
    auto& registry = Immortal<Registry>();
    // Not recursive, so an operation must not call a Reg function.
    const std::lock_guard lock(registry.mutex);
    // Points at the root without owning it, as the root is a member of the registry and must not
    // be deleted.
    if (handle == HKEY_CLASSES_ROOT) return operation(KeyPtr(KeyPtr(), &registry.root));
    const auto found = registry.handles.find(handle);
    if (found == registry.handles.end()) return ERROR_INVALID_HANDLE;
    return found->second->deleted ? ERROR_KEY_DELETED : operation(found->second);
} catch (const std::bad_alloc&) {
    return ERROR_OUTOFMEMORY;
}

std::u16string_view TakeName(std::u16string_view& path) {
    const std::u16string_view name = path.substr(0, path.find(u'\\'));
    path.remove_prefix(std::min(path.find_first_not_of(u'\\', name.size()), path.size()));
    return name;
}

KeyPtr Find(KeyPtr key, std::u16string_view path) {
    while (!path.empty()) {
        const auto child = key->children.find(TakeName(path));
        if (child == key->children.end()) return nullptr;
        key = child->second;
    }
    return key;
}

LSTATUS Open(const KeyPtr& key, HKEY* out) {
    auto& registry = Immortal<Registry>();
    *out = registry.handles.emplace(reinterpret_cast<HKEY>(++registry.lastHandle), key).first->first;
    return ERROR_SUCCESS;
}

// The caller must pass a pointer of its own, not the one in the parent's map, which is destroyed
// here. The map is searched by pointer because a key does not know its name. The root has no
// parent and is refused.
LSTATUS Delete(const KeyPtr& key) {
    if (!key->parent) return ERROR_ACCESS_DENIED;
    ++generation;
    key->MarkDeleted();
    std::erase_if(key->parent->children, [&](const auto& child) { return child.second == key; });
    return ERROR_SUCCESS;
}

}  // namespace

std::uint64_t quorvel::platform::RegistryGeneration() { return generation; }

std::u16string quorvel::platform::ReadDefaultText(std::initializer_list<std::u16string_view> names) {
    auto& registry = Immortal<Registry>();
    const std::shared_lock lock(registry.mutex);
    const Key* key = &registry.root;
    for (const std::u16string_view name : names) {
        const auto child = key->children.find(name);
        if (child == key->children.end()) return {};
        key = child->second.get();
    }
    const auto value = key->values.find(std::u16string_view());
    if (value == key->values.end() || value->second.type != REG_SZ) return {};
    const std::vector<BYTE>& data = value->second.data;
    // An odd last byte is dropped, and the text ends at its first zero: 7 bytes give 3 characters,
    // and if the third is zero, 2 remain.
    std::u16string text(data.size() / sizeof(WCHAR), 0);
    std::copy_n(data.begin(), text.size() * sizeof(WCHAR), reinterpret_cast<BYTE*>(text.data()));
    text.resize(ViewOf(text.c_str()).size());
    return text;
}

LSTATUS RegCreateKeyExW(HKEY parent, LPCWSTR path, DWORD, LPWSTR, DWORD, REGSAM, SECURITY_ATTRIBUTES*, HKEY* out,
                        DWORD* disposition) {
    if (!out || !path) return ERROR_INVALID_PARAMETER;
    *out = nullptr;
    return WithKey(parent, [&](KeyPtr key) {
        // Becomes "new" if even one key on the path is created. Keys made before a failure further
        // down stay in place, and an empty path opens the parent again.
        if (disposition) *disposition = REG_OPENED_EXISTING_KEY;
        for (std::u16string_view rest = path; !rest.empty();) {
            const std::u16string_view name = TakeName(rest);
            if (name.empty() || key->depth == kDeepestKey) return ERROR_INVALID_PARAMETER;
            KeyPtr child = Find(key, name);
            if (!child) {
                child = std::make_shared<Key>();
                child->parent = key.get();
                child->depth = key->depth + 1;
                key->children.emplace(name, child);
                if (disposition) *disposition = REG_CREATED_NEW_KEY;
            }
            key = child;
        }
        return Open(key, out);
    });
}

LSTATUS RegOpenKeyExW(HKEY parent, LPCWSTR path, DWORD, REGSAM, HKEY* out) {
    if (!out) return ERROR_INVALID_PARAMETER;
    *out = nullptr;
    return WithKey(parent, [&](const KeyPtr& start) {
        const KeyPtr key = Find(start, ViewOf(path));
        return key ? Open(key, out) : ERROR_FILE_NOT_FOUND;
    });
}

LSTATUS RegCloseKey(HKEY key) {
    auto& registry = Immortal<Registry>();
    const std::lock_guard lock(registry.mutex);
    // Does not go through WithKey, which would refuse the handle of a deleted key and so keep that
    // key alive. The predefined root has no table entry, so closing it does nothing and succeeds.
    return key == HKEY_CLASSES_ROOT || registry.handles.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegSetValueExW(HKEY handle, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (!data && size) return ERROR_INVALID_PARAMETER;
    return WithKey(handle, [&](const KeyPtr& key) {
        ++generation;
        // A name that differs only in case replaces the type and data of the existing value, which
        // keeps its old spelling.
        key->values.insert_or_assign(std::u16string(ViewOf(name)), Value{type, {data, data + size}});
        return ERROR_SUCCESS;
    });
}

LSTATUS RegQueryValueExW(HKEY handle, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    if (data && !size) return ERROR_INVALID_PARAMETER;
    return WithKey(handle, [&](const KeyPtr& key) {
        const auto found = key->values.find(ViewOf(name));
        if (found == key->values.end()) return ERROR_FILE_NOT_FOUND;
        const Value& value = found->second;
        // Settled before size is overwritten with the full length. For a value of 10 bytes and
        // room for 4, nothing is copied, size becomes 10 and the result is ERROR_MORE_DATA; with
        // null data the call succeeds and just tells the length.
        const bool fits = !data || *size >= value.data.size();
        if (type) *type = value.type;
        if (size) *size = static_cast<DWORD>(value.data.size());
        if (data && fits) std::ranges::copy(value.data, data);
        return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
    });
}

LSTATUS RegEnumKeyExW(HKEY handle, DWORD index, LPWSTR name, DWORD* length, DWORD*, LPWSTR, DWORD* classLength,
                      FILETIME* lastWrite) {
    if (!name || !length) return ERROR_INVALID_PARAMETER;
    return WithKey(handle, [&](const KeyPtr& key) {
        if (index >= key->children.size()) return ERROR_NO_MORE_ITEMS;
        std::vector<std::u16string_view> names;
        for (const auto& child : key->children) names.push_back(child.first);
        // The map has no lasting order, so the name is picked by upper-case order. Counting index
        // up from 0 thus gives each child once, as long as none is added or deleted meanwhile.
        std::ranges::nth_element(names, names.begin() + index, [](std::u16string_view a, std::u16string_view b) {
            return std::ranges::lexicographical_compare(a, b, {}, ToUpper, ToUpper);
        });
        // The length includes the closing zero on the way in but not on the way out: "CLSID" needs
        // 6 and gives 5.
        if (names[index].size() >= *length) return ERROR_MORE_DATA;
        *length = static_cast<DWORD>(names[index].copy(name, *length));
        name[*length] = 0;
        if (classLength) *classLength = 0;
        if (lastWrite) *lastWrite = {};
        return ERROR_SUCCESS;
    });
}

LSTATUS RegDeleteKeyW(HKEY parent, LPCWSTR path) {
    if (!path) return ERROR_INVALID_PARAMETER;
    return WithKey(parent, [&](const KeyPtr& start) {
        const KeyPtr key = Find(start, path);
        if (!key) return ERROR_FILE_NOT_FOUND;
        // Subkeys block the deletion; values do not, and go with the key.
        return key->children.empty() ? Delete(key) : ERROR_ACCESS_DENIED;
    });
}

LSTATUS RegDeleteTreeW(HKEY parent, LPCWSTR path) {
    return WithKey(parent, [&](const KeyPtr& start) {
        const KeyPtr key = Find(start, ViewOf(path));
        if (!key) return ERROR_FILE_NOT_FOUND;
        // An empty path means the handle's own key, which is emptied but stays, so its handle
        // remains valid.
        if (key != start) return Delete(key);
        ++generation;
        key->Empty();
        return ERROR_SUCCESS;
    });
}
