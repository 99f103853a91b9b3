#include "xml/password_scrambler.h"

#include "build_settings.h"
#include "tests/support/assertions.h"

namespace quorvel::xml {
namespace {

// A truth value, so that a failure prints no password.
bool Unscrambles(TextView scrambled, TextView password) { return DecryptPasswordString(scrambled).view() == password; }

TEST(PasswordScrambler, EveryLengthHasItsFormAndComesBackWithOrWithoutTheMarker) {
    EXPECT_EQ(EncryptPasswordString({}), "");
    Text password;
    for (std::size_t length = 1; length <= 300; ++length) {
        password.push_back(static_cast<OLECHAR>(' ' + length % 95));
        const Bstr scrambled = EncryptPasswordString(password);
        const std::string text = ToUtf8(scrambled.view());
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4 + 5);
        ASSERT_EQ(text[0], 'z');
        ASSERT_TRUE(std::ranges::all_of(text, [](char c) { return c > '>' && c <= '~'; })) << text;
        ASSERT_TRUE(Unscrambles(scrambled.view(), password)) << length;
        ASSERT_TRUE(Unscrambles(scrambled.view().substr(1), password)) << length;
    }
}

TEST(PasswordScrambler, AnyWideTextSurvives) {
    for (const Text& password : {FromUtf8("pä€密😀"), Text{0xD800, 'a', 0xDC00, 0xDBFF}, Text{1, 0xFFFF}}) {
        EXPECT_TRUE(Unscrambles(EncryptPasswordString(password).view(), password)) << password.size();
    }
}

TEST(PasswordScrambler, OtherTextIsTakenAsBareScrambledBytes) {
    const Text bare{static_cast<OLECHAR>('o' ^ settings::kScrambleTable[0]),
                    static_cast<OLECHAR>('k' ^ settings::kScrambleTable[1])};
    const Text password = OLESTR("ok");
    EXPECT_TRUE(Unscrambles(bare, password));
    // A header that promises more than there is must not be believed.
    for (const char* text : {"z", "z~~~~", "z~~~~????", "???@"}) {
        EXPECT_LE(DecryptPasswordString(FromUtf8(text)).view().size(), std::string_view(text).size());
    }
}

}  // namespace
}  // namespace quorvel::xml
