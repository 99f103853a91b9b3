/*
 * Checks a document in one pass from left to right and builds no tree. A Scanner holds the unread
 * part in rest_; its methods take what they accept off the front, and Refuse throws with the line
 * and column where rest_ then starts. Prolog has to run before Body, which expects the root's '<'
 * next. Body keeps the names of the open elements in open_ and is done with the root when that is
 * empty. The names are views into the document, so its bytes must stay in place.
 */
#include "host/well_formed.h"

#include <array>
#include <charconv>
#include <vector>

#include "framework/utf8.h"
#include "host/errors.h"

namespace quorvel::host {
namespace {

// Sets of ASCII characters, for skipping a run of them quickly.
using ByteSet = std::array<bool, 256>;

template <class Predicate>
constexpr ByteSet AsciiWhere(Predicate holds) {
    ByteSet set{};
    // Bytes from 0x80 on are in no set, so a skipped run stops there and the character can be
    // decoded whole.
    for (char32_t c = 0; c < 0x80; ++c) set[c] = holds(c);
    return set;
}

constexpr ByteSet kNameStarts = AsciiWhere(IsNameStart);
constexpr ByteSet kNameCharacters = AsciiWhere(IsNameCharacter);
constexpr ByteSet kBlanks = AsciiWhere([](char32_t c) { return c <= ' ' && IsXmlCharacter(c); });
// Left out are ']', so that ']]>' is noticed, and both quotes, as either may end an attribute's
// value.
constexpr ByteSet kPlainText = AsciiWhere(
    [](char32_t c) { return IsXmlCharacter(c) && c != '<' && c != '&' && c != ']' && c != '"' && c != '\''; });

// The first byte from `next` on that is not in the set. Four at a time, while there are so many, saves most of the
// tests for the end.
const char* FirstOutside(const ByteSet& set, const char* next, const char* end) {
    const auto in = [&set](char byte) { return set[static_cast<unsigned char>(byte)]; };
    for (; end - next >= 4; next += 4) {
        if (!in(next[0])) return next;
        if (!in(next[1])) return next + 1;
        if (!in(next[2])) return next + 2;
        if (!in(next[3])) return next + 3;
    }
    while (next != end && in(*next)) ++next;
    return next;
}

// A few names are compared in pairs; many are sorted first, so that no tag costs more than a sort.
bool HasDuplicate(std::vector<std::string_view>& names) {
    constexpr std::size_t kFew = 8;
    if (names.size() > kFew) {
        std::ranges::sort(names);
        return std::ranges::adjacent_find(names) != names.end();
    }
    for (auto name = names.begin(); name != names.end(); ++name) {
        // Looks only at the names before this one; find gives back its end when none is equal.
        if (std::find(names.begin(), name, *name) != name) return true;
    }
    return false;
}

bool IsWord(std::string_view text, TextView word) { return EqualIgnoringCase(FromUtf8(text), word); }

class Scanner {
public:
    explicit Scanner(std::string_view xml) : xml_(xml), rest_(xml) {}

    const std::vector<std::string_view>& carriageReturns() const { return carriageReturns_; }

    void Prolog() {
        // Columns are counted without the byte order mark.
        if (Take("\xEF\xBB\xBF")) xml_ = rest_;
        // The blank keeps an instruction such as xml-stylesheet out of Declaration.
        if (rest_.starts_with("<?xml") && kBlanks[Peek(5)]) Declaration();
        CommentsAndInstructions();
        if (rest_.starts_with("<!DOCTYPE")) Refuse("a DOCTYPE is not allowed");
        // A zero second byte is what little-endian UTF-16 has after '<'. Peek gives 0 past the end
        // too, so a lone '<' is refused here.
        if (Peek() != '<' || Peek(1) == 0) Refuse("expected the root element, in UTF-8");
    }

