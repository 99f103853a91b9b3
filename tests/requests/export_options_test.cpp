#include "tests/servers.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

ComPtr<IZOLExportOptions> Holding(const AnyObject& record) {
    auto options = New<IZOLExportOptions, ExportOptions>();
    Put(options, &IZOLExportOptions::put_FormatOptions, record);
    return options;
}

TEST(ExportRecords, Facts) {
    const auto plain = [](const std::string& format) {
        return "IZOL" + format + "ExportFormatOptions IDispatch Persistence IMarshal IZOLObject";
    };
    const auto paged = [&](const std::string& format) { return "IZOLPageBasedExportFormatOptions " + plain(format); };
    const std::string range = "StartPageNumber EndPageNumber ";
    const Defaults worksheet{{"BaseAreaType", 255}, {"BaseAreaGroupNumber", 1}, {"ConstantColWidth", 720}};
    ExpectFacts({
        {"ExportOptions",
         "Persistence IZOLExportOptions IDispatch IMarshal IZOLObject",
         "ExportFormat ExportOptions UseDefault",
         {{"ExportFormatType", 5}}},
        {"RTFWordExportFormatOptions", paged("RTFWord"), range},
        {"EditableRTFExportFormatOptions", paged("EditableRTF"), range + "InsertPageBreaks"},
        {"PDFExportFormatOptions", paged("PDF"), range + "CreateBookmarksFromGroupTree"},
        {"HTMLExportFormatOptions", paged("HTML"), range + "BaseFile SeparatePages PageNavigator"},
        {"ExcelExportFormatOptions", paged("Excel"),
         range + "BaseAreaGroupNumber BaseAreaType ConstantColWidth ExcelTabHasColumnHeadings UseConstantColWidth "
                 "ExportPageAreaPairType ShowGridlines MaintainRelativeObjectPosition ExportPageBreaks "
                 "ConvertDatesToStrings",
         worksheet + Defaults{{"ExcelTabHasColumnHeadings", true}, {"ExportPageAreaPairType", 1}}},
        {"DataOnlyExcelExportFormatOptions", plain("DataOnlyExcel"),
         "BaseAreaGroupNumber BaseAreaType ConstantColWidth ExportObjectFormatting UseConstantColWidth "
         "ExportPageHeaderAndFooter ExportImages MaintainRelativeObjectPosition UseWorksheetFunctionsForSummaries "
         "MaintainColumnAlignment SimplifyPageHeaders ShowGroupOutlines",
         worksheet + Defaults{{"ExportPageHeaderAndFooter", true}, {"SimplifyPageHeaders", true}}},
        {"CharacterSeparatedValuesExportFormatOptions",
         plain("CharacterSeparatedValues"),
         "Separator Delimiter PreserveNumberFormatting PreserveDateFormatting ExportMode ReportSectionsOption "
         "GroupSectionsOption",
         {{"Separator", ","},
          {"Delimiter", "\""},
          {"PreserveNumberFormatting", true},
          {"PreserveDateFormatting", true}}},
        {"TextExportFormatOptions",
         plain("Text"),
         "LinesPerPage CharactersPerInch",
         {{"LinesPerPage", 60}, {"CharactersPerInch", 12}}},
    });
}

TEST(ExportRecords, TheBaseAreaIsOnePlainTag) {
    EXPECT_EQ(ElementText(SaveDom(New<IDispatch, ExcelExportFormatOptions>()), "BaseAreaType"), "WholeReport");
}

