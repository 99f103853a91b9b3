// Compiled once for each reading road, with QUORVEL_FUZZ_READER naming it.
#include <cstdint>

#include "fuzz/round_trip.h"
#include "host/servers.h"

using namespace quorvel;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Check(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    host::RegisterServers();
    return 0;
}

// The length chooses how to save, so that an input stays a plain document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SurvivesRoundTrip(host::QUORVEL_FUZZ_READER, {reinterpret_cast<const char*>(data), size}, size);
    return 0;
}
