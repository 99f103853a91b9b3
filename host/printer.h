#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text.h"

namespace quorvel::host {

// Prints a UTF-8 document from wide text (OLECHAR) or from UTF-8 (char), so that a parser gives the same text back.
// A character that XML cannot hold throws.
template <class Char>
class Printer {
public:
    using View = std::basic_string_view<Char>;

    explicit Printer(bool indent);

    void StartElement(View name);
    void Attribute(View name, View value);
    void Characters(View text);
    void EndElement(View name);

    std::string Finish();

private:
    enum class Last { kStartTag, kText, kEndTag };

    char* Reserve(std::size_t bytes);
    void StartBlock(std::size_t bytes);
    void Append(std::string_view markup);
    void AppendEscaped(View text, bool inAttribute = false);
    void BreakLine();

    // Blocks are not cleared when they are made: each byte is written before it is read.
    struct FullBlock {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };

    // The document is joined once, at the end: a string that grew would copy all of it again and again.
    std::vector<FullBlock> fullBlocks_;
    std::unique_ptr<char[]> buffer_;  // the last block, of capacity_ bytes, used up to size_
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::size_t depth_ = 0;
    Last last_ = Last::kEndTag;
    bool indent_;
};

}  // namespace quorvel::host
