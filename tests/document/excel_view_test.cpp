/*
 * Covers the Excel view's destination, whose three texts are set in one call, and the failure to
 * make the document's list of views.
 */
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

TEST(ExcelView, SetDestinationReplacesAllThreeTexts) {
    const auto info = New<IZOLExcelViewInfo, ExcelViewInfo>();
    Put(info, &IZOLExcelViewInfo::SetDestination, "Old", "Totals", "A1");
    EXPECT_EQ(Get(info, &IZOLExcelViewInfo::get_DestinationTable), "Totals");
    // The null must clear "Totals", not leave it standing.
    Put(info, &IZOLExcelViewInfo::SetDestination, "Sales", nullptr, "B2:D9");
    EXPECT_EQ(Get(info, &IZOLExcelViewInfo::get_DestinationTable), nullptr);

    const auto infos = New<IZOLExcelViewInfos, ExcelViewInfos>();
    Put(infos, &IZOLExcelViewInfos::Add, info);
    EXPECT_EQ(ElementText(SaveDom(infos), "ViewInfo/Sheet"), "Sales");
    EXPECT_EQ(ElementText(SaveDom(infos), "ViewInfo/Range"), "B2:D9");
}

TEST(ExcelView, AListThatCannotBeMadeIsAFailure) {
    const auto view = New<IZOLExcelViewDocument, ExcelViewDocument>();
    // Comes after the view, whose own creation succeeds; the missing class shows only when the
    // list is asked for.
    const Unregistered missing(__uuidof(ExcelViewInfos));
    ComPtr<IZOLExcelViewInfos> infos;
    EXPECT_STATUS(view->get_ExcelViewInfos(nullptr), E_POINTER);
    EXPECT_STATUS(view->get_ExcelViewInfos(infos.put()), REGDB_E_CLASSNOTREG);
}

}  // namespace
}  // namespace quorvel::test
