// Compiled once for each reading road, with QUORVEL_FUZZ_READER naming it.
#include <cstdint>

#include "fuzz/round_trip.h"

using namespace quorvel;

// The length chooses how to save, so that an input stays a plain document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SurvivesRoundTrip(host::QUORVEL_FUZZ_READER, {reinterpret_cast<const char*>(data), size}, size);
    return 0;
}
