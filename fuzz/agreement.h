// What the two Linux reading roads must agree on, for any bytes whatever. The agreeing fuzzer looks for exceptions to
// it, and the tests replay what it found.
#pragma once

#include <string_view>

namespace quorvel::fuzz {

// False if the document is refused. A document that one road refuses as malformed XML, the other refuses alike, with
// the same line and reason. What both load must be Equals both ways, fuzz/allowed_differences.h aside, when the
// document spells it out, that is when it has the elements that a save of it has: for an absent element the DOM road
// gives the member the empty value of its type, and the event road leaves it as the class made it. The roads may
// differ over a well-formed document that holds faulty objects, since the library reads objects by two sets of rules,
// its DOM helpers and its element maps, which refuse different faults. Throws if any of this does not hold.
bool RoadsAgree(std::string_view xml);

}  // namespace quorvel::fuzz
