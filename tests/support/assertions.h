// Statuses, strings and variants in GoogleTest's assertions.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "framework/utf8.h"
#include "tests/support/failure.h"
#include "tests/support/value_text.h"

// Both sides are wrapped in Status so that a failure prints the status text and not a bare number.
#define EXPECT_STATUS(call, expected) EXPECT_EQ(::quorvel::test::Status{call}, ::quorvel::test::Status{expected})
#define ASSERT_STATUS(call, expected) ASSERT_EQ(::quorvel::test::Status{call}, ::quorvel::test::Status{expected})
#define EXPECT_OK(call) EXPECT_STATUS(call, S_OK)
// Leaves the current function on failure, so it fits only in functions that return void.
#define ASSERT_OK(call) ASSERT_STATUS(call, S_OK)

namespace quorvel {

// With a UTF-8 literal or nullptr. A null string equals only nullptr, not "".
inline bool operator==(const Bstr& text, const char* utf8) {
    return text && utf8 ? ToUtf8(text.view()) == utf8 : !text && !utf8;
}
// A std::string cannot stand for null, so a null text is unequal even to "".
inline bool operator==(const Bstr& text, const std::string& utf8) { return text && ToUtf8(text.view()) == utf8; }
// Two nulls are equal, but a null and an empty string are not, although both views are empty.
inline bool operator==(const Bstr& a, const Bstr& b) { return !a == !b && a.view() == b.view(); }

// The quotes tell an empty string from a null one.
inline void PrintTo(const Bstr& text, std::ostream* out) { *out << (text ? '"' + ToUtf8(text.view()) + '"' : "null"); }
inline void PrintTo(const Variant& value, std::ostream* out) { *out << test::ValueText(value.get()); }

namespace test {

struct Status {
    HRESULT value;

    bool operator==(const Status&) const = default;
    friend void PrintTo(Status status, std::ostream* out) { *out << StatusText(status.value); }
};

}  // namespace test
}  // namespace quorvel
