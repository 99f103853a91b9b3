/*
 * Runs RoadsAgree on each input; a throw, not false, is a finding.
 */
#include <cstdint>

#include "fuzz/agreement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorvel::fuzz::RoadsAgree({reinterpret_cast<const char*>(data), size});
    return 0;
}
