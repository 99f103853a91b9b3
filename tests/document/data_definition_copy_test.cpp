/*
 * Tests the deep copy of a report document's data definition, above all how references between its
 * fields, groups and tables are carried over. Most tests start from the sales document, add a
 * reference or a list entry that is hard to resolve, and copy or clone the document. A reference
 * must end at the copy's own field, at a private copy, or in an error, and a clone that succeeds
 * must equal its source. Errors are taken between steps, so that one left by an earlier call is
 * not mistaken for that of the next. A foreign summary class closes the set with a reference to
 * itself.
 */
#include <regex>
#include <set>

#include "framework/com_object.h"
#include "framework/items.h"
#include "tests/document/sales_data.h"

namespace quorvel::test {
namespace {

using Definition = IZOLDataDefinition;

// Returns the status instead of checking it, for the tests that expect a failure. The default
// target is made anew for each call, so no call sees what an earlier one left.
HRESULT TryDeepCopy(const AnyObject& source, const AnyObject& target = New<IZOLDocument, ReportDocument>()) {
    return Try(source, &IZOLDocument::CopyTo, target, kDeep);
}

// Counts every object that a document reaches, by reference too: a save gives each of them one id.
std::size_t ObjectsIn(const AnyObject& document) {
    const std::string xml = SaveWriter(document);
    // The space in front keeps content-id="7" from counting as an id.
    const std::regex id(" id=\"(\\d+)\"");
    // Takes only the digits of each match, and the set drops repeats: the ids 1, 2 and 2 count as
    // two objects.
    return std::set<std::string>(std::sregex_token_iterator(xml.begin(), xml.end(), id, 1), {}).size();
}

TEST(DataDefinitionCopy, BindsEveryReferenceToTheClonesOwnFields) {
    const auto source = NewSalesDocument();
    const auto clone = Clone(source);
    ExpectBoundToItsOwnFields(clone);
    // The source is checked again after the clone, because binding the copy must not move the
    // source's references.
    ExpectBoundToItsOwnFields(source);
    EXPECT_TRUE(AreEqual(clone, source));
}

TEST(DataDefinitionCopy, SharesNoObjectWithTheSource) {
    const auto source = NewSalesDocument();
    // The three sorts add references that a copy could easily pass on as they are: a special
    // field, a group name field and a summary that stands in no list.
    AddSort(source, NewField<SpecialField>("Page number"));
    AddSort(source, NewField<GroupNameField>("Region name"));
    AddSort(source, NewSummary("In no list", ItemOf(*DataOf(source, &Definition::get_FormulaFields), 0)));
    const auto clone = Clone(source);
    ASSERT_TRUE(AreEqual(clone, source));

    // In a document that holds both, an object that they share would be counted once. The holder adds the source
    // itself.
    const std::size_t apart = ObjectsIn(source) + ObjectsIn(clone);
    // Zero would mean that the pattern found no ids at all, and the comparison below would say
    // nothing about sharing.
    ASSERT_GT(apart, 0u);
    // The timestamp takes any variant, so it can hold the whole source, and one save of the clone
    // then reaches both documents.
    Put(clone, &IZOLDocument::put_Timestamp, Variant(As<IUnknown>(source)));
    // With 30 objects in each document, 61 are expected; one shared object would make it 60.
    EXPECT_EQ(ObjectsIn(clone), apart + 1);
}

TEST(DataDefinitionCopy, GivesASummaryAPrivateCopyOfOneThatComesLater) {
    const auto source = NewSalesDocument();
    const auto summaries = DataOf(source, &Definition::get_SummaryFields);
    // The argument is evaluated before the insertion, so item 0 is still the old first summary.
    // Afterwards "Early" is at 0 and the summary that it refers to at 1, which means that the
    // reference points forward in the list.
    Put(summaries, &IZOLFields::Insert, 0, NewSummary("Early", ItemOf(*summaries, 0)));

    const auto copies = DataOf(Clone(source), &Definition::get_SummaryFields);
    ASSERT_EQ(CountOf(*copies), 3);
    const auto sum = ItemOf(*copies, 1);
    const auto privateSum = Get(ItemOf(*copies, 0), &IZOLSummaryField::get_SummarizedField);
    // When "Early" is copied, the copy of the later summary is not there to bind to. It gets an
    // equal object of its own instead of the one in the list.
    EXPECT_FALSE(IsSame(privateSum, sum));
    EXPECT_TRUE(AreEqual(privateSum, sum));
    // The private copy ends at the summary: the field below it is the very one that the listed
    // copy uses.
    EXPECT_TRUE(IsSame(Get(privateSum, &IZOLSummaryField::get_SummarizedField),
                       Get(sum, &IZOLSummaryField::get_SummarizedField)));
}

TEST(DataDefinitionCopy, FailsWithoutACounterpartAndLeavesTheTargetItsDefinition) {
    // A summary needs no listed counterpart, so it is the group, which is in no list of the
    // source, that makes this one fail.
    const auto inUnknownGroup = NewSummary("Stray", nullptr);
    Put(inUnknownGroup, &IZOLSummaryField::put_SecondGroup, New<IZOLGroup, DataGroup>());

    // A shared name is not enough. The sales document has a formula "Margin" and a summary "Sum",
    // yet a parameter "Margin" and a running total "Sum" find no counterpart, as the kind must fit
    // too.
    for (const auto& stray :
         {NewDatabaseField("Returns", "Amount"), NewDatabaseField("Targets", "Region"), NewField<FormulaField>("Least"),
          NewField<ParameterField>("Margin"), NewField<RunningTotalField>("Sum"), inUnknownGroup}) {
        SCOPED_TRACE(SaveWriter(stray));
        const auto source = NewSalesDocument();
        AddSort(source, stray);
        const auto target = New<IZOLReportDocument, ReportDocument>();
        const auto old = Get(target, &IZOLDataDocument::get_DataDefinition);
        // Drops any error that the setup left, so that the one taken below can only come from the
        // copy.
        TakeError();

        EXPECT_STATUS(TryDeepCopy(source, target), TYPE_E_ELEMENTNOTFOUND);
        EXPECT_STATUS(TakeError().value().status, TYPE_E_ELEMENTNOTFOUND);
        // A failed copy is not undone as a whole. The target keeps the very definition object it
        // had, but already has the source's database.
        EXPECT_TRUE(IsSame(Get(target, &IZOLDataDocument::get_DataDefinition), old));
        EXPECT_TRUE(
            AreEqual(Get(target, &IZOLDataDocument::get_Database), Get(source, &IZOLDataDocument::get_Database)));
    }
}

// Gives a formula a text, so that it differs from one of the same name made by NewField alone.
ComPtr<IZOLField> NewFormula(const std::string& name, const std::string& text) {
    const auto formula = NewField<FormulaField>(name);
    Put(formula, &IZOLFormulaField::put_Text, text);
    return formula;
}

// Index 1 is the second table, as items count from 0.
ComPtr<IZOLFields> OrdersOf(const AnyObject& document) {
    return Get(ItemOf(*TablesOf(document), 1), &IZOLTable::get_Fields);
}

// A clone that does not equal its source is no copy: where no field of the copy is surely the counterpart of the one
// that a reference names, the copy fails.
struct Fixture {
    const char* name;
    // A plain function pointer. The lambdas in the table convert to it only because they capture
    // nothing.
    void (*edit)(const ComPtr<IZOLReportDocument>& document);
    // S_OK also demands that the clone equals the source in both directions.
    HRESULT expected;
};

const Fixture kFixtures[] = {
    {"a formula after another of its name",
     [](const auto& document) {
         // The sort means the second "Margin", but the name leads to two formulas, and the first
         // has a different text.
         const auto second = NewFormula("Margin", "Price - Cost");
         Put(DataOf(document, &Definition::get_FormulaFields), &IZOLFields::Add, second);
         AddSort(document, second);
     },
     TYPE_E_ELEMENTNOTFOUND},
    {"a table after another of its name",
     [](const auto& document) {
         // The same with tables: the sort means "Region" of the second "Orders", and the table
         // name alone does not tell the two apart.
         const auto table = New<IZOLTable, DatabaseTable>();
         Put(table, &IZOLTable::put_Name, "Orders");
         const auto region = NewDatabaseField("Orders", "Region");
         Put(Get(table, &IZOLTable::get_Fields), &IZOLFields::Add, region);
         Put(TablesOf(document), &IZOLTables::Add, table);
         AddSort(document, region);
     },
     TYPE_E_ELEMENTNOTFOUND},
    {"two fields without a name",
     [](const auto& document) {
         // An empty name is matched like any other, so two of them are as ambiguous as two equal
         // names.
         const auto formulas = DataOf(document, &Definition::get_FormulaFields);
         Put(formulas, &IZOLFields::Add, NewFormula("", "1"));
         const auto second = NewFormula("", "2");
         Put(formulas, &IZOLFields::Add, second);
         AddSort(document, second);
     },
     TYPE_E_ELEMENTNOTFOUND},
    {"one field without a name",
     [](const auto& document) {
         // A single unnamed formula can be found, since nothing else in the list has an empty
         // name.
         const auto unnamed = NewFormula("", "1");
         Put(DataOf(document, &Definition::get_FormulaFields), &IZOLFields::Add, unnamed);
         AddSort(document, unnamed);
     },
     S_OK},
    {"a field of another kind before one of its name",
     [](const auto& document) {
         // The parameter sits in the formula list in front of the formula that is meant. The copy
         // fails rather than passing over the entry of the wrong kind.
         const auto formulas = DataOf(document, &Definition::get_FormulaFields);
         Put(formulas, &IZOLFields::Add, NewField<ParameterField>("Bonus"));
         const auto bonus = NewField<FormulaField>("Bonus");
         Put(formulas, &IZOLFields::Add, bonus);
         AddSort(document, bonus);
     },
     TYPE_E_ELEMENTNOTFOUND},
    {"a field of another kind with the name of one in no list",
     [](const auto& document) {
         // Here the name exists only on an entry of another kind, which must not be taken for the
         // formula.
         Put(DataOf(document, &Definition::get_FormulaFields), &IZOLFields::Add, NewField<ParameterField>("Bonus"));
         AddSort(document, NewField<FormulaField>("Bonus"));
     },
     TYPE_E_ELEMENTNOTFOUND},
    {"a table's field of another kind with the name of one in no list",
     [](const auto& document) {
         // The same rule holds inside a table: a formula named "Discount" is no counterpart for a
         // database field of that name.
         Put(OrdersOf(document), &IZOLFields::Add, NewField<FormulaField>("Discount"));
         AddSort(document, NewDatabaseField("Orders", "Discount"));
     },
     TYPE_E_ELEMENTNOTFOUND},
    {"a field in no list, with the name of one that differs",
     [](const auto& document) { AddSort(document, NewFormula("Margin", "Price - Cost")); }, TYPE_E_ELEMENTNOTFOUND},
    {"a field in no list, equal to one in its list",
     [](const auto& document) { AddSort(document, NewField<FormulaField>("Margin")); }, S_OK},
    {"a summary in no list, with the name of one that differs",
     [](const auto& document) { AddSort(document, NewSummary("Sum", NewDatabaseField("Targets", "Amount"))); }, S_OK},
    {"a field listed twice",
     [](const auto& document) {
         // No sort is added: the doubled entry alone makes the copy fail, while the summary listed
         // twice below is copied.
         const auto formulas = DataOf(document, &Definition::get_FormulaFields);
         Put(formulas, &IZOLFields::Add, ItemOf(*formulas, 0));
     },
     TYPE_E_ELEMENTNOTFOUND},
    {"a summary listed twice",
     [](const auto& document) {
         const auto summaries = DataOf(document, &Definition::get_SummaryFields);
         Put(summaries, &IZOLFields::Add, ItemOf(*summaries, 0));
     },
     S_OK},
    {"a group after an equal one",
     [](const auto& document) {
         // The summary means the second of two equal groups. Binding it to the first would compare
         // as equal and still be the wrong object, so the copy fails.
         const auto group = New<IZOLGroup, DataGroup>();
         Put(group, &IZOLGroup::put_Field, ItemOf(*OrdersOf(document), 0));
         Put(DataOf(document, &Definition::get_Groups), &IZOLGroups::Add, group);
         Put(ItemOf(*DataOf(document, &Definition::get_SummaryFields), 0), &IZOLSummaryField::put_SecondGroup, group);
     },
     TYPE_E_ELEMENTNOTFOUND},
};

TEST(DataDefinitionCopy, ClonesOnlyWhatItCanCopy) {
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        const auto source = NewSalesDocument();
        fixture.edit(source);
        ComPtr<IZOLDocument> clone;
        EXPECT_STATUS(Try(source, &IZOLDocument::Clone, kDeep, clone.put()), fixture.expected);
        // Clears the error of an expected failure before the next fixture.
        TakeError();
        // After a failure there is no clone to compare.
        if (!clone) continue;
        // Equality can hold in one direction only, so both are asked.
        EXPECT_TRUE(AreEqual(clone, source));
        EXPECT_TRUE(AreEqual(source, clone));
    }
}

TEST(DataDefinitionCopy, FindsNoDatabaseFieldWhenTheSourceHasNoDatabase) {
    const auto source = NewSalesDocument();
    Put(source, &IZOLDataDocument::put_Database, nullptr);
    // The target has a full database of its own, but the fields are not looked up there.
    EXPECT_STATUS(TryDeepCopy(source, NewSalesDocument()), TYPE_E_ELEMENTNOTFOUND);
}

// Adding a formula to either list succeeds; it is the copy that asks each entry for the interface
// of its list and stops with E_NOINTERFACE.
TEST(DataDefinitionCopy, RefusesAFieldThatLacksTheInterfaceOfItsList) {
    for (const auto list : {&Definition::get_ParameterFields, &Definition::get_RunningTotalFields}) {
        const auto source = New<IZOLReportDocument, ReportDocument>();
        Put(DataOf(source, list), &IZOLFields::Add, NewField<FormulaField>("Misplaced"));
        EXPECT_STATUS(TryDeepCopy(source), E_NOINTERFACE);
    }
}

TEST(DataDefinitionCopy, LeavesTheTargetNoDefinitionWhenTheSourceHasNone) {
    // Starts from a full document, so that anything left of its old definition would show in the
    // save.
    const auto target = NewSalesDocument();
    CopyTo(New<IZOLReportDocument, ReportDocument>(), target);
    EXPECT_EQ(ChildNames(SaveDom(target), "DataDefinition"), Names{});
}

// A foreign summary of itself. Its clone does not follow the reference, so only the library can notice the circle.
class CircularSummary final : public ComObject<IZOLSummaryField> {
public:
    STDMETHODIMP get_Kind(VqFieldKindEnum* out) override { return HandOut(out, vqFieldKindSummaryField); }
    STDMETHODIMP get_Name(BSTR* out) override { return HandOut(out, nullptr); }
    // Hands out the object itself, with a reference for the caller: a circle of length one.
    STDMETHODIMP get_SummarizedField(IZOLField** out) override { return HandOut(out, ComPtr(this).detach()); }
    STDMETHODIMP Clone(VARIANT_BOOL, IZOLField** out) override {
        return HandOut(out, NewSummary("", nullptr).detach());
    }

