#include "automation/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "system/text.h"

namespace quorvel::platform {
namespace {

// Ten to the 38th is the largest power of ten that fits in 128 bits.
constexpr auto kPowersOfTen = [] {
    std::array<Magnitude, 39> powers = {1};
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr int kLargestPower = kPowersOfTen.size() - 1;

// Far outside the range of every type, and far inside that of an int.
constexpr std::int64_t kExponentLimit = 100000;

// Writes the digits backwards from `end` and returns where they start.
char* WriteDigits(Magnitude magnitude, char* end) {
    // Only the digits above the 64-bit range need 128-bit division. The second loop runs at least
    // once, so zero is written as "0".
    for (; magnitude > UINT64_MAX; magnitude /= 10) *--end = static_cast<char>('0' + magnitude % 10);
    auto rest = static_cast<std::uint64_t>(magnitude);
    do {
        *--end = static_cast<char>('0' + rest % 10);
    } while (rest /= 10);
    return end;
}

bool TakeBitPattern(std::u16string_view& text, Number& number) {
    // Without a letter the base is 0, so no digit is taken and the result is false.
    const unsigned base = Take(text, u'H') || Take(text, u'h') ? 16 : Take(text, u'O') || Take(text, u'o') ? 8 : 0;
    const size_t length = text.size();
    for (; !text.empty() && HexDigitValue(text[0]) < base; text.remove_prefix(1)) {
        // Once past 64 bits the magnitude stops growing, so it stays too large instead of wrapping
        // round to a small value. The remaining digits are still consumed.
        if (number.magnitude <= UINT64_MAX) number.magnitude = number.magnitude * base + HexDigitValue(text[0]);
    }
    number.bitPattern = true;
    return text.size() < length;
}

bool TakeExponent(std::u16string_view& text, std::int64_t& exponent) {
    if (!Take(text, u'E') && !Take(text, u'e')) return true;
    const bool negative = !Take(text, u'+') && Take(text, u'-');
    const size_t length = text.size();
    std::int64_t value = 0;
    for (; !text.empty() && IsDigit(text[0]); text.remove_prefix(1)) {
        // The cap keeps the next multiplication by ten within 64 bits however many digits follow.
        value = std::min<std::int64_t>(value * 10 + (text[0] - u'0'), UINT32_MAX);
    }
    exponent += negative ? -value : value;
    // An E without digits after it is an error, while a missing E is not.
    return text.size() < length;
}

bool TakeDecimal(std::u16string_view& text, Number& number) {
    bool anyDigit = false, afterPoint = false, inexact = false;
    std::int64_t exponent = 0;
    for (; !text.empty(); text.remove_prefix(1)) {
        const char16_t c = text[0];
        if (IsDigit(c)) {
            anyDigit = true;
            if (afterPoint) --exponent;
            // Stops at 37 digits, which leaves room for the extra digit below. A dropped digit
            // raises the exponent instead, which after the point cancels the decrement above.
            if (number.magnitude < kPowersOfTen[kLargestPower - 2]) {
                number.magnitude = number.magnitude * 10 + (c - u'0');
            } else {
                ++exponent;
                inexact |= c != u'0';
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c != u',' || !anyDigit) {
            break;
        }
    }
    if (inexact) {
        // One more digit stands for those dropped, so that a near half is not rounded as an exact one.
        number.magnitude = number.magnitude * 10 + 1;
        --exponent;
    }
    if (!anyDigit || !TakeExponent(text, exponent)) return false;
    number.exponent = static_cast<int>(std::clamp(exponent, -kExponentLimit, kExponentLimit));
    // Removes trailing decimal zeros: 12.50 arrives as 1250 with exponent -2 and leaves as 125
    // with -1. A zero jumps straight to exponent 0, as it would otherwise be divided once for each
    // step of the exponent.
    for (; number.exponent < 0 && number.magnitude % 10 == 0; ++number.exponent) {
        if (number.magnitude == 0) number.exponent = -1;
        number.magnitude /= 10;
    }
    return true;
}

// What may stand around the digits, each at most once.
struct Affixes {
    char16_t sign = 0;
    bool currency = false;

    // Called before and after the digits on the same object, so a sign or currency mark already
    // seen is not taken again. It stays in the text and makes ParseNumber fail.
    void TakeFrom(std::u16string_view& text, std::u16string_view signs) {
        for (; !text.empty(); text.remove_prefix(1)) {
            const char16_t c = text[0];
            if (IsDigit(c)) return;
            if (!sign && signs.find(c) != signs.npos) {
                sign = c;
            } else if (!currency && c == u'\u00A3') {
                currency = true;
            } else if (!IsBlank(c)) {
                return;
            }
        }
    }
};

}  // namespace

std::optional<Magnitude> Round(const Number& number, int decimals) {
    const int shift = number.exponent + decimals;
    if (shift == 0 || number.magnitude == 0) return number.magnitude;
    if (shift > 0) {
        // Keeps the product below ten to the 38th, so the multiplication cannot overflow.
        if (shift > kLargestPower || number.magnitude >= kPowersOfTen[kLargestPower - shift]) return std::nullopt;
        return number.magnitude * kPowersOfTen[shift];
    }
    // A 128-bit magnitude is less than half of ten to the 39th, so it rounds to 0.
    if (-shift > kLargestPower) return 0;
    const Magnitude unit = kPowersOfTen[-shift], whole = number.magnitude / unit, rest = number.magnitude % unit;
    // To two decimals, 12.345 has whole 1234 and rest 5, an exact half, and stays at 1234 because
    // that is even. 12.355 goes up from 1235 to 1236.
    return whole + (rest > unit / 2 || (rest == unit / 2 && whole % 2 == 1));
}

double ToDouble(const Number& number) {
    TextBuffer buffer;
    // Leaves room for the 39 digits of the largest magnitude. They are written backwards from here
    // and the exponent forwards, so 12.5 reads "125e-1".
    char* const mark = buffer.data() + kPowersOfTen.size();
    *mark = 'e';
    const char* end = std::to_chars(mark + 1, buffer.data() + buffer.size(), number.exponent).ptr;
    double value = 0;
    // A result out of range leaves `value` at 0, which is right for one too small. Only a positive
    // exponent can make it too large.
    if (std::from_chars(WriteDigits(number.magnitude, mark), end, value).ec != std::errc() && number.exponent > 0) {
        value = HUGE_VAL;
    }
    return number.negative ? -value : value;
}

Number ToNumber(double value, int digits) {
    TextBuffer buffer;
    const std::string_view text = FormatDouble(value, digits, buffer);
    std::array<char16_t, buffer.size()> wide;
    std::ranges::copy(text, wide.begin());
    return ParseNumber({wide.data(), text.size()}).value_or(Number{});
}

std::optional<Number> ParseNumber(std::u16string_view text) {
    Number number;
    Affixes affixes;
    affixes.TakeFrom(text, u"+-(");
    if (!(Take(text, u'&') ? TakeBitPattern(text, number) : TakeDecimal(text, number))) return std::nullopt;
    affixes.TakeFrom(text, u"+-");
    // An opening bracket fills the place of the sign, so "(5-)" fails here. Blanks or a pound sign
    // may still follow the closing one.
    if (affixes.sign == u'(' && !Take(text, u')')) return std::nullopt;
    affixes.TakeFrom(text, u"");
    if (!text.empty()) return std::nullopt;
    number.negative = affixes.sign == u'-' || affixes.sign == u'(';
    return number;
}

std::string_view FormatNumber(const Number& number, TextBuffer& buffer) {
    // The spare byte is for the digits that move right to make way for the point.
    char* end = buffer.data() + buffer.size() - 1;
    char* start = WriteDigits(number.magnitude, end);
    if (number.exponent < 0) {
        // For 5 with exponent -2 the digits are first padded to "005", and the point then makes
        // "0.05".
        char* const point = end + number.exponent;
        while (start >= point) *--start = '0';
        std::copy_backward(point, end, end + 1);
        *point = '.';
        while (*end == '0') --end;
        // The loop above stops at the last digit to keep, or at the point itself, which is then
        // dropped: "1.000" becomes "1".
        if (end != point) ++end;
    }
    if (number.negative && number.magnitude != 0) *--start = '-';
    return {start, end};
}

std::string_view FormatDouble(double value, int digits, TextBuffer& buffer) {
    // Also catches negative zero, which would otherwise be written with a minus.
    if (value == 0) return "0";
    if (std::isnan(value)) return "1.#QNAN";
    if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";
    char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits).ptr;
    std::replace(buffer.data(), end, 'e', 'E');
    return {buffer.data(), end};
}

}  // namespace quorvel::platform
