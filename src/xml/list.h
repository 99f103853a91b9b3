// What an ordered collection of the model derives from.
#pragma once

#include "framework/collection.h"
#include "xml/model.h"
#include "xml/object_reader.h"

namespace quorvel {
namespace xml {

// One element for each item, directly under the list's own. An empty element is a null item.
template <class Item>
struct ItemsSerializer {
    static constexpr SAXValueType kType = SAXValueObject;

    static void Save(const ItemVector& items, DomWriter& dom, Name name) {
        for (LONG index = 0; index < items.Count(); ++index) {
            dom.AppendElement(name, [&](DomWriter& item) { item.WriteObjectToElement(items[index]); });
        }
    }
    static void Load(ItemVector& items, DomReader& dom, Name name) {
        Reset(items);
        dom.ForEachChildElement(
            name, [&](IXMLDOMNode& element) { SetValue(items, ReadObjectFromElement(element, dom.context()).get()); });
    }
    static void Write(const ItemVector& items, MapWriter& writer, Name name) {
        for (LONG index = 0; index < items.Count(); ++index) writer.WriteObjectItem(name, items[index]);
    }

    // Whoever walks the list calls the items' operations, so an object of another class must not get in.
    static void SetValue(ItemVector& items, const SaxValue& given) {
        items.Append(Query<Item>(Expect<IUnknown*>(given)).get());
    }
    static void Reset(ItemVector& items) { items.RemoveAll(); }
};

}  // namespace xml

template <class I, BstrLiteral ItemElement>
class ListBase : public CloneableCollection<Dual<I>> {
public:
    using Self = ListBase;

    static constexpr ElementMap kElements{
        ElementRow<Self, &Self::items_, xml::ItemsSerializer<ItemTypeOf<I>>>(Name(ItemElement))
            .CopiedBy(kStep<&Self::CopyItems>)
            .ComparedBy(kStep<&Self::CompareItems>)};
};

template <class C, class I, BstrLiteral ItemElement>
using List = Model<C, ListBase<I, ItemElement>>;

}  // namespace quorvel
