/*
 * Checks FromUtf8 and BstrFromUtf8 against one table of UTF-8 bytes and expected UTF-16 units, so
 * the two conversions cannot drift apart.
 */
#include "framework/utf8.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Utf8, WidensTextOfEveryLengthAsAutomationStringsAndText) {
    struct Case {
        std::string bytes;
        Text expected;
    };
    // Each byte that belongs to no valid sequence becomes one U+FFFD: the cut-off E2 82 gives two.
    // The literals are split because a hex escape would otherwise swallow the letters after it.
    std::vector<Case> cases = {
        {"p\xC3\xA4\xE2\x82\xAC\xE5\xAF\x86\xF0\x9F\x98\x80", {'p', 0xE4, 0x20AC, 0x5BC6, 0xD83D, 0xDE00}},
        {"\xFF"
         "a\xC3",
         {0xFFFD, 'a', 0xFFFD}},
        {"\xE2\x82"
         "abc",
         {0xFFFD, 0xFFFD, 'a', 'b', 'c'}},
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    // Every length up to a few blocks, plain and with a character that is not ASCII at either end.
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string ascii;
        for (std::size_t i = 0; i < length; ++i) ascii += static_cast<char>('!' + i % 90);
        const Text wide(ascii.begin(), ascii.end());
        cases.push_back({ascii, wide});
        cases.push_back({ascii + "\xC3\xA9", wide + OLECHAR(0xE9)});
        cases.push_back({"\xC3\xA9" + ascii, OLECHAR(0xE9) + wide});
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bytes);
        EXPECT_EQ(FromUtf8(test.bytes), test.expected);
        const Bstr text = BstrFromUtf8(test.bytes);
        ASSERT_TRUE(text);
        EXPECT_EQ(text.view(), test.expected);
        // The unit just past the text must be the terminating zero.
        EXPECT_EQ(text.get()[test.expected.size()], 0);
    }
}

}  // namespace
}  // namespace quorvel
