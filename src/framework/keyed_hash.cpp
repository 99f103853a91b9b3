#include "framework/keyed_hash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <random>

namespace quorvel {
namespace {

static_assert(std::endian::native == std::endian::little, "words are read little-endian");

class SipState {
public:
    explicit SipState(const SipKey& key)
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

constexpr std::size_t kRunBytes = 256;

struct ProcessKey {
    SipKey sip;
    std::array<std::uint32_t, kRunBytes / 4> run;
    std::uint64_t multiplier;
};

const ProcessKey& KeyOfProcess() {
    static const ProcessKey key = [] {
        std::random_device source;
        const auto draw = [&] { return std::uint64_t{source()} << 32 | source(); };
        ProcessKey drawn{{draw(), draw()}, {}, draw() | 1};
        std::ranges::generate(drawn.run, [&] { return source(); });
        return drawn;
    }();
    return key;
}

// The sum, modulo 2^64, of each pair of 32-bit words with its pair of key words added, the one times the other. What
// is left over after the last whole pair counts as if zeros filled it up.
std::uint64_t Fold(const unsigned char* run, std::size_t size, const std::uint32_t* key) {
    std::uint64_t sum = 0;
    const auto addPair = [&](const unsigned char* pair, std::size_t word) {
        std::uint32_t low, high;
        std::memcpy(&low, pair, 4);
        std::memcpy(&high, pair + 4, 4);
        sum += std::uint64_t{static_cast<std::uint32_t>(low + key[word])} *
               static_cast<std::uint32_t>(high + key[word + 1]);
    };
    std::size_t offset = 0;
    for (; offset + 8 <= size; offset += 8) addPair(run + offset, offset / 4);
    if (offset < size) {
        unsigned char last[8] = {};
        std::memcpy(last, run + offset, size - offset);
        addPair(last, offset / 4);
    }
    return sum;
}

}  // namespace

std::uint64_t SipHash(const SipKey& key, const void* bytes, std::size_t size) {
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

std::uint64_t KeyedHash(const void* bytes, std::size_t size) {
    const ProcessKey& key = KeyOfProcess();
    const auto* const start = static_cast<const unsigned char*>(bytes);
    // The length first, so that inputs of one length give as many words, and those of two lengths differ at once.
    SipState state(key.sip);
    state.Absorb(size);
    for (std::size_t offset = 0; offset < size; offset += kRunBytes) {
        state.Absorb(Fold(start + offset, std::min(kRunBytes, size - offset), key.run.data()));
    }
    return state.Finish();
}

std::uint64_t RandomOddMultiplier() { return KeyOfProcess().multiplier; }

}  // namespace quorvel
