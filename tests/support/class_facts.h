// What hosts and stored files rely on, stated in one table for a family of classes:
//
//     ExpectFacts({
//         {"Border", "IZOLBorder IDispatch Persistence ISPersistXmlContentReference IMarshal IZOLObject",
//          "LeftLineStyle RightLineStyle ... ConditionFormulas",
//          {{"BackgroundColor", -1}, {"ConditionFormulas", Child{"BorderConditionFormulas"}}}},
//         ...
//     });
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/failure.h"

namespace quorvel::test {

// An object of this class, whether it is there from the start or made by the getter.
struct Child {
    std::string className;
};

// A value that depends on the machine.
inline constexpr struct Varies {
} kVaries;

// What a getter gives. A flag is true or false, a colour is signed, a currency is scaled by 10 000, and "" is not null.
// A variant stands for what it holds.
struct Default {
    Default(int number);
    Default(double number);
    Default(bool flag) : Default(flag ? -1 : 0) {}
    Default(const char* utf8) : text('"' + std::string(utf8) + '"') {}
    Default(const Child& child) : text("a " + child.className) {}
    Default(Varies) {}

    std::string text;
};

using Defaults = std::map<std::string, Default>;

// For what a base class contributes. The right side wins.
Defaults operator+(const Defaults& base, Defaults own);

struct ClassFacts {
    std::string name;        // of the coclass
    std::string interfaces;  // in order, between blanks; "Persistence" stands for the three XML roads
    std::string elements;    // those that a new object saves, in order, between blanks
    Defaults defaults = {};  // every property that is not named must be zero, false, null or an empty variant
    Where where = Where::current();
};

void ExpectFacts(const std::vector<ClassFacts>& table);

}  // namespace quorvel::test
