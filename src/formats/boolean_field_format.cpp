/*
 * Keeps the way a yes-or-no value is written out, together with the formulas that may set it by
 * condition.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWBooleanFieldFormatData {
    // A new format asks for the words true or false until another output is chosen.
    VqBooleanOutputFormatEnum OutputFormat = vqBooleanOutputFormatTrueOrFalse;
    Lazy<IZOLBooleanFieldFormatConditionFormulas, ::BooleanFieldFormatConditionFormulas> ConditionFormulas;
};

class CKWBooleanFieldFormat : public Format<CKWBooleanFieldFormat, IZOLBooleanFieldFormat>,
                              public CKWBooleanFieldFormatData {
public:
    QV_PROPERTY(OutputFormat)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        QV_ROW(OutputFormat),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CKWBooleanFieldFormat, BooleanFieldFormat)

}  // namespace quorvel
