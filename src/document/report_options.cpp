// The settings that hold for a whole report. They are only kept here; a host acts on them.
#include "xml/model.h"

namespace quorvel {

// The enumeration belongs to the cube model and has no tags, so it travels as a number.
template <>
struct xml::Serializer<VqCubeBuilderTypeEnum> : xml::NumberSerializer<VqCubeBuilderTypeEnum> {};

// The initial values are what a report has when nobody has set an option, and several of them are
// true or -1. Changing one changes each report that is made without setting it.
struct CKWReportOptionsProperties {
    bool EnableUseDummyData = false;
    bool EnableVerifyOnEveryPrint = false;
    bool EnableUseCaseInsensitiveSQLData = true;
    VqConvertDateTimeTypeEnum ConvertDateTimeType = vqConvertDateTimeTypeKeepDateTimeType;
    bool EnableTranslateDOSMemos = true;
    bool EnableTranslateDOSStrings = true;
    bool EnableUseIndexForSpeed = true;
    // The switches are independent here: putting one does not touch another, so a host has to
    // settle combinations by itself.
    bool EnableAsyncQuery = true;
    bool EnableSelectDistinctRecords = true;
    bool EnableSaveSummariesWithReport = true;
    bool EnableSaveDataWithReport = true;
    bool EnablePushDownGroupBy = false;
    bool DisplayGroupContentView = false;
    VqReportDocumentViewEnum PreferredView = vqReportDocumentQueryView;
    // Kept apart from EnableSelectDistinctRecords, though both start as true. Clearing one leaves
    // the other as it was.
    bool CanSelectDistinctRecords = true;
    bool CanSetTableLocation = false;
    // Starts at -1 and not at 0, so code that reads it must be ready for a negative number.
    // NumOfCachedBatches does the same, while RowsetBatchSize and NumOfBrowsingRecords start at 0.
    LONG MaxNumOfRecords = -1;
    Bstr InitialReportPartName;
    Bstr InitialDataContext;
    LONG RowsetBatchSize = 0;
    LONG NumOfBrowsingRecords = 0;
    // Written as a number by the Serializer specialization above. That has to be declared before
    // kElements first uses the type, or the general template would be chosen too early.
    VqCubeBuilderTypeEnum CubeBuilderType = vqCubeBuilderTypeDefault;
    VqReportStyleEnum ReportStyle = vqReportStyleNone;  // one plain tag in XML, unlike the definition's
    LONG NumOfCachedBatches = -1;
    bool RefreshTXProperties = true;
    // Only stored beside MaxNumOfRecords; no record is counted and no error is raised in this
    // class.
    bool ErrorOnMaxNumOfRecords = true;
};

// The class adds no logic to its properties: a put stores the value, and the element map carries
// it to and from XML. Fields, properties and rows follow the same order, which makes a forgotten
// entry easy to spot when an option is added.
class CKWReportOptions : public Model<CKWReportOptions, IZOLReportOptions>, public CKWReportOptionsProperties {
public:
    using Interfaces = InterfacesWithErrorInfo;

    QV_PROPERTY(EnableUseDummyData)
    QV_PROPERTY(EnableVerifyOnEveryPrint)
    QV_PROPERTY(EnableUseCaseInsensitiveSQLData)
    QV_PROPERTY(ConvertDateTimeType)
    QV_PROPERTY(EnableTranslateDOSMemos)
    QV_PROPERTY(EnableTranslateDOSStrings)
    QV_PROPERTY(EnableUseIndexForSpeed)
    QV_PROPERTY(EnableAsyncQuery)
    QV_PROPERTY(EnableSelectDistinctRecords)
    QV_PROPERTY(EnableSaveSummariesWithReport)
    QV_PROPERTY(EnableSaveDataWithReport)
    QV_PROPERTY(EnablePushDownGroupBy)
    QV_PROPERTY(DisplayGroupContentView)
    QV_PROPERTY(PreferredView)
    QV_PROPERTY(CanSelectDistinctRecords)
    QV_PROPERTY(CanSetTableLocation)
    QV_PROPERTY(MaxNumOfRecords)
    QV_PROPERTY(InitialReportPartName)
    QV_PROPERTY(InitialDataContext)
    QV_PROPERTY(RowsetBatchSize)
    QV_PROPERTY(NumOfBrowsingRecords)
    QV_PROPERTY(CubeBuilderType)
    QV_PROPERTY(ReportStyle)
    QV_PROPERTY(NumOfCachedBatches)
    QV_PROPERTY(RefreshTXProperties)
    QV_PROPERTY(ErrorOnMaxNumOfRecords)

    static constexpr ElementMap kElements{
        // The rows use the member names as they are, with no Named, so renaming a member here
        // would also rename its element and leave documents that were saved earlier with a name
        // that no row knows.
        QV_ROW(EnableUseDummyData),
        QV_ROW(EnableVerifyOnEveryPrint),
        QV_ROW(EnableUseCaseInsensitiveSQLData),
        QV_ROW(ConvertDateTimeType),
        QV_ROW(EnableTranslateDOSMemos),
        QV_ROW(EnableTranslateDOSStrings),
        QV_ROW(EnableUseIndexForSpeed),
        QV_ROW(EnableAsyncQuery),
        QV_ROW(EnableSelectDistinctRecords),
        QV_ROW(EnableSaveSummariesWithReport),
        QV_ROW(EnableSaveDataWithReport),
        QV_ROW(EnablePushDownGroupBy),
        QV_ROW(DisplayGroupContentView),
        QV_ROW(PreferredView),
        QV_ROW(CanSelectDistinctRecords),
        QV_ROW(CanSetTableLocation),
        QV_ROW(MaxNumOfRecords),
        QV_ROW(InitialReportPartName),
        QV_ROW(InitialDataContext),
        QV_ROW(RowsetBatchSize),
        QV_ROW(NumOfBrowsingRecords),
        QV_ROW(CubeBuilderType),
        QV_ROW(ReportStyle),
        QV_ROW(NumOfCachedBatches),
        QV_ROW(RefreshTXProperties),
        QV_ROW(ErrorOnMaxNumOfRecords),
    };
};

QV_IMPLEMENTS(CKWReportOptions, ReportOptions)

}  // namespace quorvel
