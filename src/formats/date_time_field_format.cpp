/*
 * Keeps how a date and a time are joined into one text: which comes first and what stands between
 * them.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWDateTimeFieldFormatProperties {
    // Two spaces, not one. With the default order the text is the date, two spaces and then the
    // time.
    Bstr DateTimeSeparator{OLESTR("  ")};
    VqDateTimeOrderEnum DateTimeOrder = vqDateTimeOrderDateThenTime;
    Lazy<IZOLDateTimeFieldFormatConditionFormulas, ::DateTimeFieldFormatConditionFormulas> ConditionFormulas;
};

class CKWDateTimeFieldFormat : public Format<CKWDateTimeFieldFormat, IZOLDateTimeFieldFormat>,
                               public CKWDateTimeFieldFormatProperties {
public:
    QV_PROPERTY(DateTimeOrder)
    QV_PROPERTY(DateTimeSeparator)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        QV_ROW(DateTimeSeparator),
        QV_ROW(DateTimeOrder),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CKWDateTimeFieldFormat, DateTimeFieldFormat)

}  // namespace quorvel
