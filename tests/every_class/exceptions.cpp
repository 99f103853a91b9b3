#include "tests/every_class/exceptions.h"

namespace quorvel::test {

const std::vector<Exception>& Exceptions() {
    static const std::vector<Exception> kExceptions = {
        // Formats
        {"Font", "", kDispatchesPropertiesOnly},
        {"Font", "Bold", kCoupled},
        {"Font", "Weight", kCoupled},
        {.owner = "NumericFieldFormat", .member = "NDecimalPlaces", .only = {0, 5, 10}},

        // Report objects
        {"IZOLReportObject", "Kind", kPutIgnored},
        {"ReportObject", "Kind", kOrdinary},
        {"FieldObject", "DataSourceName", kView},
        {"IZOLDrawingObject", "LineStyle", kView},
        {"IZOLDrawingObject", "LineColor", kView},
        {"BoxObject", "FillColor", kView},
        {"PictureObject", "PictureType", kNullOutIsInvalidArgument},
        {"PictureObject", "PictureData", kNullOutIsInvalidArgument},

        // Rich text
        {"IZOLTextObject", "FontColor", kView},
        {"IZOLTextObject", "ReadingOrder", kView},
        {"Paragraph", "FontColor", kView},
        {"ParagraphElement", "Kind", kNotInXml | kNotCopied | kNotCompared},

        // Charts
        {"ChartObject", "ChartReportArea", kView},
        {"ChartObject", "ChartGroupIndex", kView},
        {"ChartObject", "ChartDefinition", kRefusesNull},
        {"ChartStyle", "Type", kCoupled},
        {"ChartStyle", "Title", kView},
        {"ChartStyle", "Subtitle", kView},
        {"ChartStyle", "Footnote", kView},
        {"ChartStyle", "TitleFont", kView},
        {"ChartStyle", "SubtitleFont", kView},
        {"ChartStyle", "FootnoteFont", kView},
        {"ChartStyle", "Template", kNullOutIsInvalidArgument},
        {.owner = "ChartStyle", .member = "LegendPosition", .never = {5}},

        // Document
        {"ReportDocument", "DataDefinition", kLeftEmpty},
        {"ReportDefinition", "reserved", kNotImplemented},
        {.owner = "IZOLArea", .member = "Kind", .never = {255}},
        {.owner = "Section", .member = "Kind", .never = {255}},
        {"ExcelViewDocument", "", kNoMarshaler},
        {"ExcelViewInfo", "", kNoMarshaler},
        {"ExcelViewInfos", "", kNoMarshaler},
        {"ReportPartBookmark", "", kNoMarshaler},
        {"ReportPartID", "", kNoMarshaler},
        {"ReportPartIDs", "", kNoMarshaler},

        // Export options
        {.owner = "ExportOptions",
         .member = "FormatOptions",
         .holds = {"PDFExportFormatOptions", "TextExportFormatOptions", "DataOnlyExcelExportFormatOptions",
                   "CharacterSeparatedValuesExportFormatOptions"}},

        // Requests
        {"DrillReportPartRequestContext", "", kNoMarshaler},
        {"ReportPartFetchOptions", "", kNoMarshaler},
        {"ReportPartRequestContext", "", kNoMarshaler},
        {"ReportStateInfo", "", kNoMarshaler},
        {"TotallerRequestContext", "MaxNodeCounts", kNotInXml},
    };
    return kExceptions;
}

}  // namespace quorvel::test
