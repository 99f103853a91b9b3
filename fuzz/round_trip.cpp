/*
 * Checks that a document keeps its content through saving, loading and cloning. SurvivesRoundTrip
 * first compares the texts of two later saves, then sends the first load down every road and
 * compares objects, and last compares a fresh load with its deep clone. Allowed differences are
 * taken out of the expected object in place, so the order of these steps matters. A refused
 * document gives false; a difference throws.
 */
#include "fuzz/round_trip.h"

#include <algorithm>
#include <array>

#include "fuzz/allowed_differences.h"
#include "quorvel.h"

namespace quorvel::fuzz {
namespace {

using Writer = std::string (*)(IUnknown*, const host::Options&);

struct Road {
    const char* name;
    Writer write;
    Reader read;
    bool dropsEntriesWithoutFormula;
    bool readsEvents;
};

// Each road may make the differences of those before it, so the first load loses them one road at a time.
constexpr std::array kRoads{
    Road{"Saved by DOM and read by DOM", host::SaveWithDom, host::LoadWithDom, false, false},
    Road{"Saved by the writer and read by DOM", host::SaveWithWriter, host::LoadWithDom, true, false},
    Road{"Saved by DOM and read by events", host::SaveWithDom, host::LoadWithEvents, true, true},
    Road{"Saved by the writer and read by events", host::SaveWithWriter, host::LoadWithEvents, true, true},
};

// The low four bits of the choice are the options and bit 16, read in Save, picks the writer over
// the DOM. Choice 21 is 16 + 4 + 1: the writer, with inherited versions and null values omitted.
host::Options OptionsOf(std::size_t choice) {
    return {.omitNullValues = (choice & 1) != 0,
            .contentReferences = (choice & 2) != 0,
            .inheritVersions = (choice & 4) != 0,
            .indent = (choice & 8) != 0};
}

std::string Save(const ComPtr<IUnknown>& object, std::size_t choice) {
    return (choice & 16 ? host::SaveWithWriter : host::SaveWithDom)(object.get(), OptionsOf(choice));
}

[[noreturn]] void FailWithDifference(const std::string& what, const std::string& one, const std::string& other) {
    // Equals can fail on objects that save alike; there is then no differing place to show.
    if (one == other) throw std::logic_error(what + "\n" + one + "\nboth times");
    constexpr std::size_t kAround = 200;
    const std::size_t place = std::ranges::mismatch(one, other).in1 - one.begin();
    // Begins up to 200 characters before the first difference: at 350 it starts at 150, at 50 it
    // starts at 0. The place is never past the end of the shorter text, so both substr calls are
    // in range.
    const std::size_t start = place - std::min(place, kAround);
    throw std::logic_error(what + "\n" + one.substr(start, 2 * kAround) + "\nand\n" + other.substr(start, 2 * kAround));
}

void RequireSame(const std::string& second, const std::string& third) {
    if (second != third) FailWithDifference("The second save differs from the third:", second, third);
}

void RequireEveryRoadKeepsIt(const ComPtr<IUnknown>& first, const host::Options& options) {
    std::array<ComPtr<IUnknown>, kRoads.size()> loaded;
    // Every road saves and loads before the loop below starts to change the first load; otherwise
    // later roads would save a tree already stripped.
    for (std::size_t i = 0; i < kRoads.size(); ++i) loaded[i] = kRoads[i].read(kRoads[i].write(first.get(), options));
    for (std::size_t i = 0; i < kRoads.size(); ++i) {
        if (kRoads[i].dropsEntriesWithoutFormula) DropEntriesWithoutFormula(first.get());
        if (kRoads[i].readsEvents && options.omitNullValues) TakeTheClassValueForEachNull(first.get());
        RequireEqual(kRoads[i].name, first, loaded[i]);
    }
}

// A copy goes through the puts, which refuse some values that a document can hold: then a clone fails, with a status.
void RequireItsCloneEqual(const ComPtr<IUnknown>& object) {
    IZOLObject& original = *Query<IZOLObject>(object);
    ComPtr<IZOLObject> shallow, deep;
    VARIANT_BOOL equal = VARIANT_FALSE;
    // The answer for a shallow clone is not judged; the calls only have to return.
    if (SUCCEEDED(original.Clone(VARIANT_FALSE, shallow.put()))) original.Equals(shallow.get(), &equal);
    const HRESULT cloned = original.Clone(VARIANT_TRUE, deep.put());
    SetErrorInfo(0, nullptr);
    if (FAILED(cloned)) return;
    CoupleBoldToWeight(object.get());
    KeepOnlyTheKindsACopyCarries(object.get());
    RequireEqual("A deep clone", object, Query<IUnknown>(deep));
}

}  // namespace

// A compare reads the other object through its getters, so it can differ the other way.
void RequireEqual(const char* what, const ComPtr<IUnknown>& first, const ComPtr<IUnknown>& other) {
    // Both directions must return S_OK and true.
    VARIANT_BOOL there = VARIANT_FALSE, back = VARIANT_FALSE;
    const HRESULT thereStatus = Query<IZOLObject>(first)->Equals(Query<IZOLObject>(other).get(), &there);
    const HRESULT backStatus = Query<IZOLObject>(other)->Equals(Query<IZOLObject>(first).get(), &back);
    SetErrorInfo(0, nullptr);
    if (thereStatus == S_OK && backStatus == S_OK && there && back) return;
    const host::Options spelledOut{.indent = true};
    FailWithDifference(std::string(what) + ": it does not equal the first load, saved here before it:",
                       host::SaveWithDom(first.get(), spelledOut), host::SaveWithDom(other.get(), spelledOut));
}

bool SurvivesRoundTrip(Reader read, std::string_view xml, std::size_t choice) {
    ComPtr<IUnknown> first;
    try {
        first = read(xml);
    } catch (const host::XmlError&) {
        return false;
    }
    // The comparison starts at the second save, because the first load may still change on its
    // first trip. From then on the text must stay the same.
    const std::string second = Save(read(Save(first, choice)), choice);
    RequireSame(second, Save(read(second), choice));
    RequireEveryRoadKeepsIt(first, OptionsOf(choice));
    // Reads the document again, since the road checks have altered the first load.
    RequireItsCloneEqual(read(xml));
    return true;
}

}  // namespace quorvel::fuzz
