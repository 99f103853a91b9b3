// How the lists find an item. A deep copy binds its references to what they find, so they find only an item that is
// surely the one asked for.
#pragma once

#include "framework/children.h"
#include "framework/items.h"

namespace quorvel {

// The first position of the one item that `matches`, or -1 when none does or two different items do. An item that the
// list holds twice is one item.
template <class List, class Matches>
LONG PositionOfTheOnly(List& list, Matches matches) {
    LONG found = -1;
    ComPtr<ItemTypeOf<List>> first;
    // The count is read again at each step, since a host's item may empty the list while it is asked.
    for (LONG position = 0; position < CountOf(list); ++position) {
        const auto item = ItemOf(list, position);
        if (!matches(item.get())) continue;
        if (found < 0) {
            found = position;
            first = item;
        } else if (!IsSameObject(first.get(), item.get())) {
            return -1;
        }
    }
    return found;
}

// By the exact name, which an item without one has empty.
template <class List>
HRESULT FindByName(List& list, BSTR name, LONG* out) noexcept {
    if (!out) return E_POINTER;
    *out = -1;
    return Guard([&] {
        *out = PositionOfTheOnly(list, [&](ItemTypeOf<List>* item) {
            return item && Read(*item, &ItemTypeOf<List>::get_Name).view() == ViewOf(name);
        });
    });
}

}  // namespace quorvel
