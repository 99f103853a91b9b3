#include <utility>

#include "objects/report_object_base.h"

namespace quorvel {

struct CKWChartObjectProperties {
    Lazy<IZOLChartDefinition, ::ChartDefinition, "ChartDefinition"> ChartDefinition;
    Lazy<IZOLChartStyle, ::ChartStyle, "ChartStyle"> ChartStyle;
};

class CKWChartObject : public Model<CKWChartObject, IZOLReportObjectImpl<vqReportObjectKindChart, IZOLChartObject>>,
                       public CKWChartObjectProperties {
    // The area is the section code's thousands, and the group its remainder by 25. What lies between is carried along.
    static constexpr LONG kCodesPerArea = 1000;
    static constexpr LONG kGroupCount = 25;

    HRESULT PutSectionCode(LONGLONG code) {
        return std::in_range<LONG>(code) ? put_SectionCode(static_cast<LONG>(code)) : E_INVALIDARG;
    }

    // The put refuses null, so an absent definition goes in the way that a load takes. A foreign target without that
    // way gets the default definition, which is what an absent one reads as.
    void CopyDefinition(IZOLChartObject& target, bool deep) {
        if (ChartDefinition.value) {
            Check(target.put_ChartDefinition(ChildForCopy(ChartDefinition.value.get(), deep).get()));
        } else if (const auto events = TryQuery<IVQSAXEventHandler>(&target)) {
            Check(events->OnObjectValue(OLESTR("ChartDefinition"), nullptr));
        } else {
            Check(target.put_ChartDefinition(Create<IZOLChartDefinition, ::ChartDefinition>().get()));
        }
    }

public:
    using Interfaces = InterfaceList<Interface, IZOLReportObject, IDispatch, Persistence, IMarshal, IZOLObject>;

    CKWChartObject() {
        Width = 5760;
        Height = 2880;
    }

    STDMETHODIMP get_ChartReportArea(VqAreaSectionKindEnum* out) override {
        if (!out) return E_POINTER;
        *out = static_cast<VqAreaSectionKindEnum>(SectionCode / kCodesPerArea);
        return S_OK;
    }

    STDMETHODIMP put_ChartReportArea(VqAreaSectionKindEnum area) override {
        return PutSectionCode(LONGLONG{static_cast<LONG>(area)} * kCodesPerArea + SectionCode % kCodesPerArea);
    }

    STDMETHODIMP get_ChartGroupIndex(LONG* out) override {
        if (!out) return E_POINTER;
        *out = SectionCode % kGroupCount;
        return S_OK;
    }

    STDMETHODIMP put_ChartGroupIndex(LONG group) override {
        if (group < 0) return E_INVALIDARG;  // it would borrow from the area
        return PutSectionCode(LONGLONG{SectionCode} - SectionCode % kGroupCount + group % kGroupCount);
    }

    QV_GET(ChartDefinition)
    STDMETHODIMP put_ChartDefinition(IZOLChartDefinition* value) override {
        return value ? PutProperty(ChartDefinition, value) : E_POINTER;
    }

    QV_PROPERTY(ChartStyle)

    static constexpr ElementMap kElements{IZOLReportObjectImpl::kElements,
                                          QV_ROW(ChartDefinition).CopiedBy(kStep<&Self::CopyDefinition>),
                                          QV_ROW(ChartStyle)};
};

QV_IMPLEMENTS(CKWChartObject, ChartObject)

}  // namespace quorvel
