/*
 * Keeps the parts from which a date is written: the form of year, month and day, their order, the
 * day of the week, the era, the calendar and the texts between them. No date is formatted here;
 * the class stores the choices and maps them to XML.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWDateFieldFormatProperties {
    VqYearFormatEnum YearFormat = vqYearFormatShortYear;
    VqMonthFormatEnum MonthFormat = vqMonthFormatLeadingZeroNumericMonth;
    VqDayFormatEnum DayFormat = vqDayFormatLeadingZeroNumericDay;
    VqDateSystemDefaultTypeEnum SystemDefaultType = vqDateSystemDefaultTypeUseShortDate;
    // The order and the forms work together with the separators below: month, day and year with
    // leading zeros and a short year write 7 March 2024 as 03/07/24.
    VqDateOrderEnum DateOrder = vqDateOrderMonthDayYear;
    VqDayOfWeekTypeEnum DayOfWeekType = vqDayOfWeekTypeNoDayOfWeek;
    VqDayOfWeekPositionEnum DayOfWeekPosition = vqDayOfWeekPositionLeading;
    VqDateEraTypeEnum EraType = vqDateEraTypeNoEra;
    VqDateCalendarTypeEnum CalendarType = vqDateCalendarTypeGregorianCalendar;
    Bstr DayOfWeekSeparator;
    // The first separator stands between the first and second part and the second between the next
    // two, whatever the order is. Both have to be changed to get 03-07-24.
    Bstr DateFirstSeparator{OLESTR("/")};
    Bstr DateSecondSeparator{OLESTR("/")};
    Bstr DatePrefixSeparator;
    Bstr DateSuffixSeparator;
    Lazy<IZOLDateFieldFormatConditionFormulas, ::DateFieldFormatConditionFormulas> ConditionFormulas;
};

class CKWDateFieldFormat : public Format<CKWDateFieldFormat, IZOLDateFieldFormat>, public CKWDateFieldFormatProperties {
public:
    QV_PROPERTY(YearFormat)
    QV_PROPERTY(MonthFormat)
    QV_PROPERTY(DayFormat)
    QV_PROPERTY(SystemDefaultType)
    QV_PROPERTY(DateOrder)
    QV_PROPERTY(DayOfWeekType)
    QV_PROPERTY(DayOfWeekSeparator)
    QV_PROPERTY(DayOfWeekPosition)
    QV_PROPERTY(DateFirstSeparator)
    QV_PROPERTY(DateSecondSeparator)
    QV_PROPERTY(EraType)
    QV_PROPERTY(CalendarType)
    QV_PROPERTY(DatePrefixSeparator)
    QV_PROPERTY(DateSuffixSeparator)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        // The rows have an order of their own: DayOfWeekSeparator comes after CalendarType, while
        // among the properties it stands before DayOfWeekPosition.
        QV_ROW(YearFormat),          QV_ROW(MonthFormat),
        QV_ROW(DayFormat),           QV_ROW(SystemDefaultType),
        QV_ROW(DateOrder),           QV_ROW(DayOfWeekType),
        QV_ROW(DayOfWeekPosition),   QV_ROW(EraType),
        QV_ROW(CalendarType),        QV_ROW(DayOfWeekSeparator),
        QV_ROW(DateFirstSeparator),  QV_ROW(DateSecondSeparator),
        QV_ROW(DatePrefixSeparator), QV_ROW(DateSuffixSeparator),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CKWDateFieldFormat, DateFieldFormat)

}  // namespace quorvel
