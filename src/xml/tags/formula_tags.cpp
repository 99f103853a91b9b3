#include "quorvel.h"
#include "xml/tag_map.h"

namespace quorvel::xml {

constexpr TagPair CBorderFormulaTypeEnumTagMap[] = {
    {vqBorderConditionFormulaTypeLeftLineStyle, "LeftLineStyle"_name},
    {vqBorderConditionFormulaTypeRightLineStyle, "RightLineStyle"_name},
    {vqBorderConditionFormulaTypeTopLineStyle, "TopLineStyle"_name},
    {vqBorderConditionFormulaTypeBottomLineStyle, "BottomLineStyle"_name},
    {vqBorderConditionFormulaTypeHasDropShadow, "HasDropShadow"_name},
    {vqBorderConditionFormulaTypeBackgroundColor, "BackgroundColor"_name},
    {vqBorderConditionFormulaTypeBorderColor, "BorderColor"_name},
    {vqBorderConditionFormulaTypeTightHorizontal, "TightHorizontal"_name},
    {vqBorderConditionFormulaTypeTightVertical, "TightVertical"_name},
};
QV_TAG_MAP(VqBorderConditionFormulaTypeEnum, CBorderFormulaTypeEnumTagMap)

constexpr TagPair CObjectFormatFormulaTypeEnumTagMap[] = {
    {vqObjectFormatConditionFormulaTypeEnableSuppress, "EnableSuppress"_name},
    {vqObjectFormatConditionFormulaTypeEnableKeepTogether, "EnableKeepTogether"_name},
    {vqObjectFormatConditionFormulaTypeEnableCloseAtPageBreak, "EnableCloseAtPageBreak"_name},
    {vqObjectFormatConditionFormulaTypeHorizontalAlignment, "HorizontalAlignment"_name},
    {vqObjectFormatConditionFormulaTypeEnableCanGrow, "EnableCanGrow"_name},
    {vqObjectFormatConditionFormulaTypeToolTipText, "ToolTipText"_name},
    {vqObjectFormatConditionFormulaTypeRotation, "Rotation"_name},
    {vqObjectFormatConditionFormulaTypeHyperlink, "Hyperlink"_name},
    {vqObjectFormatConditionFormulaTypeCssClass, "CssClass"_name},
    {vqObjectFormatConditionFormulaTypeDisplayString, "DisplayString"_name},
    {vqObjectFormatConditionFormulaTypeDeltaX, "DeltaX"_name},
    {vqObjectFormatConditionFormulaTypeDeltaWidth, "DeltaWidth"_name},
};
QV_TAG_MAP(VqObjectFormatConditionFormulaTypeEnum, CObjectFormatFormulaTypeEnumTagMap)

constexpr TagPair CCommonFieldFormatFormulaTypeEnumTagMap[] = {
    {vqCommonFieldFormatConditionFormulaTypeSuppressIfDuplicated, "SuppressIfDuplicated"_name},
    {vqCommonFieldFormatConditionFormulaTypeUseSystemDefault, "UseSystemDefault"_name},
};
QV_TAG_MAP(VqCommonFieldFormatConditionFormulaTypeEnum, CCommonFieldFormatFormulaTypeEnumTagMap)

constexpr TagPair CBooleanFieldFormatFormulaTypeEnumTagMap[] = {
    {vqBooleanFieldFormatConditionFormulaTypeOutputFormat, "OutputFormat"_name},
};
QV_TAG_MAP(VqBooleanFieldFormatConditionFormulaTypeEnum, CBooleanFieldFormatFormulaTypeEnumTagMap)

constexpr TagPair CDateTimeFieldFormatFormulaTypeEnumTagMap[] = {
    {vqDateTimeFieldFormatConditionFormulaTypeDateTimeOrder, "DateTimeOrder"_name},
    {vqDateTimeFieldFormatConditionFormulaTypeDateTimeSeparator, "DateTimeSeparator"_name},
};
QV_TAG_MAP(VqDateTimeFieldFormatConditionFormulaTypeEnum, CDateTimeFieldFormatFormulaTypeEnumTagMap)

constexpr TagPair CDateFieldFormatFormulaTypeEnumTagMap[] = {
    {vqDateFieldFormatConditionFormulaTypeYearFormat, "YearFormat"_name},
    {vqDateFieldFormatConditionFormulaTypeMonthFormat, "MonthFormat"_name},
    {vqDateFieldFormatConditionFormulaTypeDayFormat, "DayFormat"_name},
    {vqDateFieldFormatConditionFormulaTypeSystemDefaultType, "SystemDefaultType"_name},
    {vqDateFieldFormatConditionFormulaTypeDateOrder, "DateOrder"_name},
    {vqDateFieldFormatConditionFormulaTypeDayOfWeekType, "DayOfWeekType"_name},
    {vqDateFieldFormatConditionFormulaTypeDayOfWeekSeparator, "DayOfWeekSeparator"_name},
    {vqDateFieldFormatConditionFormulaTypeDayOfWeekPosition, "DayOfWeekPosition"_name},
    {vqDateFieldFormatConditionFormulaTypeDateFirstSeparator, "DateFirstSeparator"_name},
    {vqDateFieldFormatConditionFormulaTypeDateSecondSeparator, "DateSecondSeparator"_name},
    {vqDateFieldFormatConditionFormulaTypeEraType, "EraType"_name},
    {vqDateFieldFormatConditionFormulaTypeCalendarType, "CalendarType"_name},
    {vqDateFieldFormatConditionFormulaTypeDatePrefixSeparator, "DatePrefixSeparator"_name},
    {vqDateFieldFormatConditionFormulaTypeDateSuffixSeparator, "DateSuffixSeparator"_name},
};
QV_TAG_MAP(VqDateFieldFormatConditionFormulaTypeEnum, CDateFieldFormatFormulaTypeEnumTagMap)

constexpr TagPair CTimeFieldFormatFormulaTypeEnumTagMap[] = {
    {vqTimeFieldFormatConditionFormulaTypeTimeBase, "TimeBase"_name},
    {vqTimeFieldFormatConditionFormulaTypeAMPMFormat, "AMPMFormat"_name},
    {vqTimeFieldFormatConditionFormulaTypeHourFormat, "HourFormat"_name},
    {vqTimeFieldFormatConditionFormulaTypeMinuteFormat, "MinuteFormat"_name},
    {vqTimeFieldFormatConditionFormulaTypeSecondFormat, "SecondFormat"_name},
    {vqTimeFieldFormatConditionFormulaTypePMString, "PMString"_name},
    {vqTimeFieldFormatConditionFormulaTypeAMString, "AMString"_name},
    {vqTimeFieldFormatConditionFormulaTypeMinuteSecondSeparator, "MinuteSecondSeparator"_name},
    {vqTimeFieldFormatConditionFormulaTypeHourMinuteSeparator, "HourMinuteSeparator"_name},
};
QV_TAG_MAP(VqTimeFieldFormatConditionFormulaTypeEnum, CTimeFieldFormatFormulaTypeEnumTagMap)

constexpr TagPair CNumericFieldFormatFormulaTypeEnumTagMap[] = {
    {vqNumericFieldFormatConditionFormulaTypeNDecimalPlaces, "NDecimalPlaces"_name},
    {vqNumericFieldFormatConditionFormulaTypeRoundingFormat, "RoundingFormat"_name},
    {vqNumericFieldFormatConditionFormulaTypeEnableUseLeadZero, "EnableUseLeadZero"_name},
    {vqNumericFieldFormatConditionFormulaTypeNegativeFormat, "NegativeFormat"_name},
    {vqNumericFieldFormatConditionFormulaTypeCurrencySymbolFormat, "CurrencySymbolFormat"_name},
    {vqNumericFieldFormatConditionFormulaTypeEnableSuppressIfZero, "EnableSuppressIfZero"_name},
    {vqNumericFieldFormatConditionFormulaTypeThousandsSeparator, "ThousandsSeparator"_name},
    {vqNumericFieldFormatConditionFormulaTypeThousandSymbol, "ThousandSymbol"_name},
    {vqNumericFieldFormatConditionFormulaTypeDecimalSymbol, "DecimalSymbol"_name},
    {vqNumericFieldFormatConditionFormulaTypeCurrencySymbol, "CurrencySymbol"_name},
    {vqNumericFieldFormatConditionFormulaTypeOneCurrencySymbolPerPage, "OneCurrencySymbolPerPage"_name},
    {vqNumericFieldFormatConditionFormulaTypeCurrencyPosition, "CurrencyPosition"_name},
    {vqNumericFieldFormatConditionFormulaTypeDisplayReverseSign, "DisplayReverseSign"_name},
    {vqNumericFieldFormatConditionFormulaTypeZeroValueString, "ZeroValueString"_name},
};
QV_TAG_MAP(VqNumericFieldFormatConditionFormulaTypeEnum, CNumericFieldFormatFormulaTypeEnumTagMap)

constexpr TagPair CSectionAreaFormatFormulaTypeEnumTagMap[] = {
    {vqSectionAreaConditionFormulaTypeEnableSuppress, "EnableSuppress"_name},
    {vqSectionAreaConditionFormulaTypeEnablePrintAtBottomOfPage, "EnablePrintAtBottomOfPage"_name},
    {vqSectionAreaConditionFormulaTypeEnableNewPageAfter, "EnableNewPageAfter"_name},
    {vqSectionAreaConditionFormulaTypeEnableNewPageBefore, "EnableNewPageBefore"_name},
    {vqSectionAreaConditionFormulaTypeEnableKeepTogether, "EnableKeepTogether"_name},
    {vqSectionAreaConditionFormulaTypeEnableSuppressIfBlank, "EnableSuppressIfBlank"_name},
    {vqSectionAreaConditionFormulaTypeEnableResetPageNumberAfter, "EnableResetPageNumberAfter"_name},
    {vqSectionAreaConditionFormulaTypeEnableUnderlaySection, "EnableUnderlaySection"_name},
    {vqSectionAreaConditionFormulaTypeBackgroundColor, "BackgroundColor"_name},
    {vqSectionAreaConditionFormulaTypeEnableHideForDrillDown, "EnableHideForDrillDown"_name},
};
QV_TAG_MAP(VqSectionAreaFormatConditionFormulaTypeEnum, CSectionAreaFormatFormulaTypeEnumTagMap)

constexpr TagPair CFontColorFormulaTypeEnumTagMap[] = {
    {vqFontColorConditionFormulaTypeColor, "Color"_name},
    {vqFontColorConditionFormulaTypeName, "Name"_name},
    {vqFontColorConditionFormulaTypeStyle, "Style"_name},
    {vqFontColorConditionFormulaTypeSize, "Size"_name},
    {vqFontColorConditionFormulaTypeStrikeout, "Strikeout"_name},
    {vqFontColorConditionFormulaTypeUnderline, "Underline"_name},
};
QV_TAG_MAP(VqFontColorConditionFormulaTypeEnum, CFontColorFormulaTypeEnumTagMap)

}  // namespace quorvel::xml