    // From here on the members only fill the interface. The copy must reach its verdict with the
    // four above; a call to one of these would bring E_NOTIMPL into play.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP CopyTo(IZOLField*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IZOLField*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Name(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_SummarizedField(IZOLField*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Group(IZOLGroup**) override { return E_NOTIMPL; }
    STDMETHODIMP put_Group(IZOLGroup*) override { return E_NOTIMPL; }
    STDMETHODIMP get_SecondGroup(IZOLGroup**) override { return E_NOTIMPL; }
    STDMETHODIMP put_SecondGroup(IZOLGroup*) override { return E_NOTIMPL; }

private:
    // std::type_identity_t keeps the value out of the deduction, so T comes from the out pointer
    // alone. For get_Name, T is BSTR and the nullptr converts to it; deduced from both, the call
    // would not compile.
    template <class T>
    static HRESULT HandOut(T* out, std::type_identity_t<T> value) {
        *out = value;
        return S_OK;
    }
};

TEST(DataDefinitionCopy, FailsOnSummariesInACircle) {
    const auto source = New<IZOLReportDocument, ReportDocument>();
    ASSERT_OK(DataOf(source, &Definition::get_SummaryFields)->Add(MakeObject<CircularSummary>().get()));
    // The copy must end with an error instead of following the reference without end.
    EXPECT_STATUS(TryDeepCopy(source), E_UNEXPECTED);
}

}  // namespace
}  // namespace quorvel::test
