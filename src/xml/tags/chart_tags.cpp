#include "quorvel.h"
#include "xml/tag_map.h"

namespace quorvel::xml {

constexpr TagPair CChartTypeEnumTagMap[] = {
    {vqChartTypeGroup, "Group"_name},
    {vqChartTypeDetail, "Detail"_name},
    {vqChartTypeCrossTab, "CrossTab"_name},
    {vqChartTypeOLAP, "OLAP"_name},
};
QV_TAG_MAP(VqChartTypeEnum, CChartTypeEnumTagMap)

constexpr TagPair CChartStyleTypeEnumTagMap[] = {
    {vqChartStyleTypeBar, "Bar"_name},
    {vqChartStyleTypeLine, "Line"_name},
    {vqChartStyleTypeArea, "Area"_name},
    {vqChartStyleTypePie, "Pie"_name},
    {vqChartStyleTypeDoughnut, "Doughnut"_name},
    {vqChartStyleType3DRiser, "3DRiser"_name},
    {vqChartStyleType3DSurface, "3DSurface"_name},
    {vqChartStyleTypeXYScatter, "XYScatter"_name},
    {vqChartStyleTypeRadar, "Radar"_name},
    {vqChartStyleTypeBubble, "Bubble"_name},
    {vqChartStyleTypeStocked, "Stocked"_name},
    {vqChartStyleTypeUserDefined, "UserDefined"_name},
    {vqChartStyleTypeUnknown, "Unknown"_name},
};
QV_TAG_MAP(VqChartStyleTypeEnum, CChartStyleTypeEnumTagMap, TagPair{vqChartStyleTypeUnknown, "Unknown"_name})

constexpr TagPair CChartColorEnumTagMap[] = {
    {vqChartColorColor, "Color"_name},
    {vqChartColorBW, "BW"_name},
};
QV_TAG_MAP(VqChartColorEnum, CChartColorEnumTagMap)

constexpr TagPair CLegendPositionEnumTagMap[] = {
    {vqLegendPositionUpperRight, "UpperRight"_name},
    {vqLegendPositionBottomCenter, "BottomCenter"_name},
    {vqLegendPositionTopCenter, "TopCenter"_name},
    {vqLegendPositionRight, "Right"_name},
    {vqLegendPositionLeft, "Left"_name},
};
QV_TAG_MAP(VqLegendPositionEnum, CLegendPositionEnumTagMap)

constexpr TagPair CBarSizeEnumTagMap[] = {
    {vqBarSizeMin, "Min"_name},     {vqBarSizeSmall, "Small"_name}, {vqBarSizeAverage, "Average"_name},
    {vqBarSizeLarge, "Large"_name}, {vqBarSizeMax, "Max"_name},
};
QV_TAG_MAP(VqBarSizeEnum, CBarSizeEnumTagMap)

constexpr TagPair CPieSizeEnumTagMap[] = {
    {vqPieSizeMax, "Max"_name},     {vqPieSizeLarge, "Large"_name}, {vqPieSizeAverage, "Average"_name},
    {vqPieSizeSmall, "Small"_name}, {vqPieSizeMin, "Min"_name},
};
QV_TAG_MAP(VqPieSizeEnum, CPieSizeEnumTagMap)

constexpr TagPair CSliceDetachmentEnumTagMap[] = {
    {vqSliceDetachmentNoDetachment, "NoDetachment"_name},
    {vqSliceDetachmentSmallestSlice, "SmallestSlice"_name},
    {vqSliceDetachmentLargestSlice, "LargestSlice"_name},
};
QV_TAG_MAP(VqSliceDetachmentEnum, CSliceDetachmentEnumTagMap)

constexpr TagPair CMarkerSizeEnumTagMap[] = {
    {vqMarkerSizeSmall, "Small"_name},   {vqMarkerSizeMediumSmall, "MediumSmall"_name},
    {vqMarkerSizeMedium, "Medium"_name}, {vqMarkerSizeMediumLarge, "MediumLarge"_name},
    {vqMarkerSizeLarge, "Large"_name},
};
QV_TAG_MAP(VqMarkerSizeEnum, CMarkerSizeEnumTagMap)

constexpr TagPair CMarkerShapeEnumTagMap[] = {
    {vqMarkerShapeRectangle, "Rectangle"_name},
    {vqMarkerShapeCircle, "Circle"_name},
    {vqMarkerShapeDiamond, "Diamond"_name},
    {vqMarkerShapeTriangle, "Triangle"_name},
};
QV_TAG_MAP(VqMarkerShapeEnum, CMarkerShapeEnumTagMap)

constexpr TagPair CGridTypeEnumTagMap[] = {
    {vqGridTypeNone, "None"_name},
    {vqGridTypeMinor, "Minor"_name},
    {vqGridTypeMajor, "Major"_name},
    {vqGridTypeBoth, "Both"_name},
};
QV_TAG_MAP(VqGridTypeEnum, CGridTypeEnumTagMap)

constexpr TagPair CNumberFormatEnumTagMap[] = {
    {vqNumberFormatNoDecimal, "NoDecimal"_name},
    {vqNumberFormatOneDecimal, "OneDecimal"_name},
    {vqNumberFormatTwoDecimal, "TwoDecimal"_name},
    {vqNumberFormatCurrencyNoDecimal, "CurrencyNoDecimal"_name},
    {vqNumberFormatCurrencyTwoDecimal, "CurrencyTwoDecimal"_name},
    {vqNumberFormatPercentNoDecimal, "PercentNoDecimal"_name},
    {vqNumberFormatPercentOneDecimal, "PercentOneDecimal"_name},
    {vqNumberFormatPercentTwoDecimal, "PercentTwoDecimal"_name},
};
QV_TAG_MAP(VqNumberFormatEnum, CNumberFormatEnumTagMap)

constexpr TagPair CDivisionMethodEnumTagMap[] = {
    {vqDivisionMethodAutomatic, "Automatic"_name},
    {vqDivisionMethodManual, "Manual"_name},
};
QV_TAG_MAP(VqDivisionMethodEnum, CDivisionMethodEnumTagMap)

constexpr TagPair CChartDataPointEnumTagMap[] = {
    {vqChartDataPointNone, "None"_name},
    {vqChartDataPointShowLabel, "ShowLabel"_name},
    {vqChartDataPointShowValue, "ShowValue"_name},
};
QV_TAG_MAP(VqChartDataPointEnum, CChartDataPointEnumTagMap)

constexpr TagPair CViewingAngleEnumTagMap[] = {
    {vqViewingAngleStandard, "Standard"_name},
    {vqViewingAngleTallView, "TallView"_name},
    {vqViewingAngleTopView, "TopView"_name},
    {vqViewingAngleDistortedView, "DistortedView"_name},
    {vqViewingAngleShortView, "ShortView"_name},
    {vqViewingAngleGroupEyeView, "GroupEyeView"_name},
    {vqViewingAngleGroupEmphasisView, "GroupEmphasisView"_name},
    {vqViewingAngleFewSeriesView, "FewSeriesView"_name},
    {vqViewingAngleFewGroupsView, "FewGroupsView"_name},
    {vqViewingAngleDistortedStdView, "DistortedStdView"_name},
    {vqViewingAngleThickGroupsView, "ThickGroupsView"_name},
    {vqViewingAngleShorterView, "ShorterView"_name},
    {vqViewingAngleThickSeriesView, "ThickSeriesView"_name},
    {vqViewingAngleThickStdView, "ThickStdView"_name},
    {vqViewingAngleBirdsEyeView, "BirdsEyeView"_name},
    {vqViewingAngleMaxView, "MaxView"_name},
};
QV_TAG_MAP(VqViewingAngleEnum, CViewingAngleEnumTagMap)

constexpr TagPair CLegendLayoutEnumTagMap[] = {
    {vqLegendLayoutInvalid, "Invalid"_name},
    {vqLegendLayoutPercentage, "Percentage"_name},
    {vqLegendLayoutAmount, "Amount"_name},
    {vqLegendLayoutCustom, "Custom"_name},
};
QV_TAG_MAP(VqLegendLayoutEnum, CLegendLayoutEnumTagMap)

}  // namespace quorvel::xml
