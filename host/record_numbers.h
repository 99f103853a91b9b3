#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/platform.h"

namespace quorvel::host {

// Numbers records that a document chooses. They lie end to end in one string, and an open table of their keyed hashes
// points into it, so that a save of many objects makes no allocation for each and stays in few cache lines.
class RecordNumbers {
public:
    // The number filed with an equal record; else the record is filed with `unused`, which is not 0.
    LONG NumberOf(std::string_view record, LONG unused);

private:
    struct Slot {
        std::uint64_t hash;
        std::size_t start;  // in records_
        std::size_t size;
        LONG number;  // 0 for a free slot
    };

    void Grow();

    std::vector<Slot> slots_;  // never more than half full; their count is a power of two
    std::size_t filled_ = 0;
    std::string records_;
};

}  // namespace quorvel::host
