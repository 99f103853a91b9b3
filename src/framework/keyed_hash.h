// A hash that a document cannot aim at. Content that fills a hash table could otherwise be made of names that all
// share one hash, and make every insertion compare with all those before it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel {

struct HashKey {
    std::uint64_t first;
    std::uint64_t second;
};

// SipHash-2-4 of the bytes.
std::uint64_t SipHash(const HashKey& key, const void* bytes, std::size_t size);

// Drawn at random once for the process, so that nobody outside it knows which texts collide.
const HashKey& ProcessHashKey();

// SipHash-2-4 under the process's key.
inline std::uint64_t KeyedHash(const void* bytes, std::size_t size) { return SipHash(ProcessHashKey(), bytes, size); }

}  // namespace quorvel
