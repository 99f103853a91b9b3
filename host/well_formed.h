// The parsers differ in what they let through and in how they say so. These checks are the same for all of them.
// Each throws an XmlError with line and column.
#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::host {

constexpr bool IsXmlCharacter(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

constexpr bool IsNameStart(char32_t c) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {':', ':'},       {'A', 'Z'},       {'_', '_'},       {'a', 'z'},        {0xC0, 0xD6},     {0xD8, 0xF6},
        {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D},  {0x2070, 0x218F}, {0x2C00, 0x2FEF},
        {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
    return std::ranges::any_of(kRanges, [c](auto range) { return c >= range.first && c <= range.second; });
}

constexpr bool IsNameCharacter(char32_t c) {
    return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
}

// How deep the elements of a document may nest, the root at depth 1. The Windows parser stops one level further, and
// the others never do, so every road is held to this. The deepest objects that a save writes need far fewer.
inline constexpr std::size_t kMaxElementDepth = 256;

// What comes before the root element: the encoding must be UTF-8, and there must be no DOCTYPE.
void CheckProlog(std::string_view xml);

// The prolog, and all the rest. Returns the references to a carriage return in element text, which a parser may lose.
std::vector<std::string_view> CheckWellFormed(std::string_view xml);

}  // namespace quorvel::host
