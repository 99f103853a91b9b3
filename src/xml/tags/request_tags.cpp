#include "quorvel.h"
#include "xml/tag_map.h"

namespace quorvel::xml {

constexpr TagPair CExportPageAreaKindEnumTagMap[] = {
    {vqExportPageAreaKindNoPageAreaPair, "NoPageAreaPair"_name},
    {vqExportPageAreaKindOncePerReport, "OncePerReport"_name},
    {vqExportPageAreaKindForEachPage, "ForEachPage"_name},
};
QV_TAG_MAP(VqExportPageAreaKindEnum, CExportPageAreaKindEnumTagMap)

constexpr TagPair CReportExportFormatEnumTagMap[] = {
    {vqReportExportFormatVelloraReports, "VelloraReports"_name},
    {vqReportExportFormatMSWord, "MSWord"_name},
    {vqReportExportFormatMSExcel, "MSExcel"_name},
    {vqReportExportFormatRTF, "RTF"_name},
    {vqReportExportFormatHTML, "HTML"_name},
    {vqReportExportFormatPDF, "PDF"_name},
    {vqReportExportFormatRecordToMSExcel, "RecordToMSExcel"_name},
    {vqReportExportFormatText, "Text"_name},
    {vqReportExportFormatCharacterSeparatedValues, "CharacterSeparatedValues"_name},
    {vqReportExportFormatTabSeparatedText, "TabSeparatedText"_name},
    {vqReportExportFormatEditableRTF, "EditableRTF"_name},
};
QV_TAG_MAP(VqReportExportFormatEnum, CReportExportFormatEnumTagMap)

constexpr TagPair CCSVExportModeEnumTagMap[] = {
    {vqCSVExportModeLegacy, "Legacy"_name},
    {vqCSVExportModeStandard, "Standard"_name},
};
QV_TAG_MAP(VqCSVExportModeEnum, CCSVExportModeEnumTagMap)

constexpr TagPair CCSVExportSectionsOptionEnumTagMap[] = {
    {vqCSVExportSectionsOptionExport, "Export"_name},
    {vqCSVExportSectionsOptionExportIsolated, "ExportIsolated"_name},
    {vqCSVExportSectionsOptionDoNotExport, "DoNotExport"_name},
};
QV_TAG_MAP(VqCSVExportSectionsOptionEnum, CCSVExportSectionsOptionEnumTagMap)

constexpr TagPair CSearchModeEnumTagMap[] = {
    {vqSearchModeForward, "Forward"_name},
    {vqSearchModeBackward, "Backward"_name},
};
QV_TAG_MAP(VqSearchModeEnum, CSearchModeEnumTagMap)

}  // namespace quorvel::xml
