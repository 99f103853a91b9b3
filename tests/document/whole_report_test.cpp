// Stored documents, written by hand, from end to end.
#include "framework/items.h"
#include "tests/support/files.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

void ExpectToTravel(const ComPtr<IZOLObject>& source) {
    for (const Arrival& arrival : RoundTripsUnderEveryFlag(source)) {
        EXPECT_TRUE(AreEqual(source, arrival.object)) << arrival.route;
    }
    EXPECT_TRUE(AreEqual(source, Clone(source)));
}

TEST(SampleReport, BothRoadsReadTheSameReportAndItTravels) {
    const std::string xml = ReadSourceFile("examples/sales_report.xml");
    const auto report = LoadDom<IZOLReportDocument>(xml);
    ExpectToTravel(As<IZOLObject>(report));
    EXPECT_TRUE(AreEqual(report, LoadEvents<IZOLReportDocument>(xml)));

    const auto definition = Get(report, &IZOLReportDocument::get_ReportDefinition);
    EXPECT_EQ(Get(Get(definition, &IZOLReportDefinition::get_DetailArea), &IZOLArea::get_Name), "OrdersArea");
    EXPECT_EQ(Get(Get(definition, &IZOLReportDefinition::FindObjectByName, "title"), &IZOLTextObject::get_Text),
              "Sales by region");
    const auto format =
        Get(Get(definition, &IZOLReportDefinition::FindObjectByName, "Amount"), &IZOLFieldObject::get_FieldFormat);
    EXPECT_EQ(Get(Get(format, &IZOLFieldFormat::get_NumericFormat), &IZOLNumericFieldFormat::get_CurrencySymbol), "£");
}

TEST(EveryKindOfObject, LoadsAsItsOwnClassAndTravels) {
    const std::string xml = ReadSourceFile("tests/fixtures/every_kind.xml");
    for (const auto& objects : {LoadDom<IZOLReportObjects>(xml), LoadEvents<IZOLReportObjects>(xml)}) {
        std::vector<int> kinds;
        for (IZOLReportObject& object : Items(objects)) {
            kinds.push_back(Get(&object, &IZOLReportObject::get_Kind));
            EXPECT_EQ(ClassNameOf(&object),
                      "VelloraReports." + ToUtf8(Get(&object, &IZOLReportObject::get_Name).view()));
        }
        EXPECT_EQ(kinds, (std::vector{0, 1, 2, 2, 12, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        ExpectToTravel(As<IZOLObject>(objects));
    }
}

}  // namespace
}  // namespace quorvel::test
