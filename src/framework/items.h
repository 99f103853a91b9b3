// Reading other objects through their interfaces. Everything here throws on a failing call.
#pragma once

#include "framework/signature.h"
#include "framework/variant.h"

namespace quorvel {

// Read(border, &IZOLBorder::get_BorderColor) gives a property's value, in an owner where it needs one.
template <class Object, class I, class Abi>
auto Read(Object& object, HRESULT (STDMETHODCALLTYPE I::*getter)(Abi*)) {
    if constexpr (std::is_pointer_v<Abi> || std::is_same_v<Abi, VARIANT>) {
        using Owner =
            std::conditional_t<std::is_same_v<Abi, BSTR>, Bstr,
                               std::conditional_t<std::is_pointer_v<Abi>, ComPtr<std::remove_pointer_t<Abi>>, Variant>>;
        Owner value;
        Check((object.*getter)(value.put()));
        return value;
    } else {
        Abi value{};
        Check((object.*getter)(&value));
        return value;
    }
}

template <class List>
using ItemTypeOf = std::remove_pointer_t<ParameterOf<&List::put_Item, 1>>;

template <class List>
LONG CountOf(List& list) {
    return Read(list, &List::get_Count);
}

// The item at a position, which may be null.
template <class List>
ComPtr<ItemTypeOf<List>> ItemOf(List& list, LONG position) {
    ComPtr<ItemTypeOf<List>> item;
    if constexpr (std::is_same_v<ParameterOf<&List::get_Item, 0>, VARIANT>) {
        Check(list.get_Item(Variant(position).get(), item.put()));
    } else {
        Check(list.get_Item(position, item.put()));
    }
    return item;
}

// for (IZOLArea& area : Items(areas)) visits the items that are not null. A null list has none.
template <class List>
class Items {
public:
    explicit Items(ComPtr<List> list) : list_(std::move(list)), count_(list_ ? CountOf(*list_) : 0) {}

    Items& begin() { return ++*this; }
    std::nullptr_t end() const { return nullptr; }

    ItemTypeOf<List>& operator*() const { return *item_; }
    bool operator!=(std::nullptr_t) const { return bool(item_); }
    Items& operator++() {
        item_ = nullptr;
        while (!item_ && next_ < count_) item_ = ItemOf(*list_, next_++);
        return *this;
    }

private:
    ComPtr<List> list_;
    LONG count_;
    LONG next_ = 0;
    ComPtr<ItemTypeOf<List>> item_;
};

// The first item that is not null, if there is a list and it has one.
template <class List>
ComPtr<ItemTypeOf<List>> FirstItem(const ComPtr<List>& list) {
    Items items(list);
    return items.begin() != items.end() ? &*items : nullptr;
}

}  // namespace quorvel
