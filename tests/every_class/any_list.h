#pragma once

#include "tests/every_class/classes.h"

namespace quorvel::test {

// A list of any class. An index is a number, or a string where the list takes names.
class AnyList {
public:
    explicit AnyList(const AnyObject& list) : info_(ClassOfObject(list)), self_(As(list, info_.defaultInterface)) {}

    const ComPtr<IUnknown>& object() const { return self_; }
    bool TakesNames() const { return info_.primary().Find("Remove")->parameters.front().type == VT_VARIANT; }

    HRESULT GetItem(const Variant& index, IUnknown** out) const { return At(index, "Item", INVOKE_PROPERTYGET, out); }
    HRESULT PutItem(const Variant& index, const AnyObject& item) const {
        return At(index, "Item", INVOKE_PROPERTYPUT, AsItem(item).get());
    }
    HRESULT Insert(const Variant& index, const AnyObject& item) const {
        return At(index, "Insert", INVOKE_FUNC, AsItem(item).get());
    }
    HRESULT Remove(const Variant& index) const { return At(index, "Remove", INVOKE_FUNC); }
    HRESULT Add(const AnyObject& item) const { return Call("Add", INVOKE_FUNC, AsItem(item).get()); }
    HRESULT RemoveAll() const { return Call("RemoveAll", INVOKE_FUNC); }
    HRESULT EnsureCapacity(LONG capacity) const { return Call("EnsureCapacity", INVOKE_FUNC, capacity); }
    HRESULT FindIndexOf(const AnyObject& item, LONG* out) const {
        return Call("FindIndexOf", INVOKE_FUNC, AsItem(item).get(), out);
    }

    // The identity of each item.
    std::vector<ComPtr<IUnknown>> Items() const {
        std::vector<ComPtr<IUnknown>> items;
        for (LONG i = 0, count = info_.PropertyNamed("Count").Get(self_).get().lVal; i < count; ++i) {
            ComPtr<IUnknown> item;
            Require(GetItem(Variant(i), item.put()), info_.name + ".Item");
            items.push_back(Query<IUnknown>(item));
        }
        return items;
    }

private:
    ComPtr<IUnknown> AsItem(const AnyObject& item) const {
        return item.identity() ? As(item, info_.ItemType()->iid) : nullptr;
    }

    template <class... Arguments>
    HRESULT Call(std::string_view name, INVOKEKIND kind, Arguments... arguments) const {
        return CallSlot(self_.get(), info_.primary().Find(name, kind)->slot, arguments...);
    }

    template <class... Arguments>
    HRESULT At(const Variant& index, std::string_view name, INVOKEKIND kind, Arguments... arguments) const {
        return TakesNames() ? Call(name, kind, index.get(), arguments...)
                            : Call(name, kind, index.get().lVal, arguments...);
    }

    const Class& info_;
    ComPtr<IUnknown> self_;
};

}  // namespace quorvel::test
