// The storage of an ordered collection. Each item is held by its item interface, and may be null.
#pragma once

#include <vector>

#include "framework/com_ptr.h"

namespace quorvel {

class ItemVector {
public:
    LONG Count() const { return static_cast<LONG>(items_.size()); }
    bool Holds(LONG index) const { return index >= 0 && index < Count(); }
    IUnknown* operator[](LONG index) const { return items_[index].get(); }

    HRESULT Put(LONG index, IUnknown* item) noexcept;
    HRESULT Insert(LONG index, IUnknown* item) noexcept;
    HRESULT Add(IUnknown* item) noexcept { return Insert(Count(), item); }
    // Throws std::bad_alloc when the list cannot grow.
    void Append(IUnknown* item) { InsertAt(Count(), item); }
    HRESULT Remove(LONG index) noexcept;
    void RemoveAll() noexcept;
    HRESULT EnsureCapacity(LONG capacity) noexcept;

    // An enumerator of variants over the items as they are now.
    HRESULT NewEnum(IUnknown** out) const noexcept;

private:
    void InsertAt(LONG index, IUnknown* item);

    std::vector<ComPtr<IUnknown>> items_;
};

}  // namespace quorvel
