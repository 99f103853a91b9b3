// Names that std::hash cannot tell apart, for documents that make a hashed container compare each entry with all the
// others.
//
// libstdc++ hashes bytes in blocks of eight, and each step of a block can be undone: from the state after the blocks
// before it, one block leads to whatever state is wanted after it. So each name counts in its units before its last
// whole block, has that block solved to reach the state that the first name reaches, and ends as the first name does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::bench {

struct NameShape {
    std::u16string_view start;    // the units that every name begins with
    std::size_t length;           // in units, the start's included
    bool (*fits)(char16_t unit);  // whether a unit may come after the start
};

// Each name is hashed in its place: what is hashed is `before`, the name's units as they lie in memory, and `after`.
// `hashOf` gives std::hash of that, and every name is checked with it.
class CollidingNames {
public:
    using HashOf = std::function<std::size_t(std::u16string_view name)>;

    CollidingNames(const NameShape& shape, std::string_view before, std::string_view after, HashOf hashOf);

    // A name not given before, of the others' hash. Throws when the shape has no more.
    std::u16string Next();

private:
    std::u16string Numbered(std::size_t number) const;
    std::u16string Solved(std::size_t number);

    NameShape shape_;
    char16_t filler_;                 // what a name ends with; a unit of the same high byte fits, whatever its low byte
    std::vector<char16_t> alphabet_;  // the units that fit, which count the names
    std::size_t counting_ = 0;        // the units after the start that lie wholly before the solved block
    std::size_t nameAt_;
    std::size_t blockAt_ = 0;
    std::size_t hashedSize_;    // `after` included
    std::string hashed_;        // up to the end of the solved block
    std::uint64_t wanted_ = 0;  // the state after the solved block
    HashOf hashOf_;
    std::size_t hash_ = 0;    // of every name
    std::size_t number_ = 0;  // of the next name to try
};

}  // namespace quorvel::bench
