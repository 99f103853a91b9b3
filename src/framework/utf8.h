// Conversion between wide text and UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "framework/bstr.h"

namespace quorvel {

// Nothing is lost on the way there and back: a lone surrogate takes three bytes, like its neighbours in the table.
void AppendUtf8(std::string& out, TextView text);
std::string ToUtf8(TextView text);

// Bytes that are not UTF-8 become U+FFFD.
void AppendFromUtf8(Text& out, std::string_view bytes);
Text FromUtf8(std::string_view bytes);
Bstr BstrFromUtf8(std::string_view bytes);

inline constexpr char32_t kNotACharacter = 0xFFFFFFFF;

// Takes the first character off text that is not empty. A bad UTF-8 sequence loses one byte and is kNotACharacter.
char32_t TakeCharacter(std::string_view& bytes);
char32_t TakeCharacter(TextView& text);

// Writes up to four bytes and returns their end.
char* EncodeUtf8(char32_t character, char* out);

}  // namespace quorvel
