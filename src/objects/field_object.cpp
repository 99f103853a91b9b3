// The report object that shows the value of one field.
#include "objects/report_object_base.h"

namespace quorvel {

struct CKWFieldObjectProperties {
    ComPtr<IZOLFontColor> FontColor;
    Bstr DataSource;  // the field's name in formula form; never parsed or looked up
    Lazy<IZOLFieldFormat, ::FieldFormat, "FieldFormat"> FieldFormat;
    VqFieldValueTypeEnum FieldValueType = vqFieldValueTypeUnknown;
};

class CKWFieldObject : public Model<CKWFieldObject, IZOLReportObjectImpl<vqReportObjectKindField, IZOLFieldObject>>,
                       public CKWFieldObjectProperties {
public:
    using Interfaces = InterfaceList<IZOLReportObject, Interface, IDispatch, Persistence, IMarshal, IZOLObject>;

    CKWFieldObject() {
        Width = 1440;
        Height = 200;
    }

    QV_PROPERTY(DataSource)
    QV_PROPERTY(FontColor)
    QV_PROPERTY(FieldFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(FieldValueType)

    STDMETHODIMP get_DataSourceName(BSTR* out) override { return get_DataSource(out); }
    STDMETHODIMP put_DataSourceName(BSTR value) override { return put_DataSource(value); }

    static constexpr ElementMap kElements{
        IZOLReportObjectImpl::kElements, QV_ROW(DataSource), QV_ROW(FieldFormat), QV_ROW(FontColor),
        QV_ROW(FieldValueType),
    };
};

QV_IMPLEMENTS(CKWFieldObject, FieldObject)

}  // namespace quorvel
