#include "platform/support/neutral_string.h"

#include <algorithm>
#include <charconv>

namespace quorvel::NeutralString {
namespace {

bool IsBlank(WCHAR character) { return character == ' ' || (character >= '\t' && character <= '\r'); }

template <class Number>
bool Parse(SWCharView text, Number& result) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);

    const std::string ascii(text.begin(), text.end());
    // Narrowing must not have made a digit, and "inf" and "nan" are not decimal text.
    if (!std::equal(text.begin(), text.end(), ascii.begin())) return false;
    if (ascii.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;

    Number number{};
    const char* end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, number);
    if (error != std::errc() || stop != end) return false;
    result = number;
    return true;
}

}  // namespace

bool ToNumber(SWCharView text, LONG& result) { return Parse(text, result); }
bool ToNumber(SWCharView text, double& result) { return Parse(text, result); }

}  // namespace quorvel::NeutralString
