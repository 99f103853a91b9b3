#include "quorvel.h"
#include "xml/tag_map.h"

namespace quorvel::xml {

constexpr TagPair CReportObjectKindEnumTagMap[] = {
    {vqReportObjectKindInvalid, "Invalid"_name},
    {vqReportObjectKindField, "Field"_name},
    {vqReportObjectKindText, "Text"_name},
    {vqReportObjectKindLine, "Line"_name},
    {vqReportObjectKindBox, "Box"_name},
    {vqReportObjectKindSubreport, "Subreport"_name},
    {vqReportObjectKindPicture, "Picture"_name},
    {vqReportObjectKindChart, "Chart"_name},
    {vqReportObjectKindCrosstab, "Crosstab"_name},
    {vqReportObjectKindBlobField, "BlobField"_name},
    {vqReportObjectKindMap, "Map"_name},
    {vqReportObjectKindOlapGrid, "OlapGrid"_name},
    {vqReportObjectKindFieldHeading, "FieldHeading"_name},
};
QV_TAG_MAP(VqReportObjectKindEnum, CReportObjectKindEnumTagMap)

constexpr TagPair CPictureTypeTagMap[] = {
    {vqPictureTypeUnknown, "Unknown"_name},
    {vqPictureTypeBitmap, "Bitmap"_name},
};
QV_TAG_MAP(VqPictureTypeEnum, CPictureTypeTagMap)

constexpr TagPair CParagraphElementKindEnumTagMap[] = {
    {vqParagraphElementKindInvalid, "Invalid"_name},
    {vqParagraphElementKindField, "Field"_name},
    {vqParagraphElementKindText, "Text"_name},
    {vqParagraphElementKindTab, "Tab"_name},
};
QV_TAG_MAP(VqParagraphElementKindEnum, CParagraphElementKindEnumTagMap)

}  // namespace quorvel::xml
