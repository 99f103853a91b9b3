// A hash that a document cannot aim at. Content that fills a hash table could otherwise be made of names that all
// share one hash, and make every insertion compare with all those before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/text.h"

namespace quorvel {

struct HashKey {
    std::uint64_t first;
    std::uint64_t second;
};

// SipHash-2-4 of the bytes.
std::uint64_t SipHash(const HashKey& key, const void* bytes, std::size_t size);

// Drawn at random once for the process, so that nobody outside it knows which texts collide.
const HashKey& ProcessHashKey();

// For the standard containers too. Not noexcept, so that theirs keep each key's hash rather than compute it anew.
struct KeyedHash {
    std::size_t operator()(std::string_view bytes) const {
        return SipHash(ProcessHashKey(), bytes.data(), bytes.size());
    }
    std::size_t operator()(TextView text) const {
        return SipHash(ProcessHashKey(), text.data(), text.size() * sizeof(OLECHAR));
    }
};

}  // namespace quorvel
