/*
 * Writes XML markup into a chain of byte blocks that Finish joins into one string. A start tag
 * stays open, without its '>', until the next call: last_ tells that call whether to close it with
 * '>' or, for an empty element, with '/>'. So Attribute belongs directly after StartElement or
 * another Attribute, and each StartElement needs its EndElement with the same name. Names, values
 * and text all pass through AppendEscaped, which copies plain runs and treats the other characters
 * one by one.
 */
#include "host/printer.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "framework/utf8.h"
#include "host/errors.h"
#include "host/well_formed.h"

namespace quorvel::host {
namespace {

// Deeper elements are indented no further, which keeps the output linear.
constexpr std::size_t kMaxIndentLevels = 64;

// Six bytes, which also covers the four that the longest UTF-8 character takes.
constexpr std::size_t kLongestEscape = sizeof "&quot;" - 1;

// A parser reads a raw carriage return as a line feed, and any blank in an attribute as a space.
constexpr std::string_view EscapeOf(char32_t character, bool inAttribute) {
    switch (character) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        case '\r':
            return "&#13;";
        case '"':
            return inAttribute ? "&quot;" : "";
        case '\n':
            return inAttribute ? "&#10;" : "";
        case '\t':
            return inAttribute ? "&#9;" : "";
        default:
            return "";
    }
}

// ASCII that is printed as it is. A row for every byte spares UTF-8 the check of the bound.
constexpr auto kIsPlain = [] {
    // Control characters stay false, as the loop starts at the space, and so does '"', though only
    // an attribute escapes it.
    std::array<bool, 0x100> plain{};
    for (char32_t c = ' '; c < 0x80; ++c) plain[c] = EscapeOf(c, true).empty();
    return plain;
}();

constexpr std::uint64_t kEachByte = 0x0101010101010101;

// Exact for a bound of at most 0x80.
constexpr bool HasByteBelow(std::uint64_t word, unsigned bound) {
    // A byte under the bound borrows and gets its high bit set: 0x1F - 0x20 gives 0xFF. The ~word
    // drops bytes that had that bit before. A borrow can spoil only bytes above one that is really
    // below the bound, so the yes or no stays right.
    return (word - kEachByte * bound) & ~word & kEachByte * 0x80;
}

constexpr bool HasByte(std::uint64_t word, char byte) {
    // The XOR turns a matching byte, and no other, into zero.
    return HasByteBelow(word ^ kEachByte * static_cast<unsigned char>(byte), 1);
}

// Whether eight bytes are all plain, as the table has it, tested at once: most text has no mark to escape.
constexpr bool IsPlainWord(std::uint64_t word) {
    return !(word & kEachByte * 0x80) && !HasByteBelow(word, ' ') && !HasByte(word, '<') && !HasByte(word, '>') &&
           !HasByte(word, '&') && !HasByte(word, '"');
}

static_assert([] {
    for (unsigned byte = 0; byte < kIsPlain.size(); ++byte) {
        if (IsPlainWord(kEachByte * byte) != kIsPlain[byte]) return false;
    }
    return true;
}());

}  // namespace

template <class Char>
Printer<Char>::Printer(bool indent) : indent_(indent) {
    Append(R"(<?xml version="1.0" encoding="UTF-8"?>)");
}

template <class Char>
void Printer<Char>::StartElement(View name) {
    if (last_ == Last::kStartTag) Append(">");
    // After text, a line break would become part of the element's content.
    if (indent_ && last_ != Last::kText) BreakLine();
    Append("<");
    AppendEscaped(name);
    last_ = Last::kStartTag;
    ++depth_;
}

template <class Char>
void Printer<Char>::Attribute(View name, View value) {
    Append(" ");
    AppendEscaped(name);
    Append("=\"");
    AppendEscaped(value, true);
    Append("\"");
}

