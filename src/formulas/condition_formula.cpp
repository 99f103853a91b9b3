/*
 * Keeps a formula as data: its text, the syntax it is written in and how it treats nulls. The text
 * is neither parsed nor run here.
 */
#include "xml/model.h"

namespace quorvel {

struct CConditionFormulaData {
    VqFormulaSyntaxEnum Syntax = vqFormulaSyntaxVellora;
    // Starts as null, which Bstr keeps apart from empty text.
    Bstr Text;
    VqFormulaNullTreatmentEnum FormulaNullTreatment = vqFormulaNullTreatmentException;
};

class CConditionFormula : public Model<CConditionFormula, IZOLConditionFormula>, public CConditionFormulaData {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, Persistence, ISupportErrorInfo, IMarshal, IZOLObject>;

    QV_PROPERTY(Syntax)
    QV_PROPERTY(Text)
    QV_PROPERTY(FormulaNullTreatment)

    static constexpr ElementMap kElements{QV_ROW(Syntax), QV_ROW(Text), QV_ROW(FormulaNullTreatment)};
};

QV_IMPLEMENTS(CConditionFormula, ConditionFormula)

}  // namespace quorvel