    void Body() {
        Expect('<');
        StartTag();
        // A root that closes itself leaves open_ empty, and the loop is passed over.
        while (!open_.empty()) {
            TextUpTo('<');
            const char* const opening = rest_.data() - 1;
            if (Take("/")) {
                EndTag();
            } else if (Peek() != '?' && Peek() != '!') {  // the usual case, tried before the rarer markup
                StartTag();
            } else if (Take("?")) {
                Instruction(opening);
            } else if (Take("!--")) {
                Comment(opening);
            } else if (Take("![CDATA[")) {
                CharactersUpTo("]]>", opening, "the CDATA section is not closed");
            } else {
                // Only a '!' that starts neither a comment nor a CDATA section gets here, and
                // XmlName refuses it.
                StartTag();
            }
        }
        CommentsAndInstructions();
        if (!rest_.empty()) Refuse("something follows the root element");
    }

private:
    [[noreturn]] void Refuse(std::string_view reason) const {
        RefuseAt(rest_.data(), rest_.empty() ? "the document ends too early" : reason);
    }

    [[noreturn]] void RefuseAt(const char* place, std::string_view reason) const {
        const std::string_view before(xml_.data(), place);
        const std::string_view line = before.substr(before.rfind('\n') + 1);
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the column is in
        // characters.
        FailMalformed(std::ranges::count(before, '\n') + 1,
                      std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }) + 1, reason);
    }

    // The 0 past the end is in no ByteSet and matches no expected character, so loops stop there
    // without a test of their own.
    unsigned char Peek(std::size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : 0; }

