#include "framework/keyed_hash.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace quorvel {
namespace {

// The reference vectors: key 00 01 .. 0f, message 00 01 .. of each length.
TEST(KeyedHash, GivesSipHashReferenceValues) {
    const SipKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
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

// Every byte counts, in every place of a run and across runs, and so does a zero at the end.
TEST(KeyedHash, TellsApartInputsThatDifferInOneByteOrInLength) {
    for (const std::size_t size : {0, 1, 7, 8, 9, 31, 255, 256, 257, 520}) {
        std::vector<unsigned char> input(size);
        std::iota(input.begin(), input.end(), 1);
        const std::uint64_t hash = KeyedHash(input.data(), size);
        EXPECT_EQ(KeyedHash(std::vector(input).data(), size), hash);
        for (std::size_t place = 0; place < size; ++place) {
            input[place] ^= 0x80;
            EXPECT_NE(KeyedHash(input.data(), size), hash) << size << " bytes, changed at " << place;
            input[place] ^= 0x80;
        }
        input.push_back(0);
        EXPECT_NE(KeyedHash(input.data(), size + 1), hash) << size << " bytes and a zero";
    }
}

}  // namespace
}  // namespace quorvel
