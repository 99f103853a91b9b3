/*
 * Walks a report's areas, their sections and the objects in those, and returns the first match or
 * null. Areas are chosen by kind and rank through AreaIfOfKind, while sections and objects are
 * chosen by name, with SearchSections for the walk and HasName for the test. Nothing is kept
 * between calls, so each look-up reads the collections anew.
 */
#include "document/layout_search.h"

#include "framework/bstr.h"
#include "framework/items.h"

namespace quorvel {
namespace {

ComPtr<IZOLArea> AreaIfOfKind(IZOLAreas& areas, LONG position, VqAreaSectionKindEnum kind) {
    const auto area = ItemOf(areas, position);
    return area && Read(*area, &IZOLArea::get_Kind) == kind ? area : nullptr;
}

// Only A to Z are folded: 'A' is 65 and becomes 97, 'a', while an accented letter has to match
// exactly.
OLECHAR ToLowerAscii(OLECHAR character) {
    return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
}

template <class I>
bool HasName(I& item, TextView wanted) {
    const Bstr name = Read(item, &I::get_Name);
    return name && std::ranges::equal(ViewUpToZero(name.get()), wanted, {}, ToLowerAscii, ToLowerAscii);
}

// The first result of `search` that is not null, over all sections from the top.
template <class I>
ComPtr<I> SearchSections(IZOLAreas& areas, auto search) {
    for (IZOLArea& area : Items<IZOLAreas>(&areas)) {
        for (IZOLSection& section : Items(Read(area, &IZOLArea::get_Sections))) {
            if (ComPtr<I> found = search(section)) return found;
        }
    }
    return nullptr;
}

}  // namespace

ComPtr<IZOLArea> FindArea(IZOLAreas& areas, VqAreaSectionKindEnum kind, CountFrom end, LONG rank) {
    const LONG count = CountOf(areas);
    LONG passed = 0;
    // With 7 areas and kBottom, step 0 looks at position 6 and step 6 at position 0. Only areas of
    // the wanted kind raise `passed`, so rank 1 returns the second match, and a negative rank
    // matches none.
    for (LONG step = 0; step < count; ++step) {
        auto area = AreaIfOfKind(areas, end == CountFrom::kTop ? step : count - 1 - step, kind);
        if (area && passed++ == rank) return area;
    }
    return nullptr;
}

ComPtr<IZOLArea> FindDetailArea(IZOLAreas& areas) {
    // Only an odd count has a middle: with 5 areas, 5 / 2 gives position 2. An even count goes
    // straight to the search from the top.
    if (const LONG count = CountOf(areas); count % 2 == 1) {
        if (auto middle = AreaIfOfKind(areas, count / 2, vqAreaSectionKindDetail)) return middle;
    }
    return FindArea(areas, vqAreaSectionKindDetail, CountFrom::kTop, 0);
}

ComPtr<IZOLSection> FindSection(IZOLAreas& areas, TextView name) {
    return SearchSections<IZOLSection>(
        areas, [&](IZOLSection& section) { return HasName(section, name) ? &section : nullptr; });
}

ComPtr<IZOLReportObject> FindObject(IZOLAreas& areas, TextView name) {
    return SearchSections<IZOLReportObject>(areas, [&](IZOLSection& section) -> ComPtr<IZOLReportObject> {
        for (IZOLReportObject& object : Items(Read(section, &IZOLSection::get_ReportObjects))) {
            if (HasName(object, name)) return &object;
        }
        return nullptr;
    });
}

}  // namespace quorvel
