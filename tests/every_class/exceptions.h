// Where a class departs from what the tests over every class expect.
#pragma once

#include <string_view>
#include <vector>

#include "framework/platform.h"

namespace quorvel::test {

enum Trait : unsigned {
    kOrdinary = 0,

    // Of a property.
    kPutIgnored = 1 << 0,   // the put succeeds and changes nothing
    kView = 1 << 1,         // stands for other members and holds nothing itself: left to the class's own tests
    kCoupled = 1 << 2,      // the put also changes other members
    kNotInXml = 1 << 3,     // no road carries it
    kNotCopied = 1 << 4,    // a clone has the default
    kNotCompared = 1 << 5,  // Equals passes over it
    kNullOutIsInvalidArgument = 1 << 6,

    // Of a property that holds an object.
    kRefusesNull = 1 << 7,
    kLeftEmpty = 1 << 8,  // arbitrary content would not be valid, so the child is made but not filled

    // Of the member "reserved", which stands for all the reserved operations.
    kNotImplemented = 1 << 9,

    // Of a class, in a row whose member is "".
    kNoMarshaler = 1 << 10,
    kDispatchesPropertiesOnly = 1 << 11,  // late binding shows another type, without the base operations
};

struct Exception {
    // A class, or an interface for every class that answers it. A class's row holds in place of an interface's.
    std::string_view owner, member;
    unsigned traits = kOrdinary;

    std::vector<LONG> only = {};               // the numbers to try, where the put checks a range
    std::vector<LONG> never = {};              // the enumeration members that do not survive a put or a road
    std::vector<std::string_view> holds = {};  // the classes to try, where the type admits too many
};

const std::vector<Exception>& Exceptions();

}  // namespace quorvel::test
