#include "tests/document/sales_data.h"

#include "framework/items.h"

namespace quorvel::test {
namespace {

using Definition = IZOLDataDefinition;

template <class List, class Item>
ComPtr<Item> Added(const ComPtr<List>& list, const ComPtr<Item>& item) {
    Put(list, &List::Add, item);
    return item;
}

template <class List>
auto At(const ComPtr<List>& list, LONG position) {
    return ItemOf(*list, position);
}

ComPtr<IZOLFields> AddTable(const AnyObject& document, const std::string& name) {
    const auto table = Added(TablesOf(document), New<IZOLTable, DatabaseTable>());
    Put(table, &IZOLTable::put_Name, name);
    return Get(table, &IZOLTable::get_Fields);
}

// A null item, an item without a reference, and last one with a reference.
void FillFilter(const AnyObject& filter, const std::string& name, const AnyObject& field) {
    Put(filter, &IZOLFilter::put_Name, name);
    Put(filter, &IZOLFilter::put_Text, name + " > 0");
    const auto items = Get(filter, &IZOLFilter::get_Items);
    Put(items, &IZOLFilterItems::Add, nullptr);
    Put(Added(items, New<IZOLFilterItem, FilterItem>()), &IZOLFilterItem::put_Text, "and");
    Put(Added(items, New<IZOLFilterItem, FieldFilterItem>()), &IZOLOptionalFieldReference::put_Field, field);
}

ComPtr<IZOLField> FieldOfFilter(const AnyObject& filter) {
    return Get(At(Get(filter, &IZOLFilter::get_Items), 2), &IZOLOptionalFieldReference::get_Field);
}

ComPtr<IZOLGroup> AddGroup(const AnyObject& document, const AnyObject& field) {
    const auto group = Added(DataOf(document, &Definition::get_Groups), New<IZOLGroup, DataGroup>());
    Put(group, &IZOLGroup::put_Field, field);
    return group;
}

ComPtr<IZOLFilters> FiltersOf(const AnyObject& group) {
    return Get(Get(group, &IZOLGroup::get_Options), &IZOLFieldReferenceWithChildren::get_Children);
}

}  // namespace

ComPtr<IZOLTables> TablesOf(const AnyObject& document) {
    return Get(Get(document, &IZOLDataDocument::get_Database), &IZOLDatabase::get_Tables);
}

ComPtr<IZOLField> NewDatabaseField(const std::string& table, const std::string& name) {
    const auto field = NewField<DatabaseField>(name);
    Put(field, &IZOLDatabaseField::put_TableName, table);
    return field;
}

ComPtr<IZOLField> NewSummary(const std::string& name, const AnyObject& summarized) {
    const auto field = NewField<SummaryField>(name);
    Put(field, &IZOLSummaryField::put_SummarizedField, summarized);
    return field;
}

void AddSort(const AnyObject& document, const AnyObject& field) {
    Put(Added(DataOf(document, &Definition::get_Sorts), New<IZOLSort, DataSort>()), &IZOLSort::put_Field, field);
}

ComPtr<IZOLReportDocument> NewSalesDocument() {
    const auto document = New<IZOLReportDocument, ReportDocument>();

    // Both tables have an Amount.
    const auto targets = AddTable(document, "Targets");
    Added(targets, NewDatabaseField("Targets", "Amount"));
    const auto orders = AddTable(document, "Orders");
    const auto region = Added(orders, NewDatabaseField("Orders", "Region"));
    const auto amount = Added(orders, NewDatabaseField("Orders", "Amount"));

    const auto margin = Added(DataOf(document, &Definition::get_FormulaFields), NewField<FormulaField>("Margin"));
    const auto least = Added(DataOf(document, &Definition::get_ParameterFields), NewField<ParameterField>("Least"));
    Put(least, &IZOLOneFieldReference::put_Field, margin);

    const auto byRegion = AddGroup(document, region);
    const auto byMargin = AddGroup(document, margin);
    Put(byMargin, &IZOLGroup::put_Options, New<IZOLGroupOptions, FilteredGroupOptions>());
    FillFilter(Added(FiltersOf(byMargin), New<IZOLFilter, Filter>()), "High", least);

    const auto summaries = DataOf(document, &Definition::get_SummaryFields);
    const auto sum = Added(summaries, NewSummary("Sum", amount));
    Put(sum, &IZOLSummaryField::put_Group, byMargin);
    Put(sum, &IZOLSummaryField::put_SecondGroup, byRegion);
    const auto largest = Added(summaries, NewSummary("Largest", sum));
    AddSort(document, largest);

    const auto soFar =
        Added(DataOf(document, &Definition::get_RunningTotalFields), NewField<RunningTotalField>("So far"));
    Put(soFar, &IZOLTwoFieldReferences::put_FirstField, amount);
    Put(soFar, &IZOLTwoFieldReferences::put_SecondField, region);

    FillFilter(DataOf(document, &Definition::get_RecordFilter), "Records", soFar);
    FillFilter(DataOf(document, &Definition::get_GroupFilter), "Groups", sum);
    return document;
}

void ExpectBoundToItsOwnFields(const AnyObject& document) {
    const auto own = [&](auto list, LONG position) { return At(DataOf(document, list), position); };
    const auto orders = Get(At(TablesOf(document), 1), &IZOLTable::get_Fields);
    const auto region = At(orders, 0), amount = At(orders, 1);
    const auto margin = own(&Definition::get_FormulaFields, 0), least = own(&Definition::get_ParameterFields, 0);
    const auto sum = own(&Definition::get_SummaryFields, 0), largest = own(&Definition::get_SummaryFields, 1);
    const auto soFar = own(&Definition::get_RunningTotalFields, 0);
    const auto byRegion = own(&Definition::get_Groups, 0), byMargin = own(&Definition::get_Groups, 1);

    EXPECT_TRUE(IsSame(Get(least, &IZOLOneFieldReference::get_Field), margin));
    EXPECT_TRUE(IsSame(Get(byRegion, &IZOLGroup::get_Field), region));
    EXPECT_TRUE(IsSame(Get(byMargin, &IZOLGroup::get_Field), margin));
    EXPECT_TRUE(IsSame(FieldOfFilter(At(FiltersOf(byMargin), 0)), least));
    EXPECT_TRUE(IsSame(Get(sum, &IZOLSummaryField::get_SummarizedField), amount));
    EXPECT_TRUE(IsSame(Get(sum, &IZOLSummaryField::get_Group), byMargin));
    EXPECT_TRUE(IsSame(Get(sum, &IZOLSummaryField::get_SecondGroup), byRegion));
    EXPECT_TRUE(IsSame(Get(largest, &IZOLSummaryField::get_SummarizedField), sum));
    EXPECT_TRUE(IsSame(Get(own(&Definition::get_Sorts, 0), &IZOLSort::get_Field), largest));
    EXPECT_TRUE(IsSame(Get(soFar, &IZOLTwoFieldReferences::get_FirstField), amount));
    EXPECT_TRUE(IsSame(Get(soFar, &IZOLTwoFieldReferences::get_SecondField), region));
    EXPECT_TRUE(IsSame(FieldOfFilter(DataOf(document, &Definition::get_RecordFilter)), soFar));
    EXPECT_TRUE(IsSame(FieldOfFilter(DataOf(document, &Definition::get_GroupFilter)), sum));
}

}  // namespace quorvel::test
