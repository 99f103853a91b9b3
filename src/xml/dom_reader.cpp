#include "xml/dom_reader.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <span>

#include "framework/keyed_hash.h"
#include "framework/variant_util.h"
#include "xml/object_reader.h"
#include "xml/password_scrambler.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {
namespace {

// One of 64 bits, chosen by the top six bits of the key times the golden ratio, which spreads close keys apart.
std::uint64_t BitOf(std::uint32_t key) { return std::uint64_t{1} << (key * 0x9E3779B9U >> 26); }

}  // namespace

DomReader::DomReader(IXMLDOMNode& element, HostContext& context) : context_(context) {
    constexpr std::size_t kUsualChildCount = 20;
    children_.reserve(kUsualChildCount);
    std::uint64_t keysSeen = 0;  // a bit for each key, so that only a likely repeat is looked for
    bool mayRepeat = false;      // among so many children that they are looked through only once, at the end
    for (auto node = FirstChild(element); node;) {
        auto next = NextSibling(*node);
        if (TypeOf(*node) == NODE_ELEMENT) {
            Bstr name = NameOf(*node);
            const std::uint32_t key = KeyOf(name.view());
            Child child{std::move(name), std::move(node), key};
            const std::uint64_t bit = BitOf(key);
            if (keysSeen & bit && !namesRepeat_) {
                if (children_.size() < kFewChildren) {
                    namesRepeat_ = Repeats(child);
                } else {
                    mayRepeat = true;
                }
            }
            keysSeen |= bit;
            children_.push_back(std::move(child));
        }
        node = std::move(next);
    }
    if (mayRepeat && !namesRepeat_) namesRepeat_ = AnyNameRepeats();
}

bool DomReader::Repeats(const Child& child) const {
    return std::ranges::any_of(children_,
                               [&](const Child& earlier) { return earlier.Is(child.name.view(), child.key); });
}

// By the keyed hashes of the names, which no document can make collide. Many are first parted by their top bits, in one
// pass, and each part then goes through an open table small enough to stay in the cache, so that no child costs more
// than a few steps.
bool DomReader::AnyNameRepeats() const {
    struct Entry {
        std::uint32_t hash;
        std::uint32_t place;
    };
    constexpr std::size_t kMostParts = 256;
    constexpr std::size_t kChildrenPerPart = 1024;
    const std::size_t parts = std::min(kMostParts, std::bit_ceil(children_.size() / kChildrenPerPart + 1));
    const int partShift = 32 - std::countr_zero(parts);
    const auto partOf = [&](const Entry& entry) { return parts == 1 ? 0 : entry.hash >> partShift; };

    std::vector<Entry> entries(children_.size());
    std::vector<std::size_t> starts(parts + 1);
    for (std::uint32_t place = 0; place < children_.size(); ++place) {
        const TextView name = children_[place].name.view();
        const std::uint64_t hash = KeyedHash(name.data(), name.size() * sizeof(OLECHAR));
        entries[place] = {static_cast<std::uint32_t>(hash ^ hash >> 32), place};
        ++starts[partOf(entries[place]) + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<Entry> parted(entries.size());
    std::vector<std::size_t> ends(starts.begin(), starts.end() - 1);
    for (const Entry& entry : entries) parted[ends[partOf(entry)]++] = entry;

    std::vector<std::uint32_t> table;  // an entry's place in its part plus one; 0 for none
    for (std::size_t part = 0; part < parts; ++part) {
        const std::span<const Entry> inPart(parted.data() + starts[part], parted.data() + starts[part + 1]);
        const std::size_t size = std::bit_ceil(2 * inPart.size());
        table.assign(size, 0);
        for (std::uint32_t index = 0; index < inPart.size(); ++index) {
            const Entry& entry = inPart[index];
            const Child& child = children_[entry.place];
            for (std::size_t slot = entry.hash & (size - 1);; slot = (slot + 1) & (size - 1)) {
                if (table[slot] == 0) {
                    table[slot] = index + 1;
                    break;
                }
                const Entry& other = inPart[table[slot] - 1];
                if (other.hash == entry.hash && children_[other.place].Is(child.name.view(), child.key)) return true;
            }
        }
    }
    return false;
}

IXMLDOMNode* DomReader::FindChildElement(Name name) const {
    const std::uint32_t key = KeyOf(name);
    const std::size_t count = children_.size();
    std::size_t index = namesRepeat_ ? 0 : next_;
    for (std::size_t step = 0; step < count; ++step, ++index) {
        if (index == count) index = 0;
        if (children_[index].Is(name, key)) {
            next_ = index + 1;
            return children_[index].node.get();
        }
    }
    return nullptr;
}

Bstr DomReader::ReadTextElement(Name name) const {
    IXMLDOMNode* child = FindChildElement(name);
    return child ? ReadNodeText(*child) : Bstr();
}

Bstr DomReader::ReadStringElement(Name name) const {
    IXMLDOMNode* child = FindChildElement(name);
    return child ? ReadNodeString(*child) : Bstr(""_name);
}

Bstr DomReader::ReadEncryptedStringElement(Name name) const {
    const Bstr scrambled = ReadTextElement(name);
    return scrambled ? Bstr::CopyOf(DecryptPasswordString(scrambled.view()).get()) : Bstr();
}

Variant DomReader::ReadVariantElement(Name name) const {
    const auto child = Query<IXMLDOMElement>(FindChildElement(name));
    if (!child) return {};
    const VARTYPE type = VariantTypeOfElement(ReadAttribute(*child, kVariantTypeAttribute).get(),
                                              ReadAttribute(*child, kTypeAttribute).get());
    if (IsObjectVarType(type)) return Variant(ReadObjectFromElement(*child, context_));
    return TextToVariant(ReadNodeText(*child).view(), type);
}

ComPtr<IUnknown> DomReader::ReadChildObjectElement(Name name) const {
    IXMLDOMNode* child = FindChildElement(name);
    return child ? ReadObjectFromElement(*child, context_) : nullptr;
}

}  // namespace quorvel::xml
