// The fixture of the tests that run once for each class. Pick a class with --gtest_filter='*/Border'.
#pragma once

#include <gtest/gtest.h>

#include "tests/every_class/contents.h"
#include "tests/every_class/fill.h"
#include "tests/support/support.h"

namespace quorvel::test {

// Also fails a test that leaves an object of either server alive.
class ClassTest : public testing::TestWithParam<const Class*> {
protected:
    void SetUp() override;
    void TearDown() override;

    const Class& info() const { return *GetParam(); }

    // Every class has a turn of its own, so a few levels of children are enough.
    ComPtr<IUnknown> Filled(unsigned leaveOut = kOrdinary) const;

private:
    bool wasIdle_ = false;
};

class EveryClass : public ClassTest {};
class EveryList : public ClassTest {};

// Equal both ways round, and with the same values behind every getter.
testing::AssertionResult IsCopyOf(const AnyObject& copy, const AnyObject& source);

inline void PrintTo(const Class* info, std::ostream* out) { *out << info->name; }

}  // namespace quorvel::test
