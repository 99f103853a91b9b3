#include "quorvel.h"
#include "xml/tag_map.h"

namespace quorvel::xml {

constexpr TagPair CBooleanOutputTypeEnumTagMap[] = {
    {vqBooleanOutputFormatTrueOrFalse, "TrueOrFalse"_name}, {vqBooleanOutputFormatTOrF, "TOrF"_name},
    {vqBooleanOutputFormatYesOrNo, "YesOrNo"_name},         {vqBooleanOutputFormatYOrN, "YOrN"_name},
    {vqBooleanOutputFormatOneOrZero, "OneOrZero"_name},
};
QV_TAG_MAP(VqBooleanOutputFormatEnum, CBooleanOutputTypeEnumTagMap)

constexpr TagPair CYearFormatEnumTagMap[] = {
    {vqYearFormatShortYear, "ShortYear"_name},
    {vqYearFormatLongYear, "LongYear"_name},
    {vqYearFormatNoYear, "NoYear"_name},
};
QV_TAG_MAP(VqYearFormatEnum, CYearFormatEnumTagMap)

constexpr TagPair CMonthFormatEnumTagMap[] = {
    {vqMonthFormatNumericMonth, "NumericMonth"_name},
    {vqMonthFormatLeadingZeroNumericMonth, "LeadingZeroNumericMonth"_name},
    {vqMonthFormatShortMonth, "ShortMonth"_name},
    {vqMonthFormatLongMonth, "LongMonth"_name},
    {vqMonthFormatNoMonth, "NoMonth"_name},
};
QV_TAG_MAP(VqMonthFormatEnum, CMonthFormatEnumTagMap)

constexpr TagPair CDayFormatEnumTagMap[] = {
    {vqDayFormatNumericDay, "NumericDay"_name},
    {vqDayFormatLeadingZeroNumericDay, "LeadingZeroNumericDay"_name},
    {vqDayFormatNoDay, "NoDay"_name},
};
QV_TAG_MAP(VqDayFormatEnum, CDayFormatEnumTagMap)

constexpr TagPair CDateTimeOrderEnumTagMap[] = {
    {vqDateTimeOrderDateThenTime, "DateThenTime"_name},
    {vqDateTimeOrderTimeThenDate, "TimeThenDate"_name},
    {vqDateTimeOrderDateOnly, "DateOnly"_name},
    {vqDateTimeOrderTimeOnly, "TimeOnly"_name},
};
QV_TAG_MAP(VqDateTimeOrderEnum, CDateTimeOrderEnumTagMap)

constexpr TagPair CTimeBaseTypeEnumTagMap[] = {
    {vqTimeBase12Hour, "12Hour"_name},
    {vqTimeBase24Hour, "24Hour"_name},
};
QV_TAG_MAP(VqTimeBaseEnum, CTimeBaseTypeEnumTagMap)

constexpr TagPair CAMPMTypeEnumTagMap[] = {
    {vqAMPMFormatBefore, "Before"_name},
    {vqAMPMFormatAfter, "After"_name},
};
QV_TAG_MAP(VqAMPMFormatEnum, CAMPMTypeEnumTagMap)

constexpr TagPair CHourTypeEnumTagMap[] = {
    {vqHourFormatNumericHour, "NumericHour"_name},
    {vqHourFormatNoLeadingZeroNumericHour, "NoLeadingZeroNumericHour"_name},
    {vqHourFormatNoHour, "NoHour"_name},
};
QV_TAG_MAP(VqHourFormatEnum, CHourTypeEnumTagMap)

constexpr TagPair CMinuteTypeEnumTagMap[] = {
    {vqMinuteFormatNumericMinute, "NumericMinute"_name},
    {vqMinuteFormatNoLeadingZeroNumericMinute, "NoLeadingZeroNumericMinute"_name},
    {vqMinuteFormatNoMinute, "NoMinute"_name},
};
QV_TAG_MAP(VqMinuteFormatEnum, CMinuteTypeEnumTagMap)

constexpr TagPair CSecondTypeEnumTagMap[] = {
    {vqSecondFormatNumericSecond, "NumericSecond"_name},
    {vqSecondFormatNoLeadingZeroNumericSecond, "NoLeadingZeroNumericSecond"_name},
    {vqSecondFormatNoSecond, "NoSecond"_name},
};
QV_TAG_MAP(VqSecondFormatEnum, CSecondTypeEnumTagMap)

constexpr TagPair CLineStyleEnumTagMap[] = {
    {vqLineStyleNoLine, "NoLine"_name}, {vqLineStyleSingle, "Single"_name}, {vqLineStyleDouble, "Double"_name},
    {vqLineStyleDashed, "Dashed"_name}, {vqLineStyleDotted, "Dotted"_name},
};
QV_TAG_MAP(VqLineStyleEnum, CLineStyleEnumTagMap)

constexpr TagPair CAlignmentEnumTagMap[] = {
    {vqAlignmentDefault, "Default"_name},
    {vqAlignmentLeft, "Left"_name},
    {vqAlignmentHorizontalCenter, "HorizontalCenter"_name},
    {vqAlignmentRight, "Right"_name},
    {vqAlignmentJustified, "Justified"_name},
    {vqAlignmentDecimal, "Decimal"_name},
};
QV_TAG_MAP(VqAlignmentEnum, CAlignmentEnumTagMap)

constexpr TagPair CCurrencySymbolTypeEnumTagMap[] = {
    {vqCurrencySymbolTypeNoSymbol, "NoSymbol"_name},
    {vqCurrencySymbolTypeFixedSymbol, "FixedSymbol"_name},
    {vqCurrencySymbolTypeFloatingSymbol, "FloatingSymbol"_name},
};
QV_TAG_MAP(VqCurrencySymbolTypeEnum, CCurrencySymbolTypeEnumTagMap)

constexpr TagPair CRoundingTypeEnumTagMap[] = {
    {vqRoundingTypeRoundToTenBillionth, "TenBillionth"_name},
    {vqRoundingTypeRoundToBillionth, "Billionth"_name},
    {vqRoundingTypeRoundToHundredMillionth, "HundredMillionth"_name},
    {vqRoundingTypeRoundToTenMillionth, "TenMillionth"_name},
    {vqRoundingTypeRoundToMillionth, "Millionth"_name},
    {vqRoundingTypeRoundToHundredThousandth, "HundredThousandth"_name},
    {vqRoundingTypeRoundToTenThousandth, "TenThousandth"_name},
    {vqRoundingTypeRoundToThousandth, "Thousandth"_name},
    {vqRoundingTypeRoundToHundredth, "Hundredth"_name},
    {vqRoundingTypeRoundToTenth, "Tenth"_name},
    {vqRoundingTypeRoundToUnit, "Unit"_name},
    {vqRoundingTypeRoundToTen, "Ten"_name},
    {vqRoundingTypeRoundToHundred, "Hundred"_name},
    {vqRoundingTypeRoundToThousand, "Thousand"_name},
    {vqRoundingTypeRoundToTenThousand, "TenThousand"_name},
    {vqRoundingTypeRoundToHundredThousand, "HundredThousand"_name},
    {vqRoundingTypeRoundToMillion, "Million"_name},
};
QV_TAG_MAP(VqRoundingTypeEnum, CRoundingTypeEnumTagMap)

constexpr TagPair CNegativeTypeEnumTagMap[] = {
    {vqNegativeTypeNotNegative, "NotNegative"_name},
    {vqNegativeTypeLeadingMinus, "LeadingMinus"_name},
    {vqNegativeTypeTrailingMinus, "TrailingMinus"_name},
    {vqNegativeTypeBracketed, "Bracketed"_name},
};
QV_TAG_MAP(VqNegativeTypeEnum, CNegativeTypeEnumTagMap)

constexpr TagPair CDateSystemDefaultTypeTagMap[] = {
    {vqDateSystemDefaultTypeUseLongDate, "LongDate"_name},
    {vqDateSystemDefaultTypeUseShortDate, "ShortDate"_name},
    {vqDateSystemDefaultTypeNotUsingDefaults, "NotUsingDefaults"_name},
};
QV_TAG_MAP(VqDateSystemDefaultTypeEnum, CDateSystemDefaultTypeTagMap)

constexpr TagPair CDateOrderTagMap[] = {
    {vqDateOrderYearMonthDay, "YearMonthDay"_name},
    {vqDateOrderDayMonthYear, "DayMonthYear"_name},
    {vqDateOrderMonthDayYear, "MonthDayYear"_name},
};
QV_TAG_MAP(VqDateOrderEnum, CDateOrderTagMap)

constexpr TagPair CDayOfWeekTypeTagMap[] = {
    {vqDayOfWeekTypeShort, "ShortType"_name},
    {vqDayOfWeekTypeLong, "LongType"_name},
    {vqDayOfWeekTypeNoDayOfWeek, "NoType"_name},
};
QV_TAG_MAP(VqDayOfWeekTypeEnum, CDayOfWeekTypeTagMap)

constexpr TagPair CDayOfWeekPositionTypeTagMap[] = {
    {vqDayOfWeekPositionLeading, "LeadingPosition"_name},
    {vqDayOfWeekPositionTrailing, "TrailingPosition"_name},
};
QV_TAG_MAP(VqDayOfWeekPositionEnum, CDayOfWeekPositionTypeTagMap)

constexpr TagPair CDateEraTypeTagMap[] = {
    {vqDateEraTypeShortEra, "ShortEra"_name},
    {vqDateEraTypeLongEra, "LongEra"_name},
    {vqDateEraTypeNoEra, "NoEra"_name},
};
QV_TAG_MAP(VqDateEraTypeEnum, CDateEraTypeTagMap)

constexpr TagPair CDateCalendarTypeTagMap[] = {
    {vqDateCalendarTypeGregorianCalendar, "GregorianCalendar"_name},
    {vqDateCalendarTypeGregorianUSCalendar, "GregorianUSCalendar"_name},
    {vqDateCalendarTypeJapaneseCalendar, "JapaneseCalendar"_name},
    {vqDateCalendarTypeTaiwaneseCalendar, "TaiwaneseCalendar"_name},
    {vqDateCalendarTypeKoreanCalendar, "KoreanCalendar"_name},
    {vqDateCalendarTypeHijriCalendar, "HijriCalendar"_name},
    {vqDateCalendarTypeThaiCalendar, "ThaiCalendar"_name},
    {vqDateCalendarTypeHebrewCalendar, "HebrewCalendar"_name},
    {vqDateCalendarTypeGregorianMEFrenchCalendar, "GregorianMEFrenchCalendar"_name},
    {vqDateCalendarTypeGregorianArabicCalendar, "GregorianArabicCalendar"_name},
    {vqDateCalendarTypeGregorianXlitEnglishCalendar, "GregorianXlitEnglishCalendar"_name},
    {vqDateCalendarTypeGregorianXlitFrenchCalendar, "GregorianXlitFrenchCalendar"_name},
};
QV_TAG_MAP(VqDateCalendarTypeEnum, CDateCalendarTypeTagMap)

constexpr TagPair CTextRotationAngleEnumTagMap[] = {
    {vqRotationAngleRotate0, "Rotate0"_name},
    {vqRotationAngleRotate90, "Rotate90"_name},
    {vqRotationAngleRotate270, "Rotate270"_name},
};
QV_TAG_MAP(VqTextRotationAngleEnum, CTextRotationAngleEnumTagMap)

constexpr TagPair CTextFormatEnumTagMap[] = {
    {vqTextFormatStandardText, "StandardText"_name},
    {vqTextFormatRTFText, "RTFText"_name},
    {vqTextFormatHTMLText, "HTMLText"_name},
};
QV_TAG_MAP(VqTextFormatEnum, CTextFormatEnumTagMap)

constexpr TagPair CCurrencyPositionFormatEnumTagMap[] = {
    {vqCurrencyPositionFormatLeadingCurrencyInsideNegative, "LeadingCurrencyInsideNegative"_name},
    {vqCurrencyPositionFormatLeadingCurrencyOutsideNegative, "LeadingCurrencyOutsideNegative"_name},
    {vqCurrencyPositionFormatTrailingCurrencyInsideNegative, "TrailingCurrencyInsideNegative"_name},
    {vqCurrencyPositionFormatTrailingCurrencyOutsideNegative, "TrailingCurrencyOutsideNegative"_name},
};
QV_TAG_MAP(VqCurrencyPositionFormatEnum, CCurrencyPositionFormatEnumTagMap)

constexpr TagPair CHyperlinkTypeEnumTagMap[] = {
    {vqHyperlinkTypeWebsite, "Website"_name},
    {vqHyperlinkTypeEmail, "Email"_name},
    {vqHyperlinkTypeHtml, "Html"_name},
    {vqHyperlinkTypeVelloraReport, "VelloraReport"_name},
    {vqHyperlinkTypeWebsiteFieldValue, "WebsiteFieldValue"_name},
    {vqHyperlinkTypeEmailFieldValue, "EmailFieldValue"_name},
    {vqHyperlinkTypeUndefined, "Undefined"_name},
    {vqHyperlinkTypeDrilldown, "Drilldown"_name},
    {vqHyperlinkTypeReportObject, "ReportObject"_name},
};
QV_TAG_MAP(VqHyperlinkTypeEnum, CHyperlinkTypeEnumTagMap)

constexpr TagPair CReadingOrderEnumTagMap[] = {
    {vqReadingOrderLeftToRight, "LeftToRight"_name},
    {vqReadingOrderRightToLeft, "RightToLeft"_name},
};
QV_TAG_MAP(VqReadingOrderEnum, CReadingOrderEnumTagMap)

constexpr TagPair CLineSpacingTypeEnumTagMap[] = {
    {vqLineSpacingTypeMultiple, "Multiple"_name},
    {vqLineSpacingTypeExact, "Exact"_name},
};
QV_TAG_MAP(VqLineSpacingTypeEnum, CLineSpacingTypeEnumTagMap)

}  // namespace quorvel::xml
