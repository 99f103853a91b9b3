#pragma once

#include <cstdint>
#include <string_view>

#include "framework/com_ptr.h"
#include "framework/id_map.h"

namespace quorvel::host {

// A reference takes a few bytes, but a save or a clone spells out all that it stands for. Lists that repeat lists
// would let ten kilobytes stand for billions of objects, so a document may refer to only so much.
class ReferenceBudget {
public:
    // What a load says when the budget is spent.
    static constexpr std::string_view kRefusal = "references stand for too much";

    explicit ReferenceBudget(std::size_t documentSize);

    // For one reference to an object that has loaded. Throws E_UNEXPECTED when the budget is spent.
    void Charge(LONG id, IUnknown* object);

    bool isSpent() const { return isSpent_; }

private:
    class Meter;

    void Spend(std::uint64_t bytes);

    std::uint64_t left_;
    bool isSpent_ = false;
    IdMap<LONG, std::uint64_t> sizes_;  // by id
};

}  // namespace quorvel::host
