#include "tests/support/creation_error.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

ComPtr<IZOLReportDocument> NewDocument() { return New<IZOLReportDocument, ReportDocument>(); }

TEST(ReportDocument, Facts) {
    ExpectFacts({
        {"ReportDocument",
         "IZOLReportDocument IZOLDataDocument IZOLDocument IDispatch Persistence IMarshal IZOLObject",
         "Name RemoteID UID Options Timestamp Database DataDefinition SummaryInfo ReportDefinition PrintOptions "
         "ReportOptions CubeViewDocument MajorVersion MinorVersion ExcelViewDocument",
         {{"PropertyBag", Child{"PropertyBag"}},
          {"Database", Child{"Database"}},
          {"DataDefinition", Child{"DataDefinition"}},
          {"SummaryInfo", Child{"SummaryInfo"}},
          {"ReportDefinition", Child{"ReportDefinition"}},
          {"PrintOptions", Child{"PrintOptions"}},
          {"ReportOptions", Child{"ReportOptions"}},
          {"CubeViewDocument", Child{"CubeViewDocument"}},
          {"ExcelViewDocument", Child{"ExcelViewDocument"}}}},
    });
}

TEST(ReportDocument, ACompareMakesTheChildrenThatASaveAndACloneLeaveOut) {
    const host::Options omitNulls{.omitNullValues = true};
    const auto document = NewDocument();
    const auto clone = Clone(document);
    for (const auto& each : {document, clone}) {
        EXPECT_EQ(SavedNames(each, omitNulls), (Names{"Options", "Timestamp", "MajorVersion", "MinorVersion"}));
    }
    EXPECT_TRUE(AreEqual(document, clone));
    for (const auto& each : {document, clone}) EXPECT_EQ(SavedNames(each, omitNulls).size(), 4u + 9u);
}

TEST(ReportDocument, HandsOutEmptyNamesAsNull) {
    const auto document = NewDocument();
    Put(document, &IZOLDocument::put_Name, "");
    Put(document, &IZOLDocument::put_RemoteID, "");
    EXPECT_EQ(Get(document, &IZOLDocument::get_Name), nullptr);
    EXPECT_EQ(Get(document, &IZOLDocument::get_RemoteID), nullptr);
}

TEST(ReportDocument, KeepsItsTimestampWhenTheNewOneCannotBeCopied) {
    const auto document = NewDocument();
    Put(document, &IZOLDocument::put_Timestamp, LONG{7});
    VARIANT invalid{};
    invalid.vt = 0x0FF0;
    EXPECT_STATUS(document->put_Timestamp(invalid), DISP_E_BADVARTYPE);
    EXPECT_EQ(Get(document, &IZOLDocument::get_Timestamp).get().lVal, 7);
}

TEST(ReportDocument, NamesTheChildThatCannotBeMade) {
    using Document = IZOLReportDocument;
    const auto document = NewDocument();
    EXPECT_EQ(NameInEarlyCreationError<PropertyBag>(document, &Document::get_PropertyBag), "PropertyBag");
    EXPECT_EQ(NameInEarlyCreationError<Database>(document, &Document::get_Database), "Database");
    EXPECT_EQ(NameInEarlyCreationError<DataDefinition>(document, &Document::get_DataDefinition), "DataDefinition");
    EXPECT_EQ(NameInEarlyCreationError<SummaryInfo>(document, &Document::get_SummaryInfo), "SummaryInfo");
    EXPECT_EQ(NameInEarlyCreationError<ReportDefinition>(document, &Document::get_ReportDefinition),
              "ReportDefinition");
    EXPECT_EQ(NameInEarlyCreationError<PrintOptions>(document, &Document::get_PrintOptions), "PrintOptions");
    EXPECT_EQ(NameInEarlyCreationError<ReportOptions>(document, &Document::get_ReportOptions), "ReportOptions");
    EXPECT_EQ(NameInEarlyCreationError<CubeViewDocument>(document, &Document::get_CubeViewDocument),
              "CubeViewDocument");
    EXPECT_EQ(NameInEarlyCreationError<ExcelViewDocument>(document, &Document::get_ExcelViewDocument),
              "ExcelViewDocument");
}

TEST(ReportDocument, ADeepCopyAsksTheTargetForTheDatabaseToBindTo) {
    const auto source = NewDocument();
    Get(source, &IZOLDataDocument::get_DataDefinition);
    const Spy<IZOLReportDocument> target(NewDocument());
    EXPECT_OK(source->CopyTo(target.get(), VARIANT_TRUE));
    EXPECT_EQ(target.calls(),
              (Names{"put_Name", "put_RemoteID", "put_PropertyBag", "put_Options", "put_Timestamp", "put_Database",
                     "get_Database", "put_DataDefinition", "put_SummaryInfo", "put_ReportDefinition",
                     "put_PrintOptions", "put_ReportOptions", "put_CubeViewDocument", "put_MajorVersion",
                     "put_MinorVersion", "put_ExcelViewDocument"}));
}

TEST(ReportDocument, ADeepCopyHoldsTheDataDefinitionThatTheTargetTakesAway) {
    const auto source = NewDocument();
    Put(Get(Get(source, &IZOLDataDocument::get_DataDefinition), &IZOLDataDefinition::get_RecordFilter),
        &IZOLFilter::put_Text, "{Orders.Amount} > 100");
    Spy<IZOLReportDocument> target(NewDocument());
    target.DoFirstOn("get_Database", [&] { Put(source, &IZOLDataDocument::put_DataDefinition, nullptr); });
    EXPECT_OK(source->CopyTo(target.get(), VARIANT_TRUE));
    const auto copied = Get(target.get(), &IZOLDataDocument::get_DataDefinition);
    EXPECT_EQ(Get(Get(copied, &IZOLDataDefinition::get_RecordFilter), &IZOLFilter::get_Text), "{Orders.Amount} > 100");
}

TEST(ReportDocument, ADocumentOfAnotherKindIsNeitherEqualNorATarget) {
    const auto document = NewDocument();
    const Spy<IZOLDataDocument> other(NewDocument());
    EXPECT_STATUS(document->CopyTo(other.get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(document, other.get()));
}

}  // namespace
}  // namespace quorvel::test
