// The option records of the formatted and the data-only Excel export.
#include "requests/export_base.h"

namespace quorvel {

struct WorksheetLayout {
    VqAreaSectionKindEnum BaseAreaType = vqAreaSectionKindWholeReport;
    LONG BaseAreaGroupNumber = 1;
    bool UseConstantColWidth = false;
    LONG ConstantColWidth = 720;
    bool MaintainRelativeObjectPosition = false;
};

struct CExcelExportFormatOptionsData : WorksheetLayout {
    bool ExcelTabHasColumnHeadings = true;
    VqExportPageAreaKindEnum ExportPageAreaPairType = vqExportPageAreaKindOncePerReport;
    bool ShowGridlines = false;
    bool ExportPageBreaks = false;
    bool ConvertDatesToStrings = false;
};

class CExcelExportFormatOptions : public PageBased<CExcelExportFormatOptions, IZOLExcelExportFormatOptions>,
                                  public CExcelExportFormatOptionsData {
public:
    QV_PROPERTY(BaseAreaType)
    QV_PROPERTY(BaseAreaGroupNumber)
    QV_PROPERTY(UseConstantColWidth)
    QV_PROPERTY(ConstantColWidth)
    QV_PROPERTY(MaintainRelativeObjectPosition)
    QV_PROPERTY(ExcelTabHasColumnHeadings)
    QV_PROPERTY(ExportPageAreaPairType)
    QV_PROPERTY(ShowGridlines)
    QV_PROPERTY(ExportPageBreaks)
    QV_PROPERTY(ConvertDatesToStrings)

    static constexpr ElementMap kElements{
        IZOLPageBasedExportFormatOptionsImpl::kElements,
        QV_ROW(BaseAreaGroupNumber),
        QV_ROW(BaseAreaType),
        QV_ROW(ConstantColWidth),
        QV_ROW(ExcelTabHasColumnHeadings),
        QV_ROW(UseConstantColWidth),
        QV_ROW(ExportPageAreaPairType),
        QV_ROW(ShowGridlines),
        QV_ROW(MaintainRelativeObjectPosition),
        QV_ROW(ExportPageBreaks),
        QV_ROW(ConvertDatesToStrings),
    };
};

struct CDataOnlyExcelExportFormatOptionsData : WorksheetLayout {
    bool ExportObjectFormatting = false;
    bool ExportPageHeaderAndFooter = true;
    bool ExportImages = false;
    bool UseWorksheetFunctionsForSummaries = false;
    bool MaintainColumnAlignment = false;
    bool SimplifyPageHeaders = true;
    bool ShowGroupOutlines = false;
};

class CDataOnlyExcelExportFormatOptions
    : public Model<CDataOnlyExcelExportFormatOptions, IZOLDataOnlyExcelExportFormatOptions>,
      public CDataOnlyExcelExportFormatOptionsData {
public:
    QV_PROPERTY(BaseAreaType)
    QV_PROPERTY(BaseAreaGroupNumber)
    QV_PROPERTY(UseConstantColWidth)
    QV_PROPERTY(ConstantColWidth)
    QV_PROPERTY(MaintainRelativeObjectPosition)
    QV_PROPERTY(ExportObjectFormatting)
    QV_PROPERTY(ExportPageHeaderAndFooter)
    QV_PROPERTY(ExportImages)
    QV_PROPERTY(UseWorksheetFunctionsForSummaries)
    QV_PROPERTY(MaintainColumnAlignment)
    QV_PROPERTY(SimplifyPageHeaders)
    QV_PROPERTY(ShowGroupOutlines)
    QV_RESERVED_FIVE()

    static constexpr ElementMap kElements{
        QV_ROW(BaseAreaGroupNumber),
        QV_ROW(BaseAreaType),
        QV_ROW(ConstantColWidth),
        QV_ROW(ExportObjectFormatting),
        QV_ROW(UseConstantColWidth),
        QV_ROW(ExportPageHeaderAndFooter),
        QV_ROW(ExportImages),
        QV_ROW(MaintainRelativeObjectPosition),
        QV_ROW(UseWorksheetFunctionsForSummaries),
        QV_ROW(MaintainColumnAlignment),
        QV_ROW(SimplifyPageHeaders),
        QV_ROW(ShowGroupOutlines),
    };
};

QV_IMPLEMENTS(CExcelExportFormatOptions, ExcelExportFormatOptions)
QV_IMPLEMENTS(CDataOnlyExcelExportFormatOptions, DataOnlyExcelExportFormatOptions)

}  // namespace quorvel
