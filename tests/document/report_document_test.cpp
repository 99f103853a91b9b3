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

template <class Coclass, class I, class Child>
void ExpectNamedCreationFailure(HRESULT (STDMETHODCALLTYPE I::*getter)(Child**), const std::string& name) {
    const auto document = NewDocument();
    const Unregistered absent(__uuidof(Coclass));

    // The creation comes before the look at the out-parameter.
    EXPECT_STATUS((*document.*getter)(nullptr), REGDB_E_CLASSNOTREG) << name;
    EXPECT_TRUE(TakeError().value().description.ends_with(" - " + name)) << name;
}

TEST(ReportDocument, NamesTheChildThatCannotBeMade) {
    using Document = IZOLReportDocument;
    ExpectNamedCreationFailure<PropertyBag>(&Document::get_PropertyBag, "PropertyBag");
    ExpectNamedCreationFailure<Database>(&Document::get_Database, "Database");
    ExpectNamedCreationFailure<DataDefinition>(&Document::get_DataDefinition, "DataDefinition");
    ExpectNamedCreationFailure<SummaryInfo>(&Document::get_SummaryInfo, "SummaryInfo");
    ExpectNamedCreationFailure<ReportDefinition>(&Document::get_ReportDefinition, "ReportDefinition");
    ExpectNamedCreationFailure<PrintOptions>(&Document::get_PrintOptions, "PrintOptions");
    ExpectNamedCreationFailure<ReportOptions>(&Document::get_ReportOptions, "ReportOptions");
    ExpectNamedCreationFailure<CubeViewDocument>(&Document::get_CubeViewDocument, "CubeViewDocument");
    ExpectNamedCreationFailure<ExcelViewDocument>(&Document::get_ExcelViewDocument, "ExcelViewDocument");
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

TEST(ReportDocument, ADocumentOfAnotherKindIsNeitherEqualNorATarget) {
    const auto document = NewDocument();
    const Spy<IZOLDataDocument> other(NewDocument());
    EXPECT_STATUS(document->CopyTo(other.get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(document, other.get()));
}

}  // namespace
}  // namespace quorvel::test
