#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::platform {

inline std::u16string_view ViewOf(const char16_t* text) { return text ? text : std::u16string_view(); }

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0'; }

// 0 to 15, or 16 for any other character.
constexpr unsigned HexDigitValue(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    const unsigned letter = (c | 0x20u) - u'a';
    return letter < 6 ? letter + 10 : 16;
}

// Removes `c` from the front of the text if it is there.
constexpr bool Take(std::u16string_view& text, char16_t c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

char16_t ToUpper(char16_t c);
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

// For file names. A byte that is not UTF-8 becomes a lone surrogate and back, so every name survives the round trip.
std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);

}  // namespace quorvel::platform
