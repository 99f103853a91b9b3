/*
 * Files records under their numbers in a hash table with linear probing. NumberOf walks from the
 * hash's slot to an equal record or a free slot, and calls Grow beforehand, so a free slot always
 * ends the walk.
 */
#include "host/record_numbers.h"

#include <utility>

#include "framework/keyed_hash.h"

namespace quorvel::host {

LONG RecordNumbers::NumberOf(std::string_view record, LONG unused) {
    // With 64 slots and 32 records, 2 * 33 is over 64 and the table doubles.
    if (2 * (filled_ + 1) > slots_.size()) Grow();
    const std::uint64_t hash = KeyedHash(record.data(), record.size());
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
        Slot& slot = slots_[place];
        if (slot.number == 0) {
            const std::size_t start = records_.size();
            records_.append(record);
            slot = {hash, start, record.size(), unused};
            ++filled_;
            return unused;
        }
        if (slot.hash == hash && std::string_view(records_).substr(slot.start, slot.size) == record) return slot.number;
    }
}

void RecordNumbers::Grow() {
    constexpr std::size_t kFirstSize = 64;
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFirstSize : 2 * slots_.size()));
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number == 0) continue;
        // The records all differ, so a free slot is all to look for.
        std::size_t place = slot.hash & mask;
        while (slots_[place].number != 0) place = (place + 1) & mask;
        slots_[place] = slot;
    }
}

}  // namespace quorvel::host
