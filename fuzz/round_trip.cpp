#include "fuzz/round_trip.h"

#include <algorithm>

#include "quorvel.h"

namespace quorvel::fuzz {
namespace {

std::string Save(const ComPtr<IUnknown>& object, std::size_t choice) {
    const host::Options options{.omitNullValues = (choice & 1) != 0,
                                .contentReferences = (choice & 2) != 0,
                                .inheritVersions = (choice & 4) != 0,
                                .indent = (choice & 8) != 0};
    return choice & 16 ? host::SaveWithWriter(object.get(), options) : host::SaveWithDom(object.get(), options);
}

void RequireSame(const std::string& second, const std::string& third) {
    if (second == third) return;
    constexpr std::size_t kAround = 200;
    const std::size_t place = std::ranges::mismatch(second, third).in1 - second.begin();
    const std::size_t start = place - std::min(place, kAround);
    throw std::logic_error("The second save has\n" + second.substr(start, 2 * kAround) + "\nbut the third\n" +
                           third.substr(start, 2 * kAround));
}

// A copy goes through the puts, which refuse or adjust some values that a document can hold.
void CloneAndCompare(IZOLObject& object) {
    for (const VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        ComPtr<IZOLObject> clone;
        VARIANT_BOOL equal = VARIANT_FALSE;
        if (SUCCEEDED(object.Clone(deep, clone.put()))) object.Equals(clone.get(), &equal);
    }
    SetErrorInfo(0, nullptr);
}

}  // namespace

bool SurvivesRoundTrip(Reader read, std::string_view xml, std::size_t choice) {
    ComPtr<IUnknown> object;
    try {
        object = read(xml);
    } catch (const host::XmlError&) {
        return false;
    }
    const std::string second = Save(read(Save(object, choice)), choice);
    RequireSame(second, Save(read(second), choice));
    CloneAndCompare(*Query<IZOLObject>(object));
    return true;
}

}  // namespace quorvel::fuzz
