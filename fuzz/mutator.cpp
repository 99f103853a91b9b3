// Changing bytes at random nearly always gives malformed XML, which never reaches the library. Most of these mutations
// change one value, or move whole elements.
#include <algorithm>
#include <cstdint>
#include <random>

#include "host/xml.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Random = std::minstd_rand;

struct Range {
    std::size_t start, length;
};

// Just after some occurrence of the mark, or else 0.
std::size_t After(std::string_view xml, std::string_view mark, Random& random) {
    std::size_t place = xml.find(mark, random() % (xml.size() + 1));
    if (place == xml.npos) place = xml.find(mark);
    return place == xml.npos ? 0 : place + mark.size();
}

// From just after an opening mark up to the closing one.
Range Between(std::string_view xml, std::string_view opening, char closing, Random& random) {
    const std::size_t start = After(xml, opening, random);
    return {start, std::min(xml.find(closing, start), xml.size()) - start};
}

// Empty when the place picked has no whole element after it.
Range SomeElement(std::string_view xml, Random& random) {
    std::size_t start = 0, depth = 0;
    for (std::size_t open = xml.find('<', random() % (xml.size() + 1)); open != xml.npos;
         open = xml.find('<', open + 1)) {
        const std::size_t close = xml.find('>', open);
        if (close == xml.npos) break;
        if (xml[open + 1] == '/') {
            if (depth == 0) continue;
            --depth;
        } else {
            if (depth == 0) start = open;
            if (xml[close - 1] != '/') ++depth;
        }
        if (depth == 0) return {start, close + 1 - start};
    }
    return {};
}

// Starting from nothing is how a whole word of the dictionary takes the place of a value.
void MutateBytes(std::string& xml, Range range, Random& random) {
    constexpr std::size_t kRoom = 64;
    std::string bytes = random() % 2 ? xml.substr(range.start, range.length) : "";
    const std::size_t length = bytes.size();
    bytes.resize(length + kRoom);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), length, bytes.size()));
    xml.replace(range.start, range.length, bytes);
}

void InsertElement(std::string& xml, std::string_view donor, Random& random) {
    const Range element = SomeElement(donor, random);
    const std::size_t place = random() % 2 ? After(xml, ">", random) : SomeElement(xml, random).start;
    xml.insert(place, std::string(donor.substr(element.start, element.length)));
}

// Saving spells out every element that the document left out, and gives each object an id.
void SpellOut(std::string& xml) {
    try {
        xml = quorvel::host::SaveWithWriter(quorvel::host::LoadWithDom(xml).get());
    } catch (const quorvel::host::XmlError&) {
    }
}

void Mutate(std::string& xml, Random& random) {
    const Range element = SomeElement(xml, random);
    switch (random() % 10) {
        case 0:
            return SpellOut(xml);
        case 1:
            return InsertElement(xml, xml, random);
        case 2:
            return void(xml.erase(element.start, element.length));
        case 3:
            return void(xml.insert(std::min(xml.find_first_of(" />", element.start), xml.size()),
                                   (random() % 2 ? " id='" : " content-id='") + std::to_string(random() % 8) + "'"));
        case 4:
            return MutateBytes(xml, Between(xml, "=\"", '"', random), random);
        case 5:
            return MutateBytes(xml, Between(xml, "VelloraReports.", '"', random), random);
        default:
            return MutateBytes(xml, Between(xml, ">", '<', random), random);
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    if (random() % 5 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string xml(data, data + size);
    Mutate(xml, random);
    return xml.size() > maxSize ? size : xml.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* donor,
                                                 std::size_t donorSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed) {
    Random random(seed);
    std::string xml(data, data + size);
    InsertElement(xml, {reinterpret_cast<const char*>(donor), donorSize}, random);
    return xml.copy(reinterpret_cast<char*>(out), maxSize);
}
