// Lines and boxes. Their line style and colours are views on the border that every report object has.
#include "objects/report_object_base.h"

namespace quorvel {

struct IZOLDrawingObjectImplData {
    Bstr EndSectionName;
    BoolWord EnableExtendToBottomOfSection;
    LONG LineThickness = 20;
    LONG Bottom = 0;
    LONG Right = 0;
};

template <VqReportObjectKindEnum Kind, class I>
class IZOLDrawingObjectImpl : public IZOLReportObjectImpl<Kind, I>, public IZOLDrawingObjectImplData {
public:
    using Self = IZOLDrawingObjectImpl;
    using DrawingInterfaces = InterfaceList<IDispatch, I, IZOLReportObject, IZOLDrawingObject, ISupportErrorInfo,
                                            Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(LineThickness)
    QV_PROPERTY(EnableExtendToBottomOfSection)
    QV_PROPERTY(EndSectionName)
    QV_PROPERTY(Right)
    QV_PROPERTY(Bottom)
    QV_RESERVED_TEN(reserved1)

    STDMETHODIMP get_LineColor(OLE_COLOR* out) override { return GetFromBorder(&IZOLBorder::get_BorderColor, out); }
    STDMETHODIMP put_LineColor(OLE_COLOR value) override { return PutOnBorder(value, &IZOLBorder::put_BorderColor); }

    static constexpr ElementMap kElements{
        IZOLReportObjectImpl<Kind, I>::kElements,
        QV_ROW(EndSectionName),
        QV_ROW(EnableExtendToBottomOfSection).Named("ExtendToBottomOfSection"_name),
        QV_ROW(LineThickness),
        QV_ROW(Right),
        QV_ROW(Bottom),
    };

protected:
    HRESULT GetFromBorder(auto getter, auto* out) {
        if (!out) return E_POINTER;
        return Guard([&] { return (HeldBorder().get()->*getter)(out); });
    }

    HRESULT PutOnBorder(auto value, auto... puts) {
        return Guard([&] { (Check((HeldBorder().get()->*puts)(value)), ...); });
    }

private:
    // Held for the call, since a host's border may take itself out of the object meanwhile.
    ComPtr<IZOLBorder> HeldBorder() { return &this->Border.Ensure(); }
};

class CKWLineObject : public Model<CKWLineObject, IZOLDrawingObjectImpl<vqReportObjectKindLine, IZOLLineObject>> {
public:
    using Interfaces = DrawingInterfaces;

    // A vertical line is the border's left side and a horizontal one its top. Any other is whichever is drawn.
    STDMETHODIMP get_LineStyle(VqLineStyleEnum* out) override {
        const bool vertical = Left == Right;
        const bool horizontal = Top == Bottom;
        if (horizontal && !vertical) return GetFromBorder(&IZOLBorder::get_TopLineStyle, out);
        const HRESULT status = GetFromBorder(&IZOLBorder::get_LeftLineStyle, out);
        if (FAILED(status) || vertical != horizontal || *out != vqLineStyleNoLine) return status;
        return GetFromBorder(&IZOLBorder::get_TopLineStyle, out);
    }

    STDMETHODIMP put_LineStyle(VqLineStyleEnum value) override {
        return PutOnBorder(value, &IZOLBorder::put_LeftLineStyle, &IZOLBorder::put_TopLineStyle);
    }
};

class CKWBoxObject : public Model<CKWBoxObject, IZOLDrawingObjectImpl<vqReportObjectKindBox, IZOLBoxObject>> {
    LONG CornerEllipseHeight = 0;
    LONG CornerEllipseWidth = 0;

public:
    using Interfaces = DrawingInterfaces;

    QV_PROPERTY(CornerEllipseHeight)
    QV_PROPERTY(CornerEllipseWidth)

    STDMETHODIMP get_LineStyle(VqLineStyleEnum* out) override {
        return GetFromBorder(&IZOLBorder::get_LeftLineStyle, out);
    }
    STDMETHODIMP put_LineStyle(VqLineStyleEnum value) override {
        return PutOnBorder(value, &IZOLBorder::put_LeftLineStyle, &IZOLBorder::put_RightLineStyle,
                           &IZOLBorder::put_TopLineStyle, &IZOLBorder::put_BottomLineStyle);
    }

    STDMETHODIMP get_FillColor(OLE_COLOR* out) override { return GetFromBorder(&IZOLBorder::get_BackgroundColor, out); }
    STDMETHODIMP put_FillColor(OLE_COLOR value) override {
        return PutOnBorder(value, &IZOLBorder::put_BackgroundColor);
    }

    static constexpr ElementMap kElements{IZOLDrawingObjectImpl::kElements, QV_ROW(CornerEllipseHeight),
                                          QV_ROW(CornerEllipseWidth)};
};

QV_IMPLEMENTS(CKWLineObject, LineObject)
QV_IMPLEMENTS(CKWBoxObject, BoxObject)

}  // namespace quorvel
