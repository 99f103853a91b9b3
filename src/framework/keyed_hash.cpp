#include "framework/keyed_hash.h"

#include <bit>
#include <cstring>
#include <random>

namespace quorvel {
namespace {

static_assert(std::endian::native == std::endian::little, "SipHash reads its words little-endian");

class SipState {
public:
    explicit SipState(const HashKey& key)
        : v0_(key.first ^ 0x736f6d6570736575),
          v1_(key.second ^ 0x646f72616e646f6d),
          v2_(key.first ^ 0x6c7967656e657261),
          v3_(key.second ^ 0x7465646279746573) {}

    void Absorb(std::uint64_t word) {
        v3_ ^= word;
        Rounds(2);
        v0_ ^= word;
    }

    std::uint64_t Finish() {
        v2_ ^= 0xff;
        Rounds(4);
        return v0_ ^ v1_ ^ v2_ ^ v3_;
    }

private:
    void Rounds(int count) {
        for (int round = 0; round < count; ++round) {
            v0_ += v1_;
            v1_ = std::rotl(v1_, 13) ^ v0_;
            v0_ = std::rotl(v0_, 32);
            v2_ += v3_;
            v3_ = std::rotl(v3_, 16) ^ v2_;
            v0_ += v3_;
            v3_ = std::rotl(v3_, 21) ^ v0_;
            v2_ += v1_;
            v1_ = std::rotl(v1_, 17) ^ v2_;
            v2_ = std::rotl(v2_, 32);
        }
    }

    std::uint64_t v0_, v1_, v2_, v3_;
};

}  // namespace

std::uint64_t SipHash(const HashKey& key, const void* bytes, std::size_t size) {
    const auto* const start = static_cast<const unsigned char*>(bytes);
    const std::size_t wholeWords = size / 8 * 8;
    SipState state(key);
    for (std::size_t offset = 0; offset < wholeWords; offset += 8) {
        std::uint64_t word;
        std::memcpy(&word, start + offset, 8);
        state.Absorb(word);
    }
    // The last word holds the bytes left over, and the length's low byte at the top.
    std::uint64_t last = static_cast<std::uint64_t>(size) << 56;
    for (std::size_t offset = wholeWords; offset < size; ++offset) {
        last |= std::uint64_t{start[offset]} << 8 * (offset - wholeWords);
    }
    state.Absorb(last);
    return state.Finish();
}

const HashKey& ProcessHashKey() {
    static const HashKey key = [] {
        std::random_device source;
        const auto draw = [&] { return std::uint64_t{source()} << 32 | source(); };
        return HashKey{draw(), draw()};
    }();
    return key;
}

}  // namespace quorvel