template <class Char>
void Printer<Char>::Characters(View text) {
    // Empty text must not touch last_, or an element without content would lose its short form.
    if (text.empty()) return;
    if (last_ == Last::kStartTag) Append(">");
    AppendEscaped(text);
    last_ = Last::kText;
}

template <class Char>
void Printer<Char>::EndElement(View name) {
    // Lowered first, so that an end tag on its own line is indented like its start tag.
    --depth_;
    if (last_ == Last::kStartTag) {
        Append("/>");
    } else {
        if (indent_ && last_ == Last::kEndTag) BreakLine();
        Append("</");
        AppendEscaped(name);
        Append(">");
    }
    last_ = Last::kEndTag;
}

template <class Char>
std::string Printer<Char>::Finish() {
    if (indent_) BreakLine();
    std::size_t total = size_;
    for (const FullBlock& block : fullBlocks_) total += block.size;
    std::string document;
    document.reserve(total);
    for (const FullBlock& block : fullBlocks_) document.append(block.bytes.get(), block.size);
    document.append(buffer_.get(), size_);
    return document;
}

template <class Char>
inline char* Printer<Char>::Reserve(std::size_t bytes) {
    if (capacity_ - size_ < bytes) StartBlock(bytes);
    return buffer_.get() + size_;
}

// With room to spare, since a long text asks for all of its rest again after each escape.
template <class Char>
void Printer<Char>::StartBlock(std::size_t bytes) {
    constexpr std::size_t kBlockSize = 16 * 1024;
    // A request for 20,000 bytes gets 30,000. Each quote escaped in an attribute eats five bytes
    // of the spare, so 2,000 of them fit before the rest needs a new block.
    const std::size_t capacity = std::max(kBlockSize, bytes + bytes / 2);
    auto block = std::make_unique_for_overwrite<char[]>(capacity);
    if (buffer_) fullBlocks_.push_back({std::move(buffer_), std::exchange(size_, 0)});
    buffer_ = std::move(block);
    capacity_ = capacity;
}

template <class Char>
inline void Printer<Char>::Append(std::string_view markup) {
    markup.copy(Reserve(markup.size()), markup.size());
    size_ += markup.size();
}

template <class Char>
void Printer<Char>::AppendEscaped(View text, bool inAttribute) {
    while (true) {
        // Enough for one pass: a byte for each plain unit, then one escape or encoded character.
        // The text 'a<b' takes two passes, the first for 'a<'.
        char* const out = Reserve(text.size() + kLongestEscape);
        std::size_t count = 0;
        if constexpr (sizeof(Char) == 1) {
            std::uint64_t word = 0;
            for (; text.size() - count >= sizeof word; count += sizeof word) {
                std::memcpy(&word, text.data() + count, sizeof word);
                if (!IsPlainWord(word)) break;
                std::memcpy(out + count, &word, sizeof word);
            }
        }
        for (; count < text.size(); ++count) {
            const auto unit = static_cast<std::make_unsigned_t<Char>>(text[count]);
            if (unit >= kIsPlain.size() || !kIsPlain[unit]) break;
            out[count] = static_cast<char>(unit);
        }
        size_ += count;
        if (count == text.size()) return;

        View rest = text.substr(count);
        const char32_t character = TakeCharacter(rest);
        text = rest;
        if (!IsXmlCharacter(character)) Fail(kUnwritableCharacter);
        const std::string_view escape = EscapeOf(character, inAttribute);
        // Line feeds and quotes in element text come here too, with no escape, and are written as
        // they are.
        char* const end =
            escape.empty() ? EncodeUtf8(character, out + count) : std::ranges::copy(escape, out + count).out;
        size_ = end - buffer_.get();
    }
}

template <class Char>
void Printer<Char>::BreakLine() {
    Append("\n");
    for (std::size_t level = 0; level < std::min(depth_, kMaxIndentLevels); ++level) Append("  ");
}

template class Printer<char>;
template class Printer<OLECHAR>;

}  // namespace quorvel::host