    bool Take(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    void Expect(char character) {
        if (Peek() != character) Refuse(std::string("expected ") + character);
        rest_.remove_prefix(1);
    }

    bool Skip(const ByteSet& set) {
        const char* const end = rest_.data() + rest_.size();
        const std::size_t count = FirstOutside(set, rest_.data(), end) - rest_.data();
        rest_.remove_prefix(count);
        return count > 0;
    }

    bool TakeIf(bool (*holds)(char32_t)) {
        std::string_view after = rest_;
        if (after.empty() || !holds(TakeCharacter(after))) return false;
        // Moves only on success, so that Refuse points at the character itself.
        rest_ = after;
        return true;
    }

    void Character() {
        if (!TakeIf(IsXmlCharacter)) Refuse("invalid character");
    }

    // A comment, an instruction or a CDATA section that is never closed is reported where it opens.
    void CharactersUpTo(std::string_view end, const char* opening, std::string_view unclosed) {
        while (!Take(end)) {
            if (rest_.empty()) RefuseAt(opening, unclosed);
            Character();
        }
    }

    std::string_view XmlName() {
        const char* const start = rest_.data();
        // A table hit takes nothing yet: the Skip below does, as a name's first character is also
        // a name character.
        if (!kNameStarts[Peek()] && !TakeIf(IsNameStart)) Refuse("expected a name");
        do {
            Skip(kNameCharacters);
        } while (Peek() >= 0x80 && TakeIf(IsNameCharacter));
        return {start, rest_.data()};
    }

    void Reference(bool inElement) {
        const char* const start = rest_.data();
        if (Take("&lt;") || Take("&gt;") || Take("&amp;") || Take("&quot;") || Take("&apos;")) return;
        if (!Take("&#")) Refuse("unknown entity");
        const int base = Take("x") ? 16 : 10;
        // Stays 0 when there is no digit or the number overflows, as in '&#;' or '&#99999999999;',
        // and 0 is refused as an invalid character.
        std::uint32_t code = 0;
        const char* const end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), code, base).ptr;
        if (!IsXmlCharacter(code)) Refuse("reference to an invalid character");
        rest_.remove_prefix(end - rest_.data());
        Expect(';');
        if (code == '\r' && inElement) carriageReturns_.emplace_back(start, rest_.data());
    }

    // Element text ends at '<', an attribute's value at its quote.
    void TextUpTo(char end) {
        for (Skip(kPlainText); Peek() != end; Skip(kPlainText)) {
            // In an attribute '<' is refused; in element text it is the end, so there only ']]>'
            // can be.
            if (Peek() == '<' || (end == '<' && rest_.starts_with("]]>"))) Refuse("markup in text");
            Peek() == '&' ? Reference(end == '<') : Character();
        }
        rest_.remove_prefix(1);
    }

    std::string_view AttributeValue() {
        Skip(kBlanks);
        Expect('=');
        Skip(kBlanks);
        const char quote = Peek() == '\'' ? '\'' : '"';
        Expect(quote);
        const char* const start = rest_.data();
        TextUpTo(quote);
        // TextUpTo has taken the closing quote too. References in the value are not expanded.
        return {start, rest_.data() - 1};
    }

    void StartTag() {
        // With 256 open, a further element is refused even if it would close itself at once.
        if (open_.size() == kMaxElementDepth) Refuse("elements nest too deep");
        const std::string_view name = XmlName();
        attributes_.clear();
        // Without a blank between them, as in a="1"b="2", the loop ends and the Expect below
        // refuses the second name.
        while (Skip(kBlanks) && Peek() != '>' && Peek() != '/') {
            attributes_.push_back(XmlName());
            AttributeValue();
        }
        if (HasDuplicate(attributes_)) Refuse("duplicate attribute");
        if (!Take("/")) open_.push_back(name);
        Expect('>');
    }

    void EndTag() {
        // The test of the next character keeps '</ab' from closing 'a'. Body calls this only while
        // open_ has a name.
        if (!rest_.starts_with(open_.back()) || kNameCharacters[Peek(open_.back().size())]) Refuse("mismatched tag");
        rest_.remove_prefix(open_.back().size());
        open_.pop_back();
        Skip(kBlanks);
        Expect('>');
    }

    void Comment(const char* opening) {
        // The first '--' has to be the end, so '--' inside a comment is refused.
        CharactersUpTo("--", opening, "the comment is not closed");
        Expect('>');
    }

    void Instruction(const char* opening) {
        if (IsWord(XmlName(), OLESTR("xml"))) Refuse("misplaced XML declaration");
        // The target may end only at a blank or at the closing mark.
        if (!Skip(kBlanks) && !rest_.starts_with("?>")) Refuse("expected a blank");
        CharactersUpTo("?>", opening, "the processing instruction is not closed");
    }

    void CommentsAndInstructions() {
        for (Skip(kBlanks);; Skip(kBlanks)) {
            const char* const opening = rest_.data();
            if (Take("<!--")) {
                Comment(opening);
            } else if (Take("<?")) {
                Instruction(opening);
            } else {
                return;
            }
        }
    }

    void Declaration() {
        Take("<?xml");
        Skip(kBlanks);
        if (!Take("version") || AttributeValue() != "1.0") Refuse("expected XML version 1.0");
        // The parts have a fixed order. Without an encoding, blank stays true and allows
        // standalone straight after the version.
        bool blank = Skip(kBlanks);
        if (blank && Take("encoding")) {
            if (!IsWord(AttributeValue(), OLESTR("UTF-8"))) Refuse("the encoding must be UTF-8");
            blank = Skip(kBlanks);
        }
        if (blank && Take("standalone")) {
            const std::string_view value = AttributeValue();
            if (value != "yes" && value != "no") Refuse("expected yes or no");
            Skip(kBlanks);
        }
        Expect('?');
        Expect('>');
    }

    std::string_view xml_;
    std::string_view rest_;
    std::vector<std::string_view> open_;
    std::vector<std::string_view> attributes_;
    std::vector<std::string_view> carriageReturns_;
};

}  // namespace

void CheckProlog(std::string_view xml) { Scanner(xml).Prolog(); }

std::vector<std::string_view> CheckWellFormed(std::string_view xml) {
    Scanner scanner(xml);
    scanner.Prolog();
    scanner.Body();
    // The vector is copied out of the scanner, but its views still point into xml.
    return scanner.carriageReturns();
}

}  // namespace quorvel::host
