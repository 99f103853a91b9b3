#include "framework/utf8.h"

#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPairedCharacter = 0x10000;

// Copies a block of bytes as characters, and returns their bits gathered in a word. A fixed size lets the compiler do
// it in a few steps.
template <std::size_t N>
std::uint64_t WidenBlock(const char* bytes, OLECHAR* out) {
    unsigned char in[N];
    OLECHAR wide[N];
    std::memcpy(in, bytes, N);
    for (std::size_t i = 0; i < N; ++i) wide[i] = in[i];
    std::memcpy(out, wide, sizeof wide);
    std::uint64_t words[(N + 7) / 8] = {};
    std::memcpy(words, in, N);
    std::uint64_t bits = 0;
    for (const std::uint64_t word : words) bits |= word;
    return bits;
}

// Writes a character for each byte, and says whether they were all ASCII, which makes that right. The last block
// overlaps the one before it rather than leave a few bytes for one at a time.
bool WidenAscii(std::string_view bytes, OLECHAR* out) {
    const char* const in = bytes.data();
    const std::size_t size = bytes.size();
    std::uint64_t bits = 0;
    if (size >= 16) {
        for (std::size_t done = 0; done + 16 < size; done += 16) bits |= WidenBlock<16>(in + done, out + done);
        bits |= WidenBlock<16>(in + size - 16, out + size - 16);
    } else if (size >= 8) {
        bits = WidenBlock<8>(in, out) | WidenBlock<8>(in + size - 8, out + size - 8);
    } else if (size >= 4) {
        bits = WidenBlock<4>(in, out) | WidenBlock<4>(in + size - 4, out + size - 4);
    } else {
        for (std::size_t i = 0; i < size; ++i) bits |= WidenBlock<1>(in + i, out + i);
    }
    return (bits & 0x8080808080808080) == 0;
}

char32_t TakeOrReplace(std::string_view& bytes) {
    const char32_t character = TakeCharacter(bytes);
    return character == kNotACharacter ? kReplacement : character;
}

// Writes the characters of any bytes, and returns their end.
OLECHAR* Widen(std::string_view bytes, OLECHAR* next) {
    while (!bytes.empty()) {
        char32_t character = TakeOrReplace(bytes);
        if (character >= kFirstPairedCharacter) {
            *next++ = static_cast<OLECHAR>(0xD800 | (character - kFirstPairedCharacter) >> 10);
            character = 0xDC00 | (character & 0x3FF);
        }
        *next++ = static_cast<OLECHAR>(character);
    }
    return next;
}

// How many characters Widen writes.
std::size_t WidenedLength(std::string_view bytes) {
    std::size_t length = 0;
    while (!bytes.empty()) length += TakeOrReplace(bytes) >= kFirstPairedCharacter ? 2 : 1;
    return length;
}

// The same the other way. Neither loop stops early, which keeps it quick for the usual short text.
bool NarrowAscii(TextView text, char* out) {
    unsigned bits = 0;
    for (const OLECHAR unit : text) {
        bits |= unit;
        *out++ = static_cast<char>(unit);
    }
    return bits < 0x80;
}

}  // namespace

char32_t TakeCharacter(std::string_view& bytes) {
    const unsigned char lead = bytes.front();
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || bytes.size() < following) return kNotACharacter;
    char32_t character = lead & (0x3F >> following);
    for (const char byte : bytes.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kNotACharacter;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t kLeast[] = {0x80, 0x800, kFirstPairedCharacter};
    if (character < kLeast[following - 1] || character > 0x10FFFF) return kNotACharacter;
    bytes.remove_prefix(following);
    return character;
}

char32_t TakeCharacter(TextView& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if ((first & 0xFC00) != 0xD800 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return first;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstPairedCharacter + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

char* EncodeUtf8(char32_t character, char* out) {
    int following = (character >= 0x80) + (character >= 0x800) + (character >= kFirstPairedCharacter);
    constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    *out++ = static_cast<char>(kLead[following] | character >> 6 * following);
    while (following--) *out++ = static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    return out;
}

void AppendUtf8(std::string& out, TextView text) {
    const std::size_t start = out.size();
    out.resize(start + text.size());
    if (NarrowAscii(text, out.data() + start)) return;
    out.resize(start);
    while (!text.empty()) {
        char bytes[4];
        out.append(bytes, EncodeUtf8(TakeCharacter(text), bytes) - bytes);
    }
}

std::string ToUtf8(TextView text) {
    std::string bytes;
    AppendUtf8(bytes, text);
    return bytes;
}

void AppendFromUtf8(Text& out, std::string_view bytes) {
    const std::size_t start = out.size();
    out.resize(start + bytes.size());
    if (WidenAscii(bytes, out.data() + start)) return;
    out.resize(Widen(bytes, out.data() + start) - out.data());
}

Text FromUtf8(std::string_view bytes) {
    Text text;
    AppendFromUtf8(text, bytes);
    return text;
}

Bstr BstrFromUtf8(std::string_view bytes) {
    Bstr text = Bstr::OfLength(bytes.size());
    if (WidenAscii(bytes, text.get())) return text;
    text = Bstr::OfLength(WidenedLength(bytes));
    Widen(bytes, text.get());
    return text;
}

}  // namespace quorvel
