// Every class that the server makes, in the order in which they are registered.
#include "framework/module.h"
#include "quorvel.h"

namespace quorvel {
namespace {

using enum RegistryScript;

// clang-format off
constexpr ClassMapEntry kClassMap[] = {
    {&ClassOf<::ReportDefinition>, kWithProgId},

    {&ClassOf<::Section>, kWithProgId},

    {&ClassOf<::Sections>, kWithProgId},

    {&ClassOf<::Area>, kWithProgId},

    {&ClassOf<::Areas>, kWithProgId},

    {&ClassOf<::ChartObject>, kWithProgId},

    {&ClassOf<::ReportObject>, kWithProgId},

    {&ClassOf<::ReportObjects>, kWithProgId},

    {&ClassOf<::ChartDefinition>, kWithProgId},

    {&ClassOf<::ChartStyle>, kWithProgId},

    {&ClassOf<::FontColor>, kWithProgId},

    {&ClassOf<::ReportDocument>, kClassOnly},

    {&ClassOf<::SimpleTextObject>, kClassOnly},

    {&ClassOf<::FieldObject>, kWithProgId},

    {&ClassOf<::Border>, kWithProgId},

    {&ClassOf<::Font>, kWithProgId},

    {&ClassOf<::SectionFormat>, kWithProgId},

    {&ClassOf<::AreaFormat>, kWithProgId},

    {&ClassOf<::ReportOptions>, kWithProgId},

    {&ClassOf<::PageMargins>, kWithProgId},

    {&ClassOf<::PrintOptions>, kWithProgId},

    {&ClassOf<::FieldFormat>, kWithProgId},

    {&ClassOf<::BooleanFieldFormat>, kWithProgId},

    {&ClassOf<::ObjectFormat>, kWithProgId},

    {&ClassOf<::NumericFieldFormat>, kWithProgId},

    {&ClassOf<::DateFieldFormat>, kWithProgId},

    {&ClassOf<::DateTimeFieldFormat>, kWithProgId},

    {&ClassOf<::TimeFieldFormat>, kWithProgId},

    {&ClassOf<::SubreportObject>, kWithProgId},

    {&ClassOf<::LineObject>, kWithProgId},

    {&ClassOf<::CommonFieldFormat>, kWithProgId},

    {&ClassOf<::BoxObject>, kWithProgId},

    {&ClassOf<::CrossTabObject>, kWithProgId},

    {&ClassOf<::OlapGridObject>, kWithProgId},

    {&ClassOf<::MapObject>, kWithProgId},

    {&ClassOf<::BlobFieldObject>, kWithProgId},

    {&ClassOf<::SubreportLinks>, kClassOnly},

    {&ClassOf<::SubreportLink>, kClassOnly},

    {&ClassOf<::ChartTextOptions>, kWithProgId},

    {&ClassOf<::ExcelViewDocument>, kClassOnly},

    {&ClassOf<::ExcelViewInfos>, kClassOnly},

    {&ClassOf<::ExcelViewInfo>, kClassOnly},

    {&ClassOf<::PictureFormat>, kWithProgId},

    {&ClassOf<::PictureObject>, kWithProgId},

    {&ClassOf<::IndentAndSpacingFormat>, kWithProgId},

    {&ClassOf<::StringFieldFormat>, kWithProgId},

    {&ClassOf<::ParagraphElements>, kWithProgId},

    {&ClassOf<::Paragraph>, kWithProgId},

    {&ClassOf<::TabStops>, kWithProgId},

    {&ClassOf<::TabStop>, kWithProgId},

    {&ClassOf<::Paragraphs>, kWithProgId},

    {&ClassOf<::TextObject>, kWithProgId},

    {&ClassOf<::ParagraphElement>, kWithProgId},

    {&ClassOf<::ParagraphTextElement>, kWithProgId},

    {&ClassOf<::ParagraphFieldElement>, kWithProgId},

    {&ClassOf<::MultiColumnArea>, kClassOnly},

    {&ClassOf<::GroupAreaFormat>, kClassOnly},

    {&ClassOf<::CrossTabGridOptions>, kClassOnly},

    {&ClassOf<::ConditionFormula>, kWithProgId},

    {&ClassOf<::FieldHeadingObject>, kWithProgId},

    {&ClassOf<::BooleanFieldFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::BorderConditionFormulas>, kWithProgId},

    {&ClassOf<::CommonFieldFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::DateFieldFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::DateTimeFieldFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::FontColorConditionFormulas>, kWithProgId},

    {&ClassOf<::NumericFieldFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::ObjectFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::SectionAreaFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::TimeFieldFormatConditionFormulas>, kWithProgId},

    {&ClassOf<::ReportPartID>, kWithProgId},

    {&ClassOf<::ReportPartIDs>, kWithProgId},

    {&ClassOf<::ReportPartBookmark>, kWithProgId},

    {&ClassOf<::TextObjectFormat>, kClassOnly},

    {&ClassOf<::RepositoryLogonInfo>, kWithProgId},

    {&ClassOf<::DrillDownRequestContext>, kClassOnly},

    {&ClassOf<::ExcelExportFormatOptions>, kClassOnly},

    {&ClassOf<::ExportOptions>, kClassOnly},

    {&ClassOf<::PageRequestContext>, kClassOnly},

    {&ClassOf<::PDFExportFormatOptions>, kClassOnly},

    {&ClassOf<::PromptingRequestInfo>, kClassOnly},

    {&ClassOf<::ReportPartFetchOptions>, kClassOnly},

    {&ClassOf<::ReportPartRequestContext>, kClassOnly},

    {&ClassOf<::DrillReportPartRequestContext>, kClassOnly},

    {&ClassOf<::ReportPartNavigationRequestContext>, kClassOnly},

    {&ClassOf<::ReportPartNavigationResult>, kClassOnly},

    {&ClassOf<::RequestContext>, kClassOnly},

    {&ClassOf<::FindTextRequestContext>, kClassOnly},

    {&ClassOf<::FindGroupRequestContext>, kClassOnly},

    {&ClassOf<::ReportStateInfo>, kClassOnly},

    {&ClassOf<::RTFWordExportFormatOptions>, kClassOnly},

    {&ClassOf<::HTMLExportFormatOptions>, kClassOnly},

    {&ClassOf<::SubreportRequestContext>, kClassOnly},

    {&ClassOf<::TotallerNodeID>, kClassOnly},

    {&ClassOf<::TotallerRequestContext>, kClassOnly},

    {&ClassOf<::DataOnlyExcelExportFormatOptions>, kClassOnly},

    {&ClassOf<::TextExportFormatOptions>, kClassOnly},

    {&ClassOf<::CharacterSeparatedValuesExportFormatOptions>, kClassOnly},

    {&ClassOf<::EditableRTFExportFormatOptions>, kClassOnly},

};
// clang-format on

}  // namespace

const ServerInfo& ThisServer() {
    static constexpr ServerInfo kServer{&LIBID_VelloraReportsQuorvaneLib, kClassMap};
    return kServer;
}

}  // namespace quorvel
