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
            *out = ComPtr<Item>(ItemAt(position)).detach();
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

    // Finds an equal item, not only the same one.
    STDMETHODIMP FindIndexOf(Item* item, LONG* out) override {
        if (!out) return E_POINTER;
        *out = -1;
        return Guard([&]() -> HRESULT {
            for (LONG position = 0; position < items_.Count(); ++position) {
                if (!ObjectsEqual(item, ItemAt(position))) continue;
                *out = position;
                return S_OK;
            }
            return S_FALSE;
        });
    }

protected:
    Item* ItemAt(LONG position) const { return static_cast<Item*>(items_[position]); }

    void CopyItems(Interface& target, bool deep) {
        Check(target.RemoveAll());
        if (items_.Count() == 0) return;
        Check(target.EnsureCapacity(items_.Count()));
        for (LONG position = 0; position < items_.Count(); ++position) {
            Check(target.Add(ChildForCopy(ItemAt(position), deep).get()));
        }
    }

    bool CompareItems(Interface& other) {
        if (CountOf(other) != items_.Count()) return false;
        for (LONG position = 0; position < items_.Count(); ++position) {
            if (!ObjectsEqual(ItemAt(position), ItemOf(other, position).get())) return false;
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

    LONG PositionOfName(BSTR wanted) {
        for (LONG position = 0; position < items_.Count(); ++position) {
            if (!ItemAt(position)) continue;
            Bstr name;
            Check(ItemAt(position)->get_Name(name.put()));
            if (ViewUpToZero(name.get()) == ViewUpToZero(wanted)) return position;
        }
        Fail(E_INVALIDARG);
    }
};

}  // namespace quorvel
