#include "document/field_remapper.h"

#include "framework/children.h"
#include "framework/nesting.h"

namespace quorvel {
namespace {

// What a list of fields is told about the name that it is to find.
constexpr LONG kNameKind = 4;
constexpr LONG kNameLocale = 0;

template <class I>
ComPtr<I> CloneOf(I& object, VARIANT_BOOL deep = VARIANT_TRUE) {
    ComPtr<I> clone;
    Check(object.Clone(deep, clone.put()));
    return Required(std::move(clone));
}

VqFieldKindEnum KindOf(IZOLField& field) {
    VqFieldKindEnum kind = vqFieldKindDatabaseField;
    Check(field.get_Kind(&kind));
    return kind;
}

template <class List>
auto ItemFoundAt(List& list, LONG position) {
    if (position < 0) Fail(TYPE_E_ELEMENTNOTFOUND);
    return Required(ItemOf(list, position));
}

// A list finds a field by its name alone, and cannot tell the source's field from another of that name that is in no
// list, or of another kind. Only a compare with the source's field can.
ComPtr<IZOLField> FindByName(IZOLField& reference, IZOLFields& list) {
    LONG position = -1;
    Check(list.Find(Read(reference, &IZOLField::get_Name).get(), kNameKind, kNameLocale, &position));
    auto found = ItemFoundAt(list, position);
    if (!ObjectsEqual(found.get(), &reference)) Fail(TYPE_E_ELEMENTNOTFOUND);
    return found;
}

}  // namespace

template <class I>
void FieldRemapper::RebindField(I& source, I& clone) {
    Check(clone.put_Field(MapField(Read(source, &I::get_Field)).get()));
}

ComPtr<IZOLField> FieldRemapper::CopyFieldWithReferences(IZOLField& summary) {
    if (KindOf(summary) != vqFieldKindSummaryField) return MapField(&summary);
    auto clone = CloneOf(summary);
    const auto from = Query<IZOLSummaryField>(&summary);
    const auto to = Query<IZOLSummaryField>(clone);
    const auto field = MapField(Read(*from, &IZOLSummaryField::get_SummarizedField));
    const auto group = FindSameInFifthCollection(Read(*from, &IZOLSummaryField::get_Group));
    const auto secondGroup = FindSameInFifthCollection(Read(*from, &IZOLSummaryField::get_SecondGroup));
    Check(to->put_SummarizedField(field.get()));
    Check(to->put_Group(group.get()));
    Check(to->put_SecondGroup(secondGroup.get()));
    return clone;
}

ComPtr<IZOLField> FieldRemapper::CopyWithOneReference(IZOLField& parameter) {
    auto clone = CloneOf(parameter);
    const auto from = Query<IZOLOneFieldReference>(&parameter);
    RebindField(*from, *Query<IZOLOneFieldReference>(clone));
    return clone;
}

ComPtr<IZOLField> FieldRemapper::CopyWithTwoReferences(IZOLField& runningTotal) {
    auto clone = CloneOf(runningTotal);
    const auto from = Query<IZOLTwoFieldReferences>(&runningTotal);
    const auto to = Query<IZOLTwoFieldReferences>(clone);
    const auto first = MapField(Read(*from, &IZOLTwoFieldReferences::get_FirstField));
    const auto second = MapField(Read(*from, &IZOLTwoFieldReferences::get_SecondField));
    Check(to->put_FirstField(first.get()));
    Check(to->put_SecondField(second.get()));
    return clone;
}

ComPtr<IZOLSort> FieldRemapper::CopyShallowWithReference(IZOLSort& sort) {
    auto clone = CloneOf(sort, VARIANT_FALSE);
    RebindField(sort, *clone);
    return clone;
}

ComPtr<IZOLFilterItem> FieldRemapper::CopyWithOptionalReference(IZOLFilterItem& item) {
    auto clone = CloneOf(item);
    if (const auto to = TryQuery<IZOLOptionalFieldReference>(clone)) {
        RebindField(*Query<IZOLOptionalFieldReference>(&item), *to);
    }
    return clone;
}

ComPtr<IZOLGroup> FieldRemapper::CopyWithReferenceAndChildren(IZOLGroup& group) {
    using Filtered = IZOLFieldReferenceWithChildren;
    auto clone = CloneOf(group);
    RebindField(group, *clone);
    const auto options = Read(group, &IZOLGroup::get_Options);
    if (const auto to = TryQuery<Filtered>(Read(*clone, &IZOLGroup::get_Options))) {
        const auto sourceFilters = Required(Read(*Query<Filtered>(Required(options)), &Filtered::get_Children));
        const auto targetFilters = Required(Read(*to, &Filtered::get_Children));
        Check(targetFilters->RemoveAll());
        CopyCollectionRebinding(*sourceFilters, *targetFilters, *this, &FieldRemapper::CopyGroupFilter);
    }
    return clone;
}

ComPtr<IZOLFilter> FieldRemapper::CopyGroupFilter(IZOLFilter& filter) {
    auto clone = CloneOf(filter);
    const auto sourceItems = Required(Read(filter, &IZOLFilter::get_Items));
    const auto targetItems = Required(Read(*clone, &IZOLFilter::get_Items));
    Check(targetItems->RemoveAll());
    CopyCollectionRebinding(*sourceItems, *targetItems, *this, &FieldRemapper::CopyWithOptionalReference);
    return clone;
}

ComPtr<IZOLField> FieldRemapper::MapField(const ComPtr<IZOLField>& reference) {
    if (!reference) return nullptr;
    switch (KindOf(*reference)) {
        case vqFieldKindDatabaseField:
            return MapDatabaseField(*Query<IZOLDatabaseField>(reference));
        case vqFieldKindFormulaField:
            return FindByName(*reference, *lists_.formulaFields);
        case vqFieldKindParameterField:
            return FindByName(*reference, *lists_.parameterFields);
        case vqFieldKindRunningTotalField:
            return FindByName(*reference, *lists_.runningTotalFields);
        case vqFieldKindSummaryField:
            return MapSummaryField(*reference);
        default:
            return CloneOf(*reference);
    }
}

ComPtr<IZOLField> FieldRemapper::MapDatabaseField(IZOLDatabaseField& reference) const {
    LONG position = -1;
    Check(lists_.tables->Find(Read(reference, &IZOLDatabaseField::get_TableName).get(), &position));
    const auto fields = Required(Read(*ItemFoundAt(*lists_.tables, position), &IZOLTable::get_Fields));
    return FindByName(reference, *fields);
}

// A summary field that has not been copied yet gets a private copy, which is in no list.
ComPtr<IZOLField> FieldRemapper::MapSummaryField(IZOLField& reference) {
    try {
        return FindByName(reference, *lists_.summaryFields);
    } catch (const ComError& error) {
        if (error.status != TYPE_E_ELEMENTNOTFOUND) throw;
    }

    // Summary fields in a circle would ask for private copies without end. A failure ends the whole copy.
    const NestedStep step;
    return CopyFieldWithReferences(reference);
}

// The fifth of the target lists holds the groups, which have no names: an equal one is the counterpart.
ComPtr<IZOLGroup> FieldRemapper::FindSameInFifthCollection(const ComPtr<IZOLGroup>& group) const {
    if (!group) return nullptr;
    LONG position = -1;
    Check(lists_.groups->FindIndexOf(group.get(), &position));
    return ItemFoundAt(*lists_.groups, position);
}

}  // namespace quorvel
