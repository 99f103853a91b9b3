#include "xml/password_scrambler.h"

#include "build_settings.h"
#include "tests/support/assertions.h"

namespace quorvel::xml {
namespace {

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
        ASSERT_EQ(DecryptPasswordString(scrambled.view()), Bstr(password));
        ASSERT_EQ(DecryptPasswordString(scrambled.view().substr(1)), Bstr(password));
    }
}

TEST(PasswordScrambler, AnyWideTextSurvives) {
    for (const Text& password : {FromUtf8("pä€密😀"), Text{0xD800, 'a', 0xDC00, 0xDBFF}, Text{1, 0xFFFF}}) {
        EXPECT_EQ(DecryptPasswordString(EncryptPasswordString(password).view()), Bstr(password));
    }
}

TEST(PasswordScrambler, OtherTextIsTakenAsBareScrambledBytes) {
    const Text bare{static_cast<OLECHAR>('o' ^ settings::kScrambleTable[0]),
                    static_cast<OLECHAR>('k' ^ settings::kScrambleTable[1])};
    EXPECT_EQ(DecryptPasswordString(bare), "ok");
    // A header that promises more than there is must not be believed.
    for (const char* text : {"z", "z~~~~", "z~~~~????", "???@"}) {
        EXPECT_LE(DecryptPasswordString(FromUtf8(text)).view().size(), std::string_view(text).size());
    }
}

}  // namespace
}  // namespace quorvel::xml
