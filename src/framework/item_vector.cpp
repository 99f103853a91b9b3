/*
 * Keeps an ordered list of COM pointers and reports bad positions as HRESULTs. Every insertion
 * ends in InsertAt, which enforces the size limit by throwing; Insert runs it under Guard, while
 * Append lets the exception through. Enumeration works on a copy taken at the call, so later
 * changes to the list don't reach it.
 */
#include "framework/item_vector.h"

#include <new>

#include "framework/enumerator.h"

namespace quorvel {
namespace {

constexpr LONG kMaxItems = 0x3FFFFFFF;

}  // namespace

HRESULT ItemVector::Put(LONG index, IUnknown* item) noexcept {
    if (!Holds(index)) return DISP_E_BADINDEX;
    items_[index] = item;
    return S_OK;
}

HRESULT ItemVector::Insert(LONG index, IUnknown* item) noexcept {
    // The position just past the end is allowed: with 3 items, 3 appends and 4 is refused.
    if (index < 0 || index > Count()) return E_INVALIDARG;
    return Guard([&] { InsertAt(index, item); });
}

// An item is released only once the list is whole again, since a foreign item may call back.
HRESULT ItemVector::Remove(LONG index) noexcept {
    if (!Holds(index)) return E_INVALIDARG;
    const ComPtr<IUnknown> removed = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    return S_OK;
}

void ItemVector::InsertAt(LONG index, IUnknown* item) {
    if (Count() == kMaxItems) throw std::bad_alloc();
    items_.emplace(items_.begin() + index, item);
}

// The temporary takes the items and releases them once items_ is already empty; the storage goes
// with them.
void ItemVector::RemoveAll() noexcept { std::vector<ComPtr<IUnknown>>().swap(items_); }

HRESULT ItemVector::EnsureCapacity(LONG capacity) noexcept {
    if (capacity <= 0) return S_OK;
    if (capacity > kMaxItems) return E_OUTOFMEMORY;
    return Guard([&] { items_.reserve(capacity); });
}

HRESULT ItemVector::NewEnum(IUnknown** out) const noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guard([&] {
        std::vector<ComPtr<IDispatch>> snapshot;
        snapshot.reserve(items_.size());
        for (const ComPtr<IUnknown>& item : items_) snapshot.push_back(TryQuery<IDispatch>(item));
        *out = MakeEnumerator(std::move(snapshot)).detach();
    });
}

}  // namespace quorvel
