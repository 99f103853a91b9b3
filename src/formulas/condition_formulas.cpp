// The ten collections of condition formulas. They differ only in their interface and its enumeration of kinds.
#include "formulas/formula_map.h"
#include "xml/model.h"

namespace quorvel {

template <class I>
class IZOLConditionFormulasImpl : public Model<IZOLConditionFormulasImpl<I>, I> {
    using Kind = ParameterOf<&I::RemoveFormula, 0>;

    // The target is the common interface and not I, so the copy goes through COM methods and needs
    // no knowledge of the class behind them. This and FormulasEqual are the steps named in
    // kElements.
    void CopyFormulasTo(IZOLConditionFormulas& target, bool deep) { formulas_.CopyFormulasTo(target, deep); }
    bool FormulasEqual(IZOLConditionFormulas& other) { return formulas_.FormulasEqual(other); }

    FormulaMap formulas_;

public:
    using Self = IZOLConditionFormulasImpl;
    using Interfaces = InterfaceList<I, IDispatch, IZOLConditionFormulas, Persistence, IMarshal, IZOLObject>;
    using CopyTarget = IZOLConditionFormulas;

    // Counts entries, including those that hold no formula.
    STDMETHODIMP get_Count(LONG* out) override {
        if (!out) return E_POINTER;
        *out = formulas_.Count();
        return S_OK;
    }
    // Looks without creating. A kind with no entry gives S_FALSE and null, while an entry without
    // a formula gives S_OK and null, so callers must check the status to tell them apart.
    STDMETHODIMP get_InternalItem(LONG kind, IZOLConditionFormula** out) override { return formulas_.Get(kind, out); }
    // A null item is stored as an entry and does not remove the kind, so Count goes up by one if
    // the kind was new.
    STDMETHODIMP put_InternalItem(LONG kind, IZOLConditionFormula* item) override { return formulas_.Put(kind, item); }
    STDMETHODIMP RemoveAll() override {
        formulas_.RemoveAll();
        return S_OK;
    }
    // Succeeds also when the kind has no entry.
    STDMETHODIMP RemoveInternalItem(LONG kind) override {
        formulas_.Remove(kind);
        return S_OK;
    }
    QV_RESERVED_TEN(reserved)

    STDMETHODIMP get_Formula(Kind kind, IZOLConditionFormula** out) override {
        // Reading can change the collection: on an empty one, asking for a kind makes a formula,
        // stores it and leaves Count at 1. Use get_InternalItem to look without that effect.
        return formulas_.GetOrCreate(kind, out);
    }
    STDMETHODIMP put_Formula(Kind kind, IZOLConditionFormula* item) override { return put_InternalItem(kind, item); }
    STDMETHODIMP RemoveFormula(Kind kind) override { return RemoveInternalItem(kind); }

    // The whole map is one row, and its serializer handles the single entries. Copying and
    // comparing have steps of their own because the other side is known only by its interface, not
    // as a FormulaMap.
    static constexpr ElementMap kElements{QV_ELEMENT(formulas_, FormulaMapSerializer<Kind>)
                                              .Named(FormulaMap::kEntryElement)
                                              .CopiedBy(kStep<&Self::CopyFormulasTo>)
                                              .ComparedBy(kStep<&Self::FormulasEqual>)};
};

using CBooleanFieldFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLBooleanFieldFormatConditionFormulas>;
using CBorderConditionFormulas = IZOLConditionFormulasImpl<IZOLBorderConditionFormulas>;
using CCommonFieldFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLCommonFieldFormatConditionFormulas>;
using CDateFieldFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLDateFieldFormatConditionFormulas>;
using CDateTimeFieldFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLDateTimeFieldFormatConditionFormulas>;
using CFontColorConditionFormulas = IZOLConditionFormulasImpl<IZOLFontColorConditionFormulas>;
using CNumericFieldFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLNumericFieldFormatConditionFormulas>;
using CObjectFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLObjectFormatConditionFormulas>;
using CSectionAreaFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLSectionAreaFormatConditionFormulas>;
using CTimeFieldFormatConditionFormulas = IZOLConditionFormulasImpl<IZOLTimeFieldFormatConditionFormulas>;

// Ties each alias to its type-library class. A new collection needs both an alias above and a line
// here.
QV_IMPLEMENTS(CBooleanFieldFormatConditionFormulas, BooleanFieldFormatConditionFormulas)
QV_IMPLEMENTS(CBorderConditionFormulas, BorderConditionFormulas)
QV_IMPLEMENTS(CCommonFieldFormatConditionFormulas, CommonFieldFormatConditionFormulas)
QV_IMPLEMENTS(CDateFieldFormatConditionFormulas, DateFieldFormatConditionFormulas)
QV_IMPLEMENTS(CDateTimeFieldFormatConditionFormulas, DateTimeFieldFormatConditionFormulas)
QV_IMPLEMENTS(CFontColorConditionFormulas, FontColorConditionFormulas)
QV_IMPLEMENTS(CNumericFieldFormatConditionFormulas, NumericFieldFormatConditionFormulas)
QV_IMPLEMENTS(CObjectFormatConditionFormulas, ObjectFormatConditionFormulas)
QV_IMPLEMENTS(CSectionAreaFormatConditionFormulas, SectionAreaFormatConditionFormulas)
QV_IMPLEMENTS(CTimeFieldFormatConditionFormulas, TimeFieldFormatConditionFormulas)

}  // namespace quorvel
