// A map from an object's id or address, for the books that a save or a load keeps on every object that it meets.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "framework/keyed_hash.h"
#include "framework/platform.h"

namespace quorvel {

// Entries are never removed and never move. They lie in the order of their arrival, and close keys have close buckets,
// so a walk over a large report stays in the processor's cache, which it does not with std::unordered_map.
template <class Key, class Value>
class IdMap {
public:
    IdMap() = default;
    IdMap(const IdMap&) = delete;

    std::size_t size() const { return entries_.size(); }

    // Null when the key is absent.
    Value* Find(Key key) const {
        if (buckets_.empty()) return nullptr;
        Entry* entry = buckets_[BucketOf(key)];
        while (entry && entry->key != key) entry = entry->next;
        return entry ? &entry->value : nullptr;
    }

    // An absent key is added, with a default value.
    Value& operator[](Key key) {
        if (Value* found = Find(key)) return *found;
        if (entries_.size() == buckets_.size()) Grow();
        entries_.push_back({key, {}, nullptr});
        Link(entries_.back());
        return entries_.back().value;
    }

private:
    struct Entry {
        Key key;
        Value value;
        Entry* next;
    };

    // Ids in a run of 64 take neighbouring buckets. Each run starts at a bucket that a random multiplier chooses, so a
    // document cannot foresee which of its ids share one.
    std::size_t Hash(LONG id) const {
        constexpr int kRunBits = 6;
        const auto number = static_cast<ULONG>(id);
        return number + ((number >> kRunBits) * multiplier_ >> 32);
    }
    static std::size_t Hash(const void* address) { return reinterpret_cast<std::uintptr_t>(address) / 64; }

    std::size_t BucketOf(Key key) const { return Hash(key) % buckets_.size(); }
    void Link(Entry& entry) { entry.next = std::exchange(buckets_[BucketOf(entry.key)], &entry); }

    // The count stays odd, so that keys with a round stride still spread.
    void Grow() {
        buckets_ = std::vector<Entry*>(2 * buckets_.size() + 31);
        for (Entry& entry : entries_) Link(entry);
    }

    std::deque<Entry> entries_;
    std::vector<Entry*> buckets_;
    std::uint64_t multiplier_ = RandomOddMultiplier();
};

}  // namespace quorvel
