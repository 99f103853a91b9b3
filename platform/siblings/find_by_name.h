#pragma once

#include "framework/items.h"

namespace quorvel {

// The position of the first item with exactly that name, or -1.
template <class List>
HRESULT FindByName(List& list, BSTR name, LONG* out) noexcept {
    if (!out) return E_POINTER;
    *out = -1;
    return Guard([&] {
        const LONG count = CountOf(list);
        for (LONG position = 0; position < count && *out < 0; ++position) {
            const auto item = ItemOf(list, position);
            if (item && Read(*item, &ItemTypeOf<List>::get_Name).view() == ViewOf(name)) *out = position;
        }
    });
}

}  // namespace quorvel
