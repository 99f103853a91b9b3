// Finding a class in the class-object map.
#include <array>
#include <functional>

#include "framework/module.h"

namespace quorvel::module {
namespace {

// A hash table of the map's classes, never more than half full.
template <class Key>
class ClassIndex {
public:
    ClassIndex() {
        const ClassMap& map = ThisServer().classMap;
        for (std::size_t position = 0; position < map.size(); ++position) {
            const ClassInfo& info = map[position].info();
            Slot& slot = slots_[SlotOf(Key::Of(info))];
            if (!slot.info) slot = {&info, position};
        }
    }

    std::optional<std::size_t> Find(typename Key::Type key) const {
        const Slot& slot = slots_[SlotOf(key)];
        return slot.info ? std::optional(slot.position) : std::nullopt;
    }

private:
    struct Slot {
        const ClassInfo* info = nullptr;
        std::size_t position = 0;
    };

    // The slot that holds the key, or the free one where it belongs.
    std::size_t SlotOf(typename Key::Type key) const {
        std::size_t slot = Key::Hash(key) % slots_.size();
        while (slots_[slot].info && !(Key::Of(*slots_[slot].info) == key)) slot = (slot + 1) % slots_.size();
        return slot;
    }

    std::array<Slot, 2 * kMaxClasses> slots_;
};

struct ByClsid {
    using Type = const CLSID&;
    static Type Of(const ClassInfo& info) { return *info.clsid; }
    static std::size_t Hash(Type clsid) { return clsid.Data1; }
};

struct ByProgId {
    using Type = TextView;
    static Type Of(const ClassInfo& info) { return info.progId; }
    static std::size_t Hash(Type progId) { return std::hash<TextView>()(progId); }
};

}  // namespace

std::optional<std::size_t> FindClass(REFCLSID clsid) noexcept {
    static const ClassIndex<ByClsid> index;
    return index.Find(clsid);
}

bool HasClass(TextView progId) {
    static const ClassIndex<ByProgId> index;
    return index.Find(progId).has_value();
}

}  // namespace quorvel::module
