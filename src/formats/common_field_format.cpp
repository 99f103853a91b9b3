/*
 * Keeps the settings that do not depend on the type of a field's value: whether repeated values
 * are suppressed and whether the system's defaults apply.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWCommonFieldFormatProperties {
    BoolWord EnableSuppressIfDuplicated;
    // VARIANT_TRUE is -1 and not 1, so it is given as the COM constant and not as a C++ true.
    BoolWord EnableSystemDefault{VARIANT_TRUE};
    Lazy<IZOLCommonFieldFormatConditionFormulas, ::CommonFieldFormatConditionFormulas> ConditionFormulas;
};

class CKWCommonFieldFormat : public Format<CKWCommonFieldFormat, IZOLCommonFieldFormat>,
                             public CKWCommonFieldFormatProperties {
public:
    using Interfaces = InterfacesWithErrorInfo;

    QV_PROPERTY(EnableSuppressIfDuplicated)
    QV_PROPERTY(EnableSystemDefault)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        // Both switches have shorter or different names in XML, and EnableSystemDefault becomes
        // "UseSystemDefault".
        QV_ROW(EnableSuppressIfDuplicated).Named("SuppressIfDuplicated"_name),
        QV_ROW(EnableSystemDefault).Named("UseSystemDefault"_name),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CKWCommonFieldFormat, CommonFieldFormat)

}  // namespace quorvel
