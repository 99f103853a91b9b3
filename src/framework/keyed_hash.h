// A hash that a document cannot aim at. Content that fills a hash table could otherwise be made of names that all
// share one hash, and make every insertion compare with all those before it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel {

struct SipKey {
    std::uint64_t first;
    std::uint64_t second;
};

// SipHash-2-4 of the bytes. KeyedHash mixes with the same rounds; this checks them against the reference vectors.
std::uint64_t SipHash(const SipKey& key, const void* bytes, std::size_t size);

// Under a key drawn at random once for the process, so that nobody outside it knows which inputs collide. Each run of
// 256 bytes is folded to 64 bits by a keyed sum of products, which costs about what an unkeyed hash does and makes
// two runs collide only as often as one guesses 32 bits; SipHash's rounds then mix the length and the folds.
std::uint64_t KeyedHash(const void* bytes, std::size_t size);

// Odd, and drawn at random once for the process, for hashing numbers by multiplication.
std::uint64_t RandomOddMultiplier();

}  // namespace quorvel
