// A class for each kind of field, and the list of fields.
#include "find_item.h"
#include "reference.h"
#include "xml/list.h"

namespace quorvel {
namespace {

template <class I, VqFieldKindEnum Kind>
class FieldBase : public Dual<I> {
public:
    using Self = FieldBase;

    Bstr Name;

    QV_PROPERTY(Name)

    STDMETHODIMP get_Kind(VqFieldKindEnum* out) override {
        if (!out) return E_POINTER;
        *out = Kind;
        return S_OK;
    }

    bool IsSameKind(IZOLField& other) { return Read(other, &IZOLField::get_Kind) == Kind; }

    static constexpr ElementMap kElements{Row().ComparedBy(kStep<&Self::IsSameKind>), QV_ROW_OF(IZOLField, Name)};
};

template <VqFieldKindEnum Kind>
class PlainField : public Model<PlainField<Kind>, FieldBase<IZOLField, Kind>> {};

template <class C, class I, VqFieldKindEnum Kind>
class DerivedField : public Model<C, FieldBase<I, Kind>> {
public:
    using Interfaces = InterfaceList<I, IZOLField, IDispatch, Persistence, IMarshal, IZOLObject>;
};

class DatabaseFieldStandIn : public DerivedField<DatabaseFieldStandIn, IZOLDatabaseField, vqFieldKindDatabaseField> {
public:
    Bstr TableName;

    QV_PROPERTY(TableName)

    static constexpr ElementMap kElements{FieldBase::kElements, QV_ROW(TableName)};
};

class FormulaFieldStandIn : public DerivedField<FormulaFieldStandIn, IZOLFormulaField, vqFieldKindFormulaField> {
public:
    Bstr Text;

    QV_PROPERTY(Text)

    static constexpr ElementMap kElements{FieldBase::kElements, QV_ROW(Text)};
};

class ParameterFieldStandIn
    : public DerivedField<ParameterFieldStandIn, IZOLOneFieldReference, vqFieldKindParameterField> {
public:
    Reference<IZOLField> Field;

    QV_PROPERTY(Field)

    static constexpr ElementMap kElements{FieldBase::kElements, QV_REFERENCE_ROW(Field)};
};

class SummaryFieldStandIn : public DerivedField<SummaryFieldStandIn, IZOLSummaryField, vqFieldKindSummaryField> {
public:
    Reference<IZOLField> SummarizedField;
    Reference<IZOLGroup> Group;
    Reference<IZOLGroup> SecondGroup;

    QV_PROPERTY(SummarizedField)
    QV_PROPERTY(Group)
    QV_PROPERTY(SecondGroup)

    static constexpr ElementMap kElements{FieldBase::kElements, QV_REFERENCE_ROW(SummarizedField),
                                          QV_REFERENCE_ROW(Group), QV_REFERENCE_ROW(SecondGroup)};
};

class RunningTotalFieldStandIn
    : public DerivedField<RunningTotalFieldStandIn, IZOLTwoFieldReferences, vqFieldKindRunningTotalField> {
public:
    Reference<IZOLField> FirstField;
    Reference<IZOLField> SecondField;

    QV_PROPERTY(FirstField)
    QV_PROPERTY(SecondField)

    static constexpr ElementMap kElements{FieldBase::kElements, QV_REFERENCE_ROW(FirstField),
                                          QV_REFERENCE_ROW(SecondField)};
};

class FieldsStandIn : public List<FieldsStandIn, IZOLFields, "Field"> {
public:
    // A field here has one name, in every locale.
    STDMETHODIMP Find(BSTR name, LONG, LONG, LONG* out) override { return FindByName<IZOLFields>(*this, name, out); }
};

}  // namespace

QV_IMPLEMENTS(PlainField<vqFieldKindSpecialField>, SpecialField)
QV_IMPLEMENTS(PlainField<vqFieldKindGroupNameField>, GroupNameField)
QV_IMPLEMENTS(DatabaseFieldStandIn, DatabaseField)
QV_IMPLEMENTS(FormulaFieldStandIn, FormulaField)
QV_IMPLEMENTS(ParameterFieldStandIn, ParameterField)
QV_IMPLEMENTS(SummaryFieldStandIn, SummaryField)
QV_IMPLEMENTS(RunningTotalFieldStandIn, RunningTotalField)
QV_IMPLEMENTS(FieldsStandIn, Fields)

}  // namespace quorvel
