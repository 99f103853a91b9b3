/*
 * Stores how a time is written: the 12 or 24 hour base, the form of each part, the separators and
 * the AM and PM texts. No time is formatted here. The struct's defaults describe a 12-hour time
 * with the marker after it, and the class lists the fields as properties and as XML elements.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWTimeFieldFormatProperties {
    Bstr HourMinuteSeparator{OLESTR(":")};
    Bstr MinuteSecondSeparator{OLESTR(":")};
    // The space is part of the text: put after 9:05 it gives 9:05 AM. With the marker in front,
    // the space would come first, so the text needs changing along with AMPMFormat.
    Bstr AMString{OLESTR(" AM")};
    Bstr PMString{OLESTR(" PM")};
    VqSecondFormatEnum SecondFormat = vqSecondFormatNumericSecond;
    VqMinuteFormatEnum MinuteFormat = vqMinuteFormatNumericMinute;
    VqHourFormatEnum HourFormat = vqHourFormatNumericHour;
    VqAMPMFormatEnum AMPMFormat = vqAMPMFormatAfter;
    VqTimeBaseEnum TimeBase = vqTimeBase12Hour;
    Lazy<IZOLTimeFieldFormatConditionFormulas, ::TimeFieldFormatConditionFormulas> ConditionFormulas;
};

class CKWTimeFieldFormat : public Format<CKWTimeFieldFormat, IZOLTimeFieldFormat>, public CKWTimeFieldFormatProperties {
public:
    QV_PROPERTY(TimeBase)
    QV_PROPERTY(AMPMFormat)
    QV_PROPERTY(HourFormat)
    QV_PROPERTY(MinuteFormat)
    QV_PROPERTY(SecondFormat)
    QV_PROPERTY(PMString)
    QV_PROPERTY(AMString)
    QV_PROPERTY(MinuteSecondSeparator)
    QV_PROPERTY(HourMinuteSeparator)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        QV_ROW(HourMinuteSeparator),
        QV_ROW(MinuteSecondSeparator),
        QV_ROW(AMString),
        QV_ROW(PMString),
        QV_ROW(SecondFormat),
        QV_ROW(MinuteFormat),
        QV_ROW(HourFormat),
        QV_ROW(AMPMFormat),
        QV_ROW(TimeBase),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CKWTimeFieldFormat, TimeFieldFormat)

}  // namespace quorvel
