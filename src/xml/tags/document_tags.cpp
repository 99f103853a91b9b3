#include "quorvel.h"
#include "xml/tag_map.h"

namespace quorvel::xml {

constexpr TagPair CPaperOrientationEnumTagMap[] = {
    {vqPaperOrientationDefault, "Default"_name},
    {vqPaperOrientationPortrait, "Portrait"_name},
    {vqPaperOrientationLandscape, "Landscape"_name},
};
QV_TAG_MAP(VqPaperOrientationEnum, CPaperOrientationEnumTagMap)

constexpr TagPair CPaperSizeEnumTagMap[] = {
    {vqPaperSizeDefault, "Default"_name},
    {vqPaperSizePaperLetter, "PaperLetter"_name},
    {vqPaperSizePaperLetterSmall, "PaperLetterSmall"_name},
    {vqPaperSizePaperTabloid, "PaperTabloid"_name},
    {vqPaperSizePaperLedger, "PaperLedger"_name},
    {vqPaperSizePaperLegal, "PaperLegal"_name},
    {vqPaperSizePaperStatement, "PaperStatement"_name},
    {vqPaperSizePaperExecutive, "PaperExecutive"_name},
    {vqPaperSizePaperA3, "PaperA3"_name},
    {vqPaperSizePaperA4, "PaperA4"_name},
    {vqPaperSizePaperA4Small, "PaperA4Small"_name},
    {vqPaperSizePaperA5, "PaperA5"_name},
    {vqPaperSizePaperB4, "PaperB4"_name},
    {vqPaperSizePaperB5, "PaperB5"_name},
    {vqPaperSizePaperFolio, "PaperFolio"_name},
    {vqPaperSizePaperQuarto, "PaperQuarto"_name},
    {vqPaperSizePaper10x14, "Paper10x14"_name},
    {vqPaperSizePaper11x17, "Paper11x17"_name},
    {vqPaperSizePaperNote, "PaperNote"_name},
    {vqPaperSizePaperEnvelope9, "PaperEnvelope9"_name},
    {vqPaperSizePaperEnvelope10, "PaperEnvelope10"_name},
    {vqPaperSizePaperEnvelope11, "PaperEnvelope11"_name},
    {vqPaperSizePaperEnvelope12, "PaperEnvelope12"_name},
    {vqPaperSizePaperEnvelope14, "PaperEnvelope14"_name},
    {vqPaperSizePaperCsheet, "PaperCsheet"_name},
    {vqPaperSizePaperDsheet, "PaperDsheet"_name},
    {vqPaperSizePaperEsheet, "PaperEsheet"_name},
    {vqPaperSizePaperEnvelopeDL, "PaperEnvelopeDL"_name},
    {vqPaperSizePaperEnvelopeC5, "PaperEnvelopeC5"_name},
    {vqPaperSizePaperEnvelopeC3, "PaperEnvelopeC3"_name},
    {vqPaperSizePaperEnvelopeC4, "PaperEnvelopeC4"_name},
    {vqPaperSizePaperEnvelopeC6, "PaperEnvelopeC6"_name},
    {vqPaperSizePaperEnvelopeC65, "PaperEnvelopeC65"_name},
    {vqPaperSizePaperEnvelopeB4, "PaperEnvelopeB4"_name},
    {vqPaperSizePaperEnvelopeB5, "PaperEnvelopeB5"_name},
    {vqPaperSizePaperEnvelopeB6, "PaperEnvelopeB6"_name},
    {vqPaperSizePaperEnvelopeItaly, "PaperEnvelopeItaly"_name},
    {vqPaperSizePaperEnvelopeMonarch, "PaperEnvelopeMonarch"_name},
    {vqPaperSizePaperEnvelopePersonal, "PaperEnvelopePersonal"_name},
    {vqPaperSizePaperFanfoldUS, "PaperFanfoldUS"_name},
    {vqPaperSizePaperFanfoldStdGerman, "PaperFanfoldStdGerman"_name},
    {vqPaperSizePaperFanfoldLegalGerman, "PaperFanfoldLegalGerman"_name},
    {vqPaperSizeUser, "User"_name},
};
QV_TAG_MAP(VqPaperSizeEnum, CPaperSizeEnumTagMap)

constexpr TagPair CPaperSourceEnumTagMap[] = {
    {vqPaperSourceUpper, "Upper"_name},
    {vqPaperSourceLower, "Lower"_name},
    {vqPaperSourceMiddle, "Middle"_name},
    {vqPaperSourceManual, "Manual"_name},
    {vqPaperSourceEnvelope, "Envelope"_name},
    {vqPaperSourceEnvManual, "EnvManual"_name},
    {vqPaperSourceAuto, "Auto"_name},
    {vqPaperSourceTractor, "Tractor"_name},
    {vqPaperSourceSmallFmt, "SmallFmt"_name},
    {vqPaperSourceLargeFmt, "LargeFmt"_name},
    {vqPaperSourceLargeCapacity, "LargeCapacity"_name},
    {vqPaperSourceCassette, "Cassette"_name},
    {vqPaperSourceFormSource, "FormSource"_name},
};
QV_TAG_MAP(VqPaperSourceEnum, CPaperSourceEnumTagMap)

constexpr TagPair CPrinterDuplexEnumTagMap[] = {
    {vqPrinterDuplexDefault, "Default"_name},
    {vqPrinterDuplexSimplex, "Simplex"_name},
    {vqPrinterDuplexVertical, "Vertical"_name},
    {vqPrinterDuplexHorizontal, "Horizontal"_name},
};
QV_TAG_MAP(VqPrinterDuplexEnum, CPrinterDuplexEnumTagMap)

constexpr TagPair CAreaSectionKindEnumTagMap[] = {
    {vqAreaSectionKindInvalid, "Invalid"_name},         {vqAreaSectionKindReportHeader, "ReportHeader"_name},
    {vqAreaSectionKindPageHeader, "PageHeader"_name},   {vqAreaSectionKindGroupHeader, "GroupHeader"_name},
    {vqAreaSectionKindDetail, "Detail"_name},           {vqAreaSectionKindGroupFooter, "GroupFooter"_name},
    {vqAreaSectionKindPageFooter, "PageFooter"_name},   {vqAreaSectionKindReportFooter, "ReportFooter"_name},
    {vqAreaSectionKindWholeReport, "WholeReport"_name},
};
QV_TAG_MAP(VqAreaSectionKindEnum, CAreaSectionKindEnumTagMap)

constexpr TagPair CConvertDateTimeTypeEnumTagMap[] = {
    {vqConvertDateTimeTypeToString, "ToString"_name},
    {vqConvertDateTimeTypeToDate, "ToDate"_name},
    {vqConvertDateTimeTypeKeepDateTimeType, "KeepDateTimeType"_name},
};
QV_TAG_MAP(VqConvertDateTimeTypeEnum, CConvertDateTimeTypeEnumTagMap)

constexpr TagPair CReportDocumentViewEnumTagMap[] = {
    {vqReportDocumentQueryView, "QueryView"_name},
    {vqReportDocumentReportView, "ReportView"_name},
    {vqReportDocumentCubeView, "CubeView"_name},
    {vqReportDocumentExcelView, "ExcelView"_name},
};
QV_TAG_MAP(VqReportDocumentViewEnum, CReportDocumentViewEnumTagMap)

constexpr TagPair CReportStyleEnumTagMap[] = {
    {vqReportStyleStandard, "Standard"_name},
    {vqReportStyleLeadingBreak, "LeadingBreak"_name},
    {vqReportStyleTrailingBreak, "TrailingBreak"_name},
    {vqReportStyleTable, "Table"_name},
    {vqReportStyleDropTable, "DropTable"_name},
    {vqReportStyleExecutiveLeadingBreak, "ExecutiveLeadingBreak"_name},
    {vqReportStyleExecutiveTrailingBreak, "ExecutiveTrailingBreak"_name},
    {vqReportStyleShade, "Shade"_name},
    {vqReportStyleRedBlueBorder, "RedBlueBorder"_name},
    {vqReportStyleMaroonTealBox, "MaroonTealBox"_name},
    {vqReportStyleMask, "None"_name},
    {vqReportStyleWithChart, "WithChart"_name},
};
QV_TAG_MAP(VqReportStyleEnum, CReportStyleEnumTagMap, TagPair{vqReportStyleMask, "None"_name})

}  // namespace quorvel::xml
