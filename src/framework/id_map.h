// A map from an object's id or address, for the books that a save or a load keeps on every object that it meets.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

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

    // Each run of a million ids starts at a bucket that a document cannot foresee, or it could put them all into one.
    std::size_t Hash(LONG id) const { return static_cast<ULONG>(id) + ((static_cast<ULONG>(id) >> 20) * salt_ >> 33); }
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
    std::uint64_t salt_ = std::chrono::steady_clock::now().time_since_epoch().count() * 0x9E3779B97F4A7C15;
};

}  // namespace quorvel
