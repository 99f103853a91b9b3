/*
 * Checks a report part identifier, the collection of them and the bookmark that holds one. One
 * test states their interfaces, saved elements and defaults. The other passes a data context
 * through the collection's entries, first with a null among them and then with one that fails.
 */
#include "tests/support/class_facts.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

TEST(ReportPartIds, Facts) {
    ExpectFacts({
        {"ReportPartID",
         "IDispatch IZOLReportPartID Persistence ISupportErrorInfo IZOLObject",
         "Name DataContext",
         {{"Name", ""}, {"DataContext", ""}}},
        {"ReportPartIDs", "IDispatch IZOLReportPartIDs Persistence ISupportErrorInfo IZOLObject", ""},
        {"ReportPartBookmark",
         "IZOLReportPartBookmark IDispatch ISupportErrorInfo Persistence IZOLObject",
         "ReportURI ReportPartID",
         {{"ReportPartID", Child{"ReportPartID"}}}},
    });
}

TEST(ReportPartIds, CompletingTheContextPassesOverNullsAndStopsAtAFailure) {
    const auto first = New<IZOLReportPartID, ReportPartID>();
    const auto last = New<IZOLReportPartID, ReportPartID>();
    Spy<IZOLReportPartID> middle(New<IZOLReportPartID, ReportPartID>());
    const auto ids = New<IZOLReportPartIDs, ReportPartIDs>();
    for (IZOLReportPartID* id : std::vector<IZOLReportPartID*>{first.get(), nullptr, last.get()})
        ASSERT_OK(ids->Add(id));
    // The null is saved as an element too, so three entries give three names.
    EXPECT_EQ(SavedNames(ids), Names(3, "ReportPartID"));
    EXPECT_OK(Try(ids, &IZOLReportPartIDs::CompleteDataContext, "/Year[2001]"));
    EXPECT_EQ(Get(last, &IZOLReportPartID::get_DataContext), "/Year[2001]");

    // The index counts from zero, so the spy replaces the null between first and last.
    Put(ids, &IZOLReportPartIDs::put_Item, LONG{1}, middle.get());
    middle.FailOn("put_DataContext", E_ACCESSDENIED);
    TakeError();
    EXPECT_STATUS(ids->CompleteDataContext(nullptr), E_ACCESSDENIED);
    EXPECT_TRUE(TakeError());
    // The entry before the spy was already cleared and is not rolled back, while the one after it
    // was not reached.
    EXPECT_EQ(Get(first, &IZOLReportPartID::get_DataContext), nullptr);
    EXPECT_EQ(Get(last, &IZOLReportPartID::get_DataContext), "/Year[2001]");
}

}  // namespace
}  // namespace quorvel::test
