/*
 * Turns a DECIMAL into text and back, and rounds off scales past 28. The magnitude is copied into
 * an array of three words, divided or multiplied by ten digit by digit, and stored back when
 * parsing or rounding. Sign and scale stay outside that arithmetic. A value with too large a scale
 * must go through RoundToMostDecimals before DecimalToText, which refuses it.
 */
#include "xml/decimal_text.h"

#include <array>
#include <cstdint>

#include "framework/com_error.h"

namespace quorvel::xml {
namespace {

constexpr int kMostDecimals = 28;

// The 96 bits of a decimal's magnitude, the most significant word first. 32-bit targets have no 128-bit integer.
using Magnitude = std::array<std::uint32_t, 3>;

Magnitude MagnitudeOf(const DECIMAL& value) { return {value.Hi32, value.Mid32, value.Lo32}; }

void SetMagnitude(DECIMAL& value, const Magnitude& magnitude) {
    value.Hi32 = magnitude[0];
    value.Mid32 = magnitude[1];
    value.Lo32 = magnitude[2];
}

// Returns the remainder.
unsigned DivideByTen(Magnitude& magnitude) {
    std::uint64_t rest = 0;
    for (std::uint32_t& word : magnitude) {
        // The remainder so far is at most 9 and becomes the high half of the next step, so each
        // quotient fits in 32 bits. The words 0, 1, 0 give 0, 0, 429496729 and remainder 6.
        const std::uint64_t part = rest << 32 | word;
        word = static_cast<std::uint32_t>(part / 10);
        rest = part % 10;
    }
    return static_cast<unsigned>(rest);
}

// False when the result would need more than 96 bits.
bool AppendDigit(Magnitude& magnitude, unsigned digit) {
    std::uint64_t carry = digit;
    for (auto word = magnitude.rbegin(); word != magnitude.rend(); ++word) {
        // The largest value, (2^32 - 1) * 10 + 9, fits in 64 bits and carries 9 into the next
        // word.
        const std::uint64_t part = std::uint64_t{*word} * 10 + carry;
        *word = static_cast<std::uint32_t>(part);
        carry = part >> 32;
    }
    // On overflow the words have already been overwritten, so the caller must discard the
    // magnitude.
    return carry == 0;
}

// Never called on the largest magnitude.
void Increment(Magnitude& magnitude) {
    for (auto word = magnitude.rbegin(); word != magnitude.rend(); ++word) {
        // A word that wraps to 0 carries into the next higher one; any other result ends the
        // carry.
        if (++*word != 0) return;
    }
}

}  // namespace

Bstr DecimalToText(const DECIMAL& value) {
    if (value.scale > kMostDecimals || (value.sign & ~DECIMAL_NEG)) Fail(E_INVALIDARG);
    Magnitude magnitude = MagnitudeOf(value);
    // Enough for a sign, 29 digits and a point, or a sign, "0." and 28 digits.
    std::array<OLECHAR, 31> text;
    auto start = text.end();
    // Digits are written from the right, and at least scale + 1 of them, so small values get their
    // zeros: magnitude 5 with scale 2 writes 5, 0, the point and 0, which reads 0.05.
    for (int place = 0; place <= value.scale || magnitude != Magnitude{}; ++place) {
        if (place == value.scale && place > 0) *--start = '.';
        *--start = static_cast<OLECHAR>('0' + DivideByTen(magnitude));
    }
    if (value.sign) *--start = '-';
    return Bstr(TextView(start, text.end()));
}

std::optional<DECIMAL> PlainTextToDecimal(TextView text) {
    DECIMAL value{};
    if (text.starts_with('-')) {
        value.sign = DECIMAL_NEG;
        text.remove_prefix(1);
    }
    Magnitude magnitude{};
    bool anyDigit = false, afterPoint = false;
    int scale = 0;
    for (const OLECHAR character : text) {
        if (character == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        // A second point also ends here, since it is not a digit.
        if (character < '0' || character > '9' || !AppendDigit(magnitude, character - '0')) return std::nullopt;
        if (afterPoint && ++scale > kMostDecimals) return std::nullopt;
        anyDigit = true;
    }
    // Refuses an empty text, a lone minus and a lone point. Both "5." and ".5" pass.
    if (!anyDigit) return std::nullopt;
    value.scale = static_cast<BYTE>(scale);
    SetMagnitude(value, magnitude);
    return value;
}

void RoundToMostDecimals(DECIMAL& value) {
    if (value.scale <= kMostDecimals) return;
    Magnitude magnitude = MagnitudeOf(value);
    unsigned lastDropped = 0;
    bool droppedBelowIt = false;
    for (; value.scale > kMostDecimals; --value.scale) {
        droppedBelowIt |= lastDropped != 0;
        lastDropped = DivideByTen(magnitude);
    }
    // With scale 30, two digits go: 1250 becomes 12, 1350 becomes 14, and 1251 becomes 13 because
    // of the 1 below the 5. The division by ten leaves Increment room.
    if (lastDropped > 5 || (lastDropped == 5 && (droppedBelowIt || magnitude[2] % 2 == 1))) Increment(magnitude);
    SetMagnitude(value, magnitude);
}

}  // namespace quorvel::xml
