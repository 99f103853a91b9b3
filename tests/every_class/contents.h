// What an object holds, as its getters tell it: a check on Equals that does not rely on Equals.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/every_class/classes.h"

namespace quorvel::test {

struct Member {
    std::string name;  // "Border", "Item(2)", "Formula(5)"
    Variant value;
    unsigned traits;
};

// The properties that are not views, and the items or formulas.
std::vector<Member> MembersOf(const AnyObject& object);

// The text of every value, the children's too, by path: "Border.BorderColor". Lazy children come into being.
using Contents = std::map<std::string, std::string>;
Contents ContentsOf(const AnyObject& object);

// A line for each of the first few paths that differ; empty when none does.
std::string Differences(const Contents& expected, const Contents& actual);

}  // namespace quorvel::test
