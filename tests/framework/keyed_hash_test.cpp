#include "framework/keyed_hash.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace quorvel {
namespace {

// The reference vectors: key 00 01 .. 0f, message 00 01 .. of each length.
TEST(KeyedHash, GivesSipHashReferenceValues) {
    const HashKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    const std::pair<std::size_t, std::uint64_t> cases[] = {
        {0, 0x726fdb47dd0e0e31}, {1, 0x74f839c593dc67fd},  {2, 0x0d6c8009d9a94f5a},  {3, 0x85676696d7fb7e2d},
        {8, 0x93f5f5799a932462}, {15, 0xa129ca6149be45e5}, {16, 0x3f2acc7f57c29bdb},
    };
    for (const auto& [size, expected] : cases) {
        std::vector<unsigned char> message(size);
        std::iota(message.begin(), message.end(), 0);
        EXPECT_EQ(SipHash(key, message.data(), size), expected) << size << " bytes";
    }
}

}  // namespace
}  // namespace quorvel
