// The parsers differ in what they let through and in how they say so. These checks are the same for all of them.
// Each throws an XmlError with line and column.
#pragma once

#include <string_view>
#include <vector>

namespace quorvel::host {

constexpr bool IsXmlCharacter(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// How deep the elements of a document may nest, the root at depth 1. The Windows parser stops one level further, and
// the others never do, so every road is held to this. The deepest objects that a save writes need far fewer.
inline constexpr std::size_t kMaxElementDepth = 256;

// What comes before the root element: the encoding must be UTF-8, and there must be no DOCTYPE.
void CheckProlog(std::string_view xml);

// The prolog, and all the rest. Returns the references to a carriage return in element text, which a parser may lose.
std::vector<std::string_view> CheckWellFormed(std::string_view xml);

}  // namespace quorvel::host
