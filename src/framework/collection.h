// The ordered collections. The collection interface says what the items are, and whether a name can be an index.
#pragma once

#include "framework/bstr.h"
#include "framework/item_vector.h"
#include "framework/items.h"
#include "framework/object_base.h"
#include "framework/variant_util.h"

namespace quorvel {

// Base is a Cloneable over the collection interface.
template <class Base>
class CloneableCollection : public Base {
public:
    using Interface = typename Base::Interface;
    using Index = ParameterOf<&Interface::put_Item, 0>;
    using Item = ItemTypeOf<Interface>;

    STDMETHODIMP get__NewEnum(IUnknown** out) override { return items_.NewEnum(out); }

    STDMETHODIMP get_Item(Index index, Item** out) override {
        return AtPosition(index, [&](LONG position) -> HRESULT {
            if (!out) return E_POINTER;
            *out = nullptr;
            if (!items_.Holds(position)) return DISP_E_BADINDEX;
            *out = ItemAt(position).detach();
            return S_OK;
        });
    }

    STDMETHODIMP put_Item(Index index, Item* item) override {
        return AtPosition(index, [&](LONG position) { return items_.Put(position, item); });
    }

    STDMETHODIMP get_Count(LONG* out) override {
        if (!out) return E_POINTER;
        *out = items_.Count();
        return S_OK;
    }

    STDMETHODIMP Add(Item* item) override { return items_.Add(item); }

    STDMETHODIMP Remove(Index index) override {
        return AtPosition(index, [&](LONG position) { return items_.Remove(position); });
    }

    STDMETHODIMP Insert(Index index, Item* item) override {
        return AtPosition(index, [&](LONG position) { return items_.Insert(position, item); });
    }

    STDMETHODIMP RemoveAll() override {
        items_.RemoveAll();
        return S_OK;
    }

    STDMETHODIMP EnsureCapacity(LONG capacity) override { return items_.EnsureCapacity(capacity); }

    // Finds an equal item, not only the same one, among those that the list had when the search began. A position
    // that the list has lost meanwhile is passed over.
    STDMETHODIMP FindIndexOf(Item* item, LONG* out) override {
        if (!out) return E_POINTER;
        *out = -1;
        return Guard([&]() -> HRESULT {
            const LONG count = items_.Count();
            for (LONG position = 0; position < count && items_.Holds(position); ++position) {
                if (!ObjectsEqual(item, ItemAt(position).get())) continue;
                *out = position;
                return S_OK;
            }
            return S_FALSE;
        });
    }

protected:
    // The walks below call the items, and a host's item may change either list before it answers. So each walk reads
    // the count once, as Count would, and each item as Item would: a counted reference held for the call, and a
    // position that the list no longer has fails.
    ComPtr<Item> ItemAt(LONG position) const {
        if (!items_.Holds(position)) Fail(DISP_E_BADINDEX);
        return static_cast<Item*>(items_[position]);
    }

    void CopyItems(Interface& target, bool deep) {
        Check(target.RemoveAll());
        const LONG count = items_.Count();
        if (count == 0) return;
        Check(target.EnsureCapacity(count));
        for (LONG position = 0; position < count; ++position) {
            Check(target.Add(ChildForCopy(ItemAt(position).get(), deep).get()));
        }
    }

    bool CompareItems(Interface& other) {
        const LONG count = CountOf(other);
        if (count != items_.Count()) return false;
        for (LONG position = 0; position < count; ++position) {
            const ComPtr<Item> own = ItemAt(position);
            if (!ObjectsEqual(own.get(), ItemOf(other, position).get())) return false;
        }
        return true;
    }

    VARIANT_BOOL ResultOfFailedCompare() const override { return VARIANT_FALSE; }

    ItemVector items_;

private:
    HRESULT AtPosition(const Index& index, auto operation) noexcept {
        return Guard([&] { return operation(ResolveIndex(index)); });
    }

    // A string is always a name, even when it reads like a number.
    LONG ResolveIndex(const Index& index) {
        if constexpr (std::is_same_v<Index, VARIANT>) {
            const VARIANT value = VariantUtil::Dereference(index);
            if (value.vt == VT_BSTR) return PositionOfName(value.bstrVal);
            LONG position = -1;
            Check(VariantToLong(index, position));
            return position;
        } else {
            return index;
        }
    }

    // The key is copied, since an item's get_Name may change what a by-reference index points to.
    LONG PositionOfName(BSTR wanted) {
        const Bstr key = Bstr::CopyOf(wanted);
        const LONG count = items_.Count();
        for (LONG position = 0; position < count; ++position) {
            const ComPtr<Item> item = ItemAt(position);
            if (item && ViewUpToZero(Read(*item, &Item::get_Name).get()) == ViewUpToZero(key.get())) return position;
        }
        Fail(E_INVALIDARG);
    }
};

}  // namespace quorvel
