/*
 * Gathers the formats of a field into one object, with one child for each type of value and a
 * common one beside them. The children are Lazy and independent, so the object can hold settings
 * for types that its field does not have. Choosing the child that fits a value is left to the
 * reader of the format.
 */
#include "xml/model.h"

namespace quorvel {

// A format for each type of value that a field may have.
struct CKWFieldFormatProperties {
    // The third argument is the name of the child's type, which differs from the member's name;
    // the rows below use the member's.
    Lazy<IZOLCommonFieldFormat, ::CommonFieldFormat, "CommonFieldFormat"> CommonFormat;
    Lazy<IZOLBooleanFieldFormat, ::BooleanFieldFormat, "BooleanFieldFormat"> BooleanFormat;
    Lazy<IZOLDateFieldFormat, ::DateFieldFormat, "DateFieldFormat"> DateFormat;
    Lazy<IZOLDateTimeFieldFormat, ::DateTimeFieldFormat, "DateTimeFieldFormat"> DateTimeFormat;
    Lazy<IZOLTimeFieldFormat, ::TimeFieldFormat, "TimeFieldFormat"> TimeFormat;
    Lazy<IZOLNumericFieldFormat, ::NumericFieldFormat, "NumericFieldFormat"> NumericFormat;
    Lazy<IZOLStringFieldFormat, ::StringFieldFormat, "StringFieldFormat"> StringFormat;
};

class CKWFieldFormat : public Format<CKWFieldFormat, IZOLFieldFormat>, public CKWFieldFormatProperties {
public:
    QV_PROPERTY(CommonFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(BooleanFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(NumericFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(DateFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(TimeFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(DateTimeFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(StringFormat, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        QV_ROW(CommonFormat), QV_ROW(DateFormat),     QV_ROW(NumericFormat), QV_ROW(BooleanFormat),
        QV_ROW(TimeFormat),   QV_ROW(DateTimeFormat), QV_ROW(StringFormat),
    };
};

QV_IMPLEMENTS(CKWFieldFormat, FieldFormat)

}  // namespace quorvel
