// Copies the objects of a data definition and points their field references at the fields of the copy.
// Everything here throws; a reference without a counterpart is TYPE_E_ELEMENTNOTFOUND.
#pragma once

#include "framework/items.h"
#include "quorvel_siblings.h"

namespace quorvel {

class FieldRemapper {
public:
    // Where counterparts are looked for. None is null, and they fill up as the copy goes on.
    struct TargetLists {
        ComPtr<IZOLTables> tables;
        ComPtr<IZOLFields> summaryFields;
        ComPtr<IZOLFields> formulaFields;
        ComPtr<IZOLFields> parameterFields;
        ComPtr<IZOLGroups> groups;
        ComPtr<IZOLFields> runningTotalFields;
    };

    explicit FieldRemapper(TargetLists lists) : lists_(std::move(lists)) {}

    ComPtr<IZOLField> CopyFieldWithReferences(IZOLField& summary);
    ComPtr<IZOLField> CopyWithOneReference(IZOLField& parameter);
    ComPtr<IZOLField> CopyWithTwoReferences(IZOLField& runningTotal);
    ComPtr<IZOLSort> CopyShallowWithReference(IZOLSort& sort);
    ComPtr<IZOLFilterItem> CopyWithOptionalReference(IZOLFilterItem& item);
    ComPtr<IZOLGroup> CopyWithReferenceAndChildren(IZOLGroup& group);

private:
    ComPtr<IZOLFilter> CopyGroupFilter(IZOLFilter& filter);

    template <class I>
    void RebindField(I& source, I& clone);

    ComPtr<IZOLField> MapField(const ComPtr<IZOLField>& reference);
    ComPtr<IZOLField> MapDatabaseField(IZOLDatabaseField& reference) const;
    ComPtr<IZOLField> MapSummaryField(IZOLField& reference);
    ComPtr<IZOLGroup> FindSameInFifthCollection(const ComPtr<IZOLGroup>& group) const;

    TargetLists lists_;
};

// The siblings are foreign: one may succeed and yet hand out nothing.
template <class I>
ComPtr<I> Required(ComPtr<I> object) {
    if (!object) Fail(E_POINTER);
    return object;
}

// Appends to the target a copy of each item. A null item stays null.
template <class List, class Item>
void CopyCollectionRebinding(List& source, List& target, FieldRemapper& remapper,
                             ComPtr<Item> (FieldRemapper::*copy)(Item&)) {
    const LONG count = CountOf(source);
    if (count <= 0) return;
    Check(target.EnsureCapacity(count));
    for (LONG position = 0; position < count; ++position) {
        const ComPtr<Item> item = ItemOf(source, position);
        Check(target.Add(item ? (remapper.*copy)(*item).get() : nullptr));
    }
}

}  // namespace quorvel
