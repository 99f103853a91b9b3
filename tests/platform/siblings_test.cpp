// What the tests over every class cannot know of the stand-ins.
#include "tests/document/sales_data.h"

namespace quorvel::test {
namespace {

using FieldPtr = ComPtr<IZOLField>;

FieldPtr SummaryChain(int length) {
    FieldPtr head;
    for (int link = 0; link < length; ++link) head = NewSummary("Sum", head);
    return head;
}

// Short, but with 2^length paths through it.
FieldPtr DoublingChain(int length) {
    FieldPtr head;
    for (int link = 0; link < length; ++link) {
        const FieldPtr total = NewField<RunningTotalField>("Total");
        Put(total, &IZOLTwoFieldReferences::put_FirstField, head);
        Put(total, &IZOLTwoFieldReferences::put_SecondField, head);
        head = total;
    }
    return head;
}

void ExpectEveryWalkFails(const FieldPtr& field, const FieldPtr& twin) {
    FieldPtr clone;
    EXPECT_STATUS(field->Clone(VARIANT_TRUE, clone.put()), E_UNEXPECTED);
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_STATUS(field->Equals(twin.get(), &equal), E_UNEXPECTED);
    EXPECT_THROW(host::SaveWithDom(field.get()), host::XmlError);
    EXPECT_THROW(host::SaveWithWriter(field.get()), host::XmlError);
}

TEST(Siblings, ReferencesStayBoundOnEveryRoad) {
    const auto source = NewSalesDocument();
    for (const Arrival& arrival : RoundTripsUnderEveryFlag(source)) {
        SCOPED_TRACE(arrival.route);
        ExpectBoundToItsOwnFields(arrival.object);
    }
}

TEST(Siblings, AVeryLongChainIsRefusedAndReleased) { ExpectEveryWalkFails(SummaryChain(50'000), SummaryChain(500)); }

TEST(Siblings, AChainThatDoublesIsRefused) { ExpectEveryWalkFails(DoublingChain(40), DoublingChain(40)); }

TEST(Siblings, ACircleIsRefused) {
    const FieldPtr first = NewSummary("Sum", nullptr);
    Put(first, &IZOLSummaryField::put_SummarizedField, NewSummary("Sum", first));
    ExpectEveryWalkFails(first, SummaryChain(500));
    Put(first, &IZOLSummaryField::put_SummarizedField, nullptr);
}

TEST(Siblings, IdsCannotCloseACircle) {
    const auto summary = [](const std::string& element, int id, const std::string& inside = "") {
        return "<" + element + " xsi:type='VelloraReports.SummaryField' id='" + std::to_string(id) + "'>" + inside +
               "</" + element + ">";
    };
    const auto document = [&](int lastId) {
        const std::string fields =
            summary("Field", 2, summary("SummarizedField", 3, summary("SummarizedField", lastId)));
        return Xml("ReportDocument",
                   "<DataDefinition xsi:type='VelloraReports.DataDefinition' id='1'>"
                   "<SummaryFields xsi:type='VelloraReports.Fields'>" +
                       fields + "</SummaryFields></DataDefinition>");
    };
    for (const int lastId : {2, 3, 4}) {
        const HRESULT expected = lastId == 4 ? S_OK : E_UNEXPECTED;
        EXPECT_STATUS(TryLoadDom(document(lastId)), expected);
        EXPECT_STATUS(TryLoadEvents(document(lastId)), expected);
    }
}

TEST(Siblings, FieldsOfDifferentKindsDiffer) {
    EXPECT_FALSE(AreEqual(NewField<SpecialField>("Region"), NewField<GroupNameField>("Region")));
    EXPECT_FALSE(AreEqual(New<IZOLFilterItem, FilterItem>(), New<IZOLFilterItem, FieldFilterItem>()));
}

TEST(Siblings, FindsTheOneFieldOfAName) {
    const auto fields = New<IZOLFields, Fields>();
    const auto twice = NewField<FormulaField>("Twice");
    for (const auto& field : {twice, NewField<FormulaField>("Once"), FieldPtr(), twice, NewField<FormulaField>("Two"),
                              NewField<ParameterField>("Two"), New<IZOLField, SpecialField>()}) {
        Put(fields, &IZOLFields::Add, field);
    }
    const std::pair<const char*, LONG> cases[] = {{"Twice", 0}, {"Once", 1}, {"Two", -1}, {"", 6}, {"once", -1}};
    for (const auto& [name, position] : cases) EXPECT_EQ(Get(fields, &IZOLFields::Find, name, 4, 0), position) << name;
}

TEST(Siblings, APasswordIsNotWrittenInTheClear) {
    const auto connection = New<IZOLConnectionInfos, ConnectionInfos>();
    const std::string password = "sesame";
    Put(connection, &IZOLConnectionInfos::put_Password, password);
    EXPECT_EQ(SaveDom(connection).find(password), std::string::npos);
    EXPECT_EQ(SaveWriter(connection).find(password), std::string::npos);
}

}  // namespace
}  // namespace quorvel::test
