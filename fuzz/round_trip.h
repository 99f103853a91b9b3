// What must hold for any bytes whatever. The fuzzers look for exceptions to it, and the tests replay what they found.
#pragma once

#include "host/xml.h"

namespace quorvel::fuzz {

using Reader = ComPtr<IUnknown> (*)(std::string_view);

// False if the document is refused. What loads must save and load again, and be settled by then: the second save
// equals the third. Saved by either writer and read by either road, it must equal the first load both ways, and so
// must its deep clone; fuzz/allowed_differences.h has the only exceptions. A clone may fail, but only with a status.
// Throws if any of this does not hold. The low five bits of the choice are the four options and the writing road.
bool SurvivesRoundTrip(Reader read, std::string_view xml, std::size_t choice);

// Equals both ways, or else throws with where the two differ.
void RequireEqual(const char* what, const ComPtr<IUnknown>& first, const ComPtr<IUnknown>& other);

}  // namespace quorvel::fuzz
