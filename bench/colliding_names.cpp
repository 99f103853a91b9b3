#include "bench/colliding_names.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace quorvel::bench {
namespace {

static_assert(sizeof(std::size_t) == 8, "the steps below are those of the 64-bit hash");

constexpr std::uint64_t kSeed = 0xc70f6907;
constexpr std::uint64_t kFactor = 0xc6a4a7935bd1e995;
constexpr std::size_t kBlock = 8;

// An odd number has an inverse modulo 2^64. It is its own in the lowest three bits, and each of Newton's steps doubles
// the bits that are right.
constexpr std::uint64_t InverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd;
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}

constexpr std::uint64_t kInverse = InverseOf(kFactor);
static_assert(kFactor * kInverse == 1);

// Its own inverse, since the bits that it shifts in are left alone by it.
constexpr std::uint64_t ShiftMix(std::uint64_t value) { return value ^ (value >> 47); }

constexpr std::uint64_t Mixed(std::uint64_t block) { return ShiftMix(block * kFactor) * kFactor; }
constexpr std::uint64_t Unmixed(std::uint64_t mixed) { return ShiftMix(mixed * kInverse) * kInverse; }

// The state after the blocks at the start of something of `size` bytes.
std::uint64_t StateAfter(std::string_view blocks, std::size_t size) {
    std::uint64_t state = kSeed ^ (size * kFactor);
    for (std::size_t at = 0; at < blocks.size(); at += kBlock) {
        std::uint64_t block;
        std::memcpy(&block, blocks.data() + at, kBlock);
        state = (state ^ Mixed(block)) * kFactor;
    }
    return state;
}

// The block that takes a state to the one wanted.
std::uint64_t BlockBetween(std::uint64_t state, std::uint64_t wanted) { return Unmixed(wanted * kInverse ^ state); }

char16_t FillerOf(bool (*fits)(char16_t)) {
    for (unsigned high = 1; high <= 0xFF; ++high) {
        const auto unit = [high](unsigned low) { return static_cast<char16_t>(high << 8 | low); };
        bool allFit = true;
        for (unsigned low = 0; low <= 0xFF && allFit; ++low) allFit = fits(unit(low));
        if (allFit) return unit(0);
    }
    throw std::invalid_argument("Too few units fit");
}

}  // namespace

CollidingNames::CollidingNames(const NameShape& shape, std::string_view before, std::string_view after, HashOf hashOf)
    : shape_(shape),
      filler_(FillerOf(shape.fits)),
      nameAt_(before.size()),
      hashedSize_(before.size() + 2 * shape.length + after.size()),
      hashOf_(std::move(hashOf)) {
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        if (shape.fits(static_cast<char16_t>(unit))) alphabet_.push_back(static_cast<char16_t>(unit));
    }
    const std::size_t nameEnd = nameAt_ + 2 * shape.length;
    if (nameEnd >= kBlock) blockAt_ = (nameEnd - kBlock) / kBlock * kBlock;
    if (blockAt_ < nameAt_ + 2 * (shape.start.size() + 1)) throw std::invalid_argument("The names are too short");
    counting_ = (blockAt_ - nameAt_) / 2 - shape.start.size();

    // The first name is its own solution, since it sets the state wanted.
    const std::u16string first = Numbered(0);
    hashed_ = before;
    hashed_.append(reinterpret_cast<const char*>(first.data()), blockAt_ + kBlock - nameAt_);
    wanted_ = StateAfter(hashed_, hashedSize_);
    hash_ = hashOf_(first);
}

std::u16string CollidingNames::Next() {
    std::u16string name;
    do {
        name = Solved(number_++);
    } while (!std::all_of(name.begin() + shape_.start.size(), name.end(), shape_.fits));
    if (hashOf_(name) != hash_) throw std::logic_error("A name does not have the hash that it was solved for");
    return name;
}

std::u16string CollidingNames::Numbered(std::size_t number) const {
    std::u16string name(shape_.start);
    for (std::size_t unit = 0; unit < counting_; ++unit, number /= alphabet_.size()) {
        name += alphabet_[number % alphabet_.size()];
    }
    if (number != 0) throw std::length_error("No more names of this shape");
    name.resize(shape_.length, filler_);
    return name;
}

// The name of that number with its block solved, whether or not its units fit.
std::u16string CollidingNames::Solved(std::size_t number) {
    std::u16string name = Numbered(number);
    const std::size_t solvedBytes = blockAt_ + kBlock - nameAt_;
    std::memcpy(hashed_.data() + nameAt_, name.data(), solvedBytes);
    const std::uint64_t state = StateAfter(std::string_view(hashed_).substr(0, blockAt_), hashedSize_);
    const std::uint64_t block = BlockBetween(state, wanted_);
    std::memcpy(hashed_.data() + blockAt_, &block, kBlock);
    std::memcpy(name.data(), hashed_.data() + nameAt_, solvedBytes);
    return name;
}

}  // namespace quorvel::bench
