#include "xml/password_scrambler.h"

#include <iterator>
#include <optional>

#include "build_settings.h"
#include "framework/com_error.h"
#include "framework/utf8.h"

namespace quorvel::xml {
namespace {

constexpr OLECHAR kMarker = 'z';

// The alphabet is '?' to '~', which has none of XML's markup characters.
constexpr OLECHAR kFirstLetter = '?';
constexpr OLECHAR kLastLetter = kFirstLetter + 63;

// Three bytes are a group, written as four letters. The first group holds the number of bytes that follow.
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupLetters = 4;
constexpr std::size_t kMaxBytes = 0xFFFFFF;

// Its own inverse.
std::string Scramble(std::string bytes) {
    constexpr std::size_t kTableSize = std::size(settings::kScrambleTable);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] ^= static_cast<char>(settings::kScrambleTable[i % kTableSize] + i / kTableSize);
    }
    return bytes;
}

void AppendGroup(Text& out, std::uint32_t group) {
    for (const int shift : {18, 12, 6, 0}) out.push_back(static_cast<OLECHAR>(kFirstLetter + (group >> shift & 63)));
}

std::uint32_t GroupAt(TextView letters, std::size_t position) {
    std::uint32_t group = 0;
    for (const OLECHAR letter : letters.substr(position, kGroupLetters)) group = group << 6 | (letter - kFirstLetter);
    return group;
}

std::optional<std::string> Decode(TextView letters) {
    const auto isLetter = [](OLECHAR letter) { return letter >= kFirstLetter && letter <= kLastLetter; };
    if (letters.size() < kGroupLetters || !std::ranges::all_of(letters, isLetter)) return std::nullopt;
    const std::size_t count = GroupAt(letters, 0);
    if (letters.size() != ((count + kGroupBytes - 1) / kGroupBytes + 1) * kGroupLetters) return std::nullopt;

    std::string bytes;
    for (std::size_t position = kGroupLetters; position < letters.size(); position += kGroupLetters) {
        const std::uint32_t group = GroupAt(letters, position);
        for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<char>(group >> shift));
    }
    bytes.resize(count);
    return bytes;
}

}  // namespace

Bstr EncryptPasswordString(TextView password) {
    if (password.empty()) return Bstr(OLESTR(""));
    const std::string bytes = Scramble(ToUtf8(password));
    if (bytes.size() > kMaxBytes) Fail(E_INVALIDARG);

    Text letters(1, kMarker);
    AppendGroup(letters, static_cast<std::uint32_t>(bytes.size()));
    for (std::size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        std::uint32_t group = 0;
        for (std::size_t i = start; i < start + kGroupBytes; ++i) {
            group = group << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
        }
        AppendGroup(letters, group);
    }
    return Bstr(letters);
}

Bstr DecryptPasswordString(TextView scrambled) {
    std::optional<std::string> bytes;
    if (scrambled.starts_with(kMarker)) bytes = Decode(scrambled.substr(1));
    if (!bytes) bytes = Decode(scrambled);
    if (!bytes) bytes.emplace(scrambled.begin(), scrambled.end());
    return BstrFromUtf8(Scramble(std::move(*bytes)));
}

}  // namespace quorvel::xml
