// Decimal values as text with every digit of their scale, so that 1.50 is written "1.50" and reads back as 1.50.
// The platform's conversion drops trailing zeros, and with them the scale.
#pragma once

#include <optional>

#include "framework/bstr.h"

namespace quorvel::xml {

// A negative zero keeps its sign. A scale past 28 or a stray sign bit throws E_INVALIDARG.
Bstr DecimalToText(const DECIMAL& value);

// Nothing unless the text is a minus or none, digits, and a point with at most 28 digits after it, and fits in
// 96 bits.
std::optional<DECIMAL> PlainTextToDecimal(TextView text);

// Some platforms read more than 28 decimals into a value that no conversion accepts. This rounds them off, a half to
// even.
void RoundToMostDecimals(DECIMAL& value);

}  // namespace quorvel::xml