TEST(ExportRecords, APageRangeIsNotCopiedIntoAnotherFormat) {
    const auto pdf = New<IZOLPageBasedExportFormatOptions, PDFExportFormatOptions>();
    const auto word = New<IZOLPageBasedExportFormatOptions, RTFWordExportFormatOptions>();
    EXPECT_FALSE(AreEqual(word, pdf));
    ASSERT_OK(word->put_StartPageNumber(5));
    EXPECT_STATUS(word->CopyTo(pdf.get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(Get(pdf, &IZOLPageBasedExportFormatOptions::get_StartPageNumber), 0);
}

TEST(ExportRecords, OptionsWithDifferentRecordsAreNeverEqual) {
    const auto unpaginated = New<IZOLTextExportFormatOptions, TextExportFormatOptions>();
    ASSERT_OK(unpaginated->put_LinesPerPage(0));
    const std::vector<ComPtr<IZOLExportOptions>> all{
        Holding(nullptr),
        Holding(unpaginated),
        Holding(New<IDispatch, TextExportFormatOptions>()),
        Holding(New<IDispatch, CharacterSeparatedValuesExportFormatOptions>()),
        Holding(New<IDispatch, DataOnlyExcelExportFormatOptions>()),
        Holding(New<IDispatch, PDFExportFormatOptions>()),
        Holding(New<IDispatch, RTFWordExportFormatOptions>()),
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = 0; j < all.size(); ++j)
            EXPECT_EQ(AreEqual(all[i], Clone(all[j])), i == j) << i << " " << j;
    }
}

TEST(ExportRecords, ARecordThatCannotBeClonedFailsADeepCopyAndIsSharedByAShallowOne) {
    const auto real = New<IDispatch, TextExportFormatOptions>();
    const Spy<IZOLTextExportFormatOptions> foreign(real), another(real);
    const auto options = Holding(foreign.get());
    const auto target = Holding(real);
    EXPECT_STATUS(options->CopyTo(target.get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_TRUE(IsSame(Get(target, &IZOLExportOptions::get_FormatOptions), real));
    EXPECT_TRUE(AreEqual(options, Clone(options, kShallow)));
    EXPECT_FALSE(AreEqual(options, Holding(another.get())));
}

TEST(ExportRecords, AHostsPageBasedRecordIsClonedAndComparedThroughThatInterface) {
    Spy<IZOLPageBasedExportFormatOptions> foreign(New<IDispatch, PDFExportFormatOptions>());
    const auto options = Holding(foreign.get());
    const auto clone = Clone(options);
    EXPECT_TRUE(AreEqual(options, clone));
    EXPECT_EQ(foreign.calls(), (Names{"Clone", "Equals"}));
    foreign.FailOn("Equals", E_ACCESSDENIED);
    VARIANT_BOOL equal;
    EXPECT_STATUS(options->Equals(clone.get(), &equal), E_ACCESSDENIED);
}

TEST(ExportRecords, OptionsThatNameThemselvesAsTheirRecordDoNotLoad) {
    const std::string loop =
        "<ExportOptions xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
        "xsi:type='VelloraReports.ExportOptions' id='7'><ExportOptions id='7'/></ExportOptions>";
    for (const auto load : {&TryLoadDom, &TryLoadEvents}) {
        EXPECT_STATUS(load(loop, nullptr), E_UNEXPECTED);
        EXPECT_STATUS(load(loop, Holding(nullptr)), E_UNEXPECTED);
        EXPECT_STATUS(load(Xml("ExportOptions", loop), nullptr), E_UNEXPECTED);
    }
}

TEST(ExportRecords, OptionsThatAHostPutInsideThemselvesFailToSaveCloneAndCompare) {
    const auto options = New<IZOLExportOptions, ExportOptions>();
    const auto other = New<IZOLExportOptions, ExportOptions>();
    for (const auto& each : {options, other}) Put(each, &IZOLExportOptions::put_FormatOptions, each);

    EXPECT_THROW(host::SaveWithDom(options.get()), host::XmlError);
    EXPECT_THROW(host::SaveWithWriter(options.get()), host::XmlError);
    ComPtr<IZOLExportOptions> clone;
    EXPECT_STATUS(options->Clone(VARIANT_TRUE, clone.put()), E_UNEXPECTED);
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_STATUS(options->Equals(other.get(), &equal), E_UNEXPECTED);

    for (const auto& each : {options, other}) Put(each, &IZOLExportOptions::put_FormatOptions, nullptr);
}

// The record of this side is read first, as it is when the other side takes it away.
TEST(ExportRecords, ACompareHoldsItsRecordWhileTheOtherOptionsTakeItAway) {
    const auto options = Holding(New<IDispatch, PDFExportFormatOptions>());
    Spy<IZOLExportOptions> other(Holding(New<IDispatch, PDFExportFormatOptions>()));
    other.DoFirstOn("get_FormatOptions", [&] { Put(options, &IZOLExportOptions::put_FormatOptions, nullptr); });
    EXPECT_TRUE(AreEqual(options, other.get()));
}

// A host may chain options through their records as far as it likes. Releasing the first must not take a step down
// the stack for each link.
TEST(ExportRecords, AChainOfAnyLengthIsReleased) {
    ASSERT_OK(LibraryServer().canUnloadNow()) << "an earlier test left an object alive";
    ComPtr<IClassFactory> factory;
    ASSERT_OK(LibraryServer().getClassObject(__uuidof(ExportOptions), __uuidof(IClassFactory), factory.put_void()));
    const auto make = [&] {
        ComPtr<IZOLExportOptions> made;
        Require(factory->CreateInstance(nullptr, __uuidof(IZOLExportOptions), made.put_void()), "CreateInstance");
        return made;
    };
    auto first = make();
    auto last = first;
    for (int length = 1; length < 200'000; ++length) {
        auto next = make();
        ASSERT_OK(last->put_FormatOptions(next.get()));
        last = std::move(next);
    }
    factory = nullptr;
    last = nullptr;
    first = nullptr;
    EXPECT_OK(LibraryServer().canUnloadNow());
}

}  // namespace
}  // namespace quorvel::test
