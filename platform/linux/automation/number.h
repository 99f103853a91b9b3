#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quorvel::platform {

using Magnitude = __uint128_t;

// A decimal number, magnitude times ten to the exponent. It holds every integer, currency and decimal value exactly.
struct Number {
    bool negative = false;
    Magnitude magnitude = 0;
    int exponent = 0;
    bool bitPattern = false;  // Written with &H or &O, so it may set the sign bit of a signed integer.
};

// Room for the text of any number or date.
using TextBuffer = std::array<char, 64>;

// The magnitude in units of ten to the minus `decimals`, a half rounded to even; nothing when that is too large.
std::optional<Magnitude> Round(const Number& number, int decimals);

// The nearest double; infinite when out of range.
double ToDouble(const Number& number);

// A finite double, rounded to so many significant digits.
Number ToNumber(double value, int digits);

// Accepts blanks around the number, a sign before or after it or brackets for a negative one, a pound sign, commas
// between digits, an exponent, and &H or &O for hexadecimal or octal.
std::optional<Number> ParseNumber(std::u16string_view text);

// Without an exponent or trailing decimal zeros. The number's own exponent is from -28 to 0.
std::string_view FormatNumber(const Number& number, TextBuffer& buffer);
std::string_view FormatDouble(double value, int digits, TextBuffer& buffer);

}  // namespace quorvel::platform
