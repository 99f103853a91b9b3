// Giving objects of any class content, the same on every run. Needs no test framework.
#pragma once

#include <vector>

#include "tests/every_class/classes.h"

namespace quorvel::test {

struct FillOptions {
    int depth = 16;                 // how many levels of children to make
    unsigned leaveOut = kNotInXml;  // properties with any of these traits keep their defaults
};

// Gives every property a value that is not its default and, where the type has enough, not that of any other.
// A list gets an item of every class that fits and a formula collection some formulas. No class nests in itself.
void Fill(const AnyObject& object, const FillOptions& options = {});

// Values for a property that differ from the one it has: each other member of an enumeration, a filled object of each
// class that fits, or else one or a few.
std::vector<Variant> OtherValues(const AnyObject& object, const Property& property, const FillOptions& options);

// The classes whose objects a parameter takes.
std::vector<const Class*> ClassesThatFit(const Parameter& type);

}  // namespace quorvel::test
