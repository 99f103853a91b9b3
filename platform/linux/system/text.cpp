/*
 * Converts between UTF-16 and UTF-8 for names that may not be well formed, and folds case one
 * UTF-16 unit at a time. ToUtf16 turns a byte that DecodeSequence refuses into a lone low
 * surrogate, and ToUtf8 turns that range of surrogates back into the same bytes. CharUpperBuffW
 * and EqualIgnoringCase both rely on ToUpper, so they agree on which letters match.
 */
#include "system/text.h"

#include <locale.h>
#include <wctype.h>
#include <windows.h>

#include <algorithm>
#include <bit>

namespace quorvel::platform {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

bool IsSurrogate(char32_t c, char32_t half) { return c >= half && c < half + 0x400; }

// The length of the well-formed multi-byte sequence at the front of the text, or 0.
size_t DecodeSequence(std::string_view text, char32_t& c) {
    // Indexed by length: the smallest code point that needs so many bytes. A lower one is an
    // overlong form, such as C0 80 for zero, which would not come back as the same bytes.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, kFirstPaired};
    // The leading one bits give the length, so 0xE2 starts a sequence of 3. ASCII counts 0 and a
    // stray continuation byte 1, and both are refused. The text must not be empty.
    const size_t length = std::countl_one(static_cast<BYTE>(text[0]));
    if (length < 2 || length > 4 || length > text.size()) return 0;
    c = text[0] & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        c = c << 6 | (next & 0x3F);
    }
    const bool valid =
        c >= kLeast[length] && c <= 0x10FFFF && !IsSurrogate(c, kHighSurrogate) && !IsSurrogate(c, kLowSurrogate);
    return valid ? length : 0;
}

}  // namespace

char16_t ToUpper(char16_t c) {
    if (c < 0x80) return c >= u'a' && c <= u'z' ? c - 0x20 : c;
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!unicode) return c;
    // Windows leaves out the mappings that do not lead back, such as dotless i to I.
    const wint_t upper = towupper_l(c, unicode);
    return towlower_l(upper, unicode) == c ? static_cast<char16_t>(upper) : c;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return x == y || ToUpper(x) == ToUpper(y); });
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsSurrogate(c, kHighSurrogate) && i + 1 < text.size() && IsSurrogate(text[i + 1], kLowSurrogate)) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is 0x1F600.
            c = kFirstPaired + ((c - kHighSurrogate) << 10) + (text[++i] - kLowSurrogate);
        }
        // U+DC80 to U+DCFF stand for raw bytes, and the cast keeps the low eight bits: 0xDCE9
        // becomes 0xE9.
        if (c < 0x80 || (c >= kLowSurrogate + 0x80 && c <= kLowSurrogate + 0xFF)) {
            result += static_cast<char>(c);
            continue;
        }
        int following = c < 0x800 ? 1 : c < kFirstPaired ? 2 : 3;
        // The shift leaves the length marker in the low byte: for U+20AC two bytes follow, so this
        // is 0xE0 | 2, and 0x82 and 0xAC come next.
        result += static_cast<char>(0xFF80 >> following | c >> 6 * following);
        while (following--) result += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        char32_t c = 0;
        const size_t length = DecodeSequence(text, c);
        if (length == 0) {
            const BYTE byte = text[0];
            result += static_cast<char16_t>(byte < 0x80 ? byte : kLowSurrogate + byte);
        } else if (c < kFirstPaired) {
            result += static_cast<char16_t>(c);
        } else {
            result += static_cast<char16_t>(kHighSurrogate + ((c - kFirstPaired) >> 10));
            result += static_cast<char16_t>(kLowSurrogate + (c & 0x3FF));
        }
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return result;
}

}  // namespace quorvel::platform

DWORD CharUpperBuffW(LPWSTR text, DWORD length) {
    if (!text) return 0;
    std::transform(text, text + length, text, quorvel::platform::ToUpper);
    return length;
}
