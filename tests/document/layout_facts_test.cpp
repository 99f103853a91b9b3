/*
 * Holds the expected facts of the layout, option and Excel view classes as tables for ExpectFacts.
 * A row has the class name, its interfaces, the elements it saves and, where there are some, the
 * values or children that a new object starts with. Strings and defaults that several classes have
 * in common are built once and joined, so a change to a shared piece changes the expectation for
 * each class that uses it.
 */
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

TEST(Layout, Facts) {
    // AreaPairType and AreaType are absent because a new area has a kind without names; they
    // appear once a kind such as 1 is put.
    const std::string areaElements = "Sections Name Format";
    // Child stands for an object rather than a plain value, and its text is the class expected
    // there: the Format of an area is an AreaFormat.
    const Defaults area = {{"Sections", Child{"Sections"}}, {"Format", Child{"AreaFormat"}}};
    // Begins with a space because it is appended to the interface names. The formats share
    // ISPersistXmlContentReference, which the areas and sections do not list.
    const std::string formatTail = " Persistence ISPersistXmlContentReference IMarshal IZOLObject";
    // The order counts as part of the format. The group format appends its two elements after
    // ConditionFormulas, just as the multi-column area appends its three after Format.
    const std::string formatElements =
        "Suppress NewPageAfter NewPageBefore KeepTogether ResetPageNumberAfter PrintAtBottomOfPage Hide "
        "ConditionFormulas";
    const Defaults formulas = {{"ConditionFormulas", Child{"SectionAreaFormatConditionFormulas"}}};
    // An area format starts with EnableSuppress set, while a section format below starts with
    // EnableKeepTogether set instead.
    const Defaults areaFormat = formulas + Defaults{{"EnableSuppress", true}};

    // Defaults go by property and the third column by element, and the two can differ: a section's
    // ReportObjects is saved as Objects, and a section format's BackgroundColor as BackColor. An
    // empty third column belongs to a list, which saves no elements while it has no items.
    ExpectFacts({
        {"ReportDefinition",
         "IZOLReportDefinition IDispatch Persistence IMarshal IZOLObject",
         "Areas ReportStyle",
         {{"Areas", Child{"Areas"}}, {"ReportStyle", 255}}},
        {"Areas", "IZOLAreas IDispatch Persistence IZOLObject IMarshal", ""},
        {"Area", "IZOLArea IDispatch Persistence IMarshal IZOLObject", areaElements, area},
        {"MultiColumnArea", "IDispatch IZOLMultiColumnArea IZOLArea Persistence IMarshal IZOLObject",
         areaElements + " HorizontalGap DetailHeight DetailWidth", area},
        {"AreaFormat", "IZOLAreaFormat IDispatch" + formatTail, formatElements, areaFormat},
        {"GroupAreaFormat", "IDispatch IZOLGroupAreaFormat IZOLAreaFormat" + formatTail,
         formatElements + " RepeatGroupHeader KeepGroupTogether", areaFormat},
        {"Sections", "IZOLSections IDispatch Persistence IZOLObject IMarshal", ""},
        {"Section",
         "IZOLSection IDispatch Persistence IMarshal IZOLObject",
         "SectionCode Name Width Height Format Objects",
         {{"Format", Child{"SectionFormat"}}, {"ReportObjects", Child{"ReportObjects"}}}},
        {"SectionFormat", "IZOLSectionFormat IDispatch" + formatTail,
         "CssClass BackColor Suppress NewPageAfter NewPageBefore KeepTogether PrintAtBottomOfPage ResetPageNumberAfter "
         "SuppressIfBlank UnderlaySection ConditionFormulas",
         formulas + Defaults{{"BackgroundColor", -1}, {"EnableKeepTogether", true}}},
    });
}

TEST(DocumentOptions, Facts) {
    // Unlike the layout classes, these three also list ISupportErrorInfo.
    const std::string tail = " IDispatch ISupportErrorInfo Persistence IMarshal IZOLObject";
    // Only some options have a row among the defaults. EnableUseDummyData, for one, is saved but
    // has none, while MaxNumOfRecords and NumOfCachedBatches start at -1 and not at 0.
    ExpectFacts({
        {"ReportOptions",
         "IZOLReportOptions" + tail,
         "EnableUseDummyData EnableVerifyOnEveryPrint EnableUseCaseInsensitiveSQLData ConvertDateTimeType "
         "EnableTranslateDOSMemos EnableTranslateDOSStrings EnableUseIndexForSpeed EnableAsyncQuery "
         "EnableSelectDistinctRecords EnableSaveSummariesWithReport EnableSaveDataWithReport EnablePushDownGroupBy "
         "DisplayGroupContentView PreferredView CanSelectDistinctRecords CanSetTableLocation MaxNumOfRecords "
         "InitialReportPartName InitialDataContext RowsetBatchSize NumOfBrowsingRecords CubeBuilderType ReportStyle "
         "NumOfCachedBatches RefreshTXProperties ErrorOnMaxNumOfRecords",
         {{"EnableUseCaseInsensitiveSQLData", true},
          {"ConvertDateTimeType", 3},
          {"EnableTranslateDOSMemos", true},
          {"EnableTranslateDOSStrings", true},
          {"EnableUseIndexForSpeed", true},
          {"EnableAsyncQuery", true},
          {"EnableSelectDistinctRecords", true},
          {"CanSelectDistinctRecords", true},
          {"EnableSaveSummariesWithReport", true},
          {"EnableSaveDataWithReport", true},
          {"PreferredView", 1},
          {"MaxNumOfRecords", -1},
          {"ReportStyle", 255},
          {"NumOfCachedBatches", -1},
          {"RefreshTXProperties", true},
          {"ErrorOnMaxNumOfRecords", true}}},
        {"PrintOptions",
         "IZOLPrintOptions" + tail,
         "DriverName PrinterName PortName PageMargins PageContentWidth PageContentHeight PaperOrientation PaperSize "
         "PaperSource PrinterDuplex",
         {{"PaperOrientation", 1}, {"PaperSource", 15}}},
        {"PageMargins", "IZOLPageMargins" + tail, "Left Right Top Bottom"},
    });
}

TEST(ExcelView, Facts) {
    // Neither IMarshal nor ISupportErrorInfo is among the interfaces here.
    const std::string tail = " IDispatch Persistence IZOLObject";
    // The property ExcelViewInfos is saved as ViewInfos, and a new view info already counts as
    // dirty.
    ExpectFacts({
        {"ExcelViewDocument",
         "IZOLExcelViewDocument" + tail,
         "Storage ViewInfos",
         {{"ExcelViewInfos", Child{"ExcelViewInfos"}}}},
        {"ExcelViewInfos", "IZOLExcelViewInfos" + tail, ""},
        {"ExcelViewInfo",
         "IZOLExcelViewInfo" + tail,
         "GroupPath LinkedData SelectedData Dirty SearchFilter SearchFields Sheet Table Range",
         {{"Dirty", true}}},
    });
}

}  // namespace
}  // namespace quorvel::test
