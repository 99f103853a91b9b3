// How a chart is drawn. All but the type and the text options is reached through the hidden interface.
#include "objects/font_colors.h"
#include "xml/model.h"

namespace quorvel {
namespace {

// Each type from Bar to Stocked owns ten subtypes, beginning at ten times its value.
LONG AdjustSubtype(LONG type, LONG subtype) {
    constexpr LONG kSubtypesPerType = 10;
    if (type == vqChartStyleTypeUnknown) return type * kSubtypesPerType;
    if (type < vqChartStyleTypeBar || type > vqChartStyleTypeStocked) return subtype;
    const LONG first = type * kSubtypesPerType;
    return subtype >= first && subtype < first + kSubtypesPerType ? subtype : first;
}

}  // namespace

struct CKWChartStyleProperties {
    VqChartStyleTypeEnum Type = vqChartStyleTypeBar;
    LONG Subtype = 0;
    ComPtr<IZOLChartTextOptions> TextOptions;
    bool TextDefaultOption = false;
    Bstr SeriesTitle;
    Bstr GroupsTitle;
    Bstr AxisXTitle;
    Bstr AxisYTitle;
    Bstr AxisZTitle;
    LazyFontColor<8, kBold> GroupTitleFont;
    LazyFontColor<8, kBold> DataTitleFont;
    LazyFontColor<7> LegendFont;
    LazyFontColor<7> GroupLabelFont;
    LazyFontColor<7> DataLabelFont;
    VqChartColorEnum ChartColor = vqChartColorColor;
    bool ShowLegend = true;
    VqLegendPositionEnum LegendPosition = vqLegendPositionUpperRight;
    bool IsVerticalBar = true;
    VqBarSizeEnum BarSize = vqBarSizeLarge;
    VqPieSizeEnum PieSize = vqPieSizeLarge;
    VqSliceDetachmentEnum SliceDetachment = vqSliceDetachmentNoDetachment;
    VqMarkerSizeEnum MarkerSize = vqMarkerSizeSmall;
    VqMarkerShapeEnum MarkerShape = vqMarkerShapeRectangle;
    VqGridTypeEnum GroupAxisXGridLine = vqGridTypeNone;
    VqGridTypeEnum SeriesAxisGridLine = vqGridTypeNone;
    VqGridTypeEnum AxisYGridLine = vqGridTypeMajor;
    VqGridTypeEnum AxisY2GridLine = vqGridTypeMajor;
    double YMinValue = 0.0;
    double YMaxValue = 0.0;
    double Y2MinValue = 0.0;
    double Y2MaxValue = 0.0;
    double SeriesMinValue = 0.0;
    double SeriesMaxValue = 0.0;
    VqNumberFormatEnum YNumberFormat = vqNumberFormatNoDecimal;
    VqNumberFormatEnum Y2NumberFormat = vqNumberFormatNoDecimal;
    VqNumberFormatEnum SeriesNumberFormat = vqNumberFormatNoDecimal;
    bool YAutoRange = true;
    bool Y2AutoRange = true;
    bool SeriesAutoRange = true;
    bool YAutoScale = false;
    bool Y2AutoScale = false;
    bool SeriesAutoScale = false;
    VqDivisionMethodEnum YDivisionMethod = vqDivisionMethodAutomatic;
    VqDivisionMethodEnum Y2DivisionMethod = vqDivisionMethodAutomatic;
    VqDivisionMethodEnum SeriesDivisionMethod = vqDivisionMethodAutomatic;
    LONG YManualDivision = 1;
    LONG Y2ManualDivision = 1;
    LONG SeriesManualDivision = 1;
    VqChartDataPointEnum ChartDataPoint = vqChartDataPointNone;
    VqNumberFormatEnum DataValueNumberFormat = vqNumberFormatNoDecimal;
    VqViewingAngleEnum ViewingAngle = vqViewingAngleStandard;
    VqLegendLayoutEnum LegendLayout = vqLegendLayoutPercentage;
    ComPtr<IZOLStorage> Template;
};

#define STYLE_ROW(Member) QV_ROW_OF(IZOLChartStyleInternal, Member)

#define TEXT_OPTION(Abi, Property)                                           \
    STDMETHODIMP get_##Property(Abi* out) override {                         \
        return TextOptions ? TextOptions->get_##Property(out) : E_POINTER;   \
    }                                                                        \
    STDMETHODIMP put_##Property(Abi value) override {                        \
        return TextOptions ? TextOptions->put_##Property(value) : E_POINTER; \
    }

class CKWChartStyle : public Model<CKWChartStyle, IZOLChartStyle>,
                      public IZOLChartStyleInternal,
                      public CKWChartStyleProperties {
public:
    using Interfaces = InterfaceList<Interface, IZOLChartStyleInternal, IDispatch, Persistence, IMarshal, IZOLObject>;

    // Both interfaces share this pair. A template is made for one type, and does not outlast it.
    QV_GET(Type)
    STDMETHODIMP put_Type(VqChartStyleTypeEnum value) override {
        if (value == Type) return S_OK;
        Type = value;
        Subtype = AdjustSubtype(static_cast<LONG>(value), Subtype);
        Template = nullptr;
        return S_OK;
    }

    QV_PROPERTY(TextOptions)
    TEXT_OPTION(BSTR, Title)
    TEXT_OPTION(BSTR, Subtitle)
    TEXT_OPTION(BSTR, Footnote)
    TEXT_OPTION(IZOLFontColor*, TitleFont)
    TEXT_OPTION(IZOLFontColor*, SubtitleFont)
    TEXT_OPTION(IZOLFontColor*, FootnoteFont)

    QV_PROPERTY(Subtype)
    QV_PROPERTY(TextDefaultOption)
    QV_PROPERTY(SeriesTitle, kEmptyAsNull)
    QV_PROPERTY(GroupsTitle, kEmptyAsNull)
    QV_PROPERTY(AxisXTitle, kEmptyAsNull)
    QV_PROPERTY(AxisYTitle, kEmptyAsNull)
    QV_PROPERTY(AxisZTitle, kEmptyAsNull)
    QV_PROPERTY(GroupTitleFont, kCreatesBeforeNullOut)
    QV_PROPERTY(DataTitleFont, kCreatesBeforeNullOut)
    QV_PROPERTY(LegendFont, kCreatesBeforeNullOut)
    QV_PROPERTY(GroupLabelFont, kCreatesBeforeNullOut)
    QV_PROPERTY(DataLabelFont, kCreatesBeforeNullOut)
    QV_PROPERTY(ChartColor)
    QV_PROPERTY(ShowLegend)
    QV_PROPERTY(LegendPosition)
    QV_PROPERTY(IsVerticalBar)
    QV_PROPERTY(BarSize)
    QV_PROPERTY(PieSize)
    QV_PROPERTY(SliceDetachment)
    QV_PROPERTY(MarkerSize)
    QV_PROPERTY(MarkerShape)
    QV_PROPERTY(GroupAxisXGridLine)
    QV_PROPERTY(SeriesAxisGridLine)
    QV_PROPERTY(AxisYGridLine)
    QV_PROPERTY(AxisY2GridLine)
    QV_PROPERTY(YMinValue)
    QV_PROPERTY(YMaxValue)
    QV_PROPERTY(Y2MinValue)
    QV_PROPERTY(Y2MaxValue)
    QV_PROPERTY(SeriesMinValue)
    QV_PROPERTY(SeriesMaxValue)
    QV_PROPERTY(YNumberFormat)
    QV_PROPERTY(Y2NumberFormat)
    QV_PROPERTY(SeriesNumberFormat)
    QV_PROPERTY(YAutoRange)
    QV_PROPERTY(Y2AutoRange)
    QV_PROPERTY(SeriesAutoRange)
    QV_PROPERTY(YAutoScale)
    QV_PROPERTY(Y2AutoScale)
    QV_PROPERTY(SeriesAutoScale)
    QV_PROPERTY(YDivisionMethod)
    QV_PROPERTY(Y2DivisionMethod)
    QV_PROPERTY(SeriesDivisionMethod)
    QV_PROPERTY(YManualDivision)
    QV_PROPERTY(Y2ManualDivision)
    QV_PROPERTY(SeriesManualDivision)
    QV_PROPERTY(ChartDataPoint)
    QV_PROPERTY(DataValueNumberFormat)
    QV_PROPERTY(ViewingAngle)
    QV_PROPERTY(LegendLayout)
    QV_PROPERTY(Template, kNullOutIsInvalidArg)

    // The type and the subtype lead the XML, but a copy and a compare come to them after the titles.
    static constexpr ElementMap kElements{
        QV_ELEMENT(Type),
        QV_ELEMENT(Subtype),
        QV_ROW(TextOptions),
        STYLE_ROW(TextDefaultOption),
        STYLE_ROW(SeriesTitle),
        STYLE_ROW(GroupsTitle),
        STYLE_ROW(AxisXTitle),
        STYLE_ROW(AxisYTitle),
        STYLE_ROW(AxisZTitle),
        STYLE_ROW(Type).NotInXml(),
        STYLE_ROW(Subtype).NotInXml(),
        STYLE_ROW(GroupTitleFont),
        STYLE_ROW(DataTitleFont),
        STYLE_ROW(LegendFont),
        STYLE_ROW(GroupLabelFont),
        STYLE_ROW(DataLabelFont),
        STYLE_ROW(ChartColor),
        STYLE_ROW(ShowLegend),
        STYLE_ROW(LegendPosition),
        STYLE_ROW(IsVerticalBar),
        STYLE_ROW(BarSize),
        STYLE_ROW(PieSize),
        STYLE_ROW(SliceDetachment),
        STYLE_ROW(MarkerSize),
        STYLE_ROW(MarkerShape),
        STYLE_ROW(GroupAxisXGridLine),
        STYLE_ROW(SeriesAxisGridLine),
        STYLE_ROW(AxisYGridLine),
        STYLE_ROW(AxisY2GridLine),
        STYLE_ROW(YMinValue),
        STYLE_ROW(YMaxValue),
        STYLE_ROW(Y2MinValue),
        STYLE_ROW(Y2MaxValue),
        STYLE_ROW(SeriesMinValue),
        STYLE_ROW(SeriesMaxValue),
        STYLE_ROW(YNumberFormat),
        STYLE_ROW(Y2NumberFormat),
        STYLE_ROW(SeriesNumberFormat),
        STYLE_ROW(YAutoRange),
        STYLE_ROW(Y2AutoRange),
        STYLE_ROW(SeriesAutoRange),
        STYLE_ROW(YAutoScale),
        STYLE_ROW(Y2AutoScale),
        STYLE_ROW(SeriesAutoScale),
        STYLE_ROW(YDivisionMethod),
        STYLE_ROW(Y2DivisionMethod),
        STYLE_ROW(SeriesDivisionMethod),
        STYLE_ROW(YManualDivision),
        STYLE_ROW(Y2ManualDivision),
        STYLE_ROW(SeriesManualDivision),
        STYLE_ROW(ChartDataPoint),
        STYLE_ROW(DataValueNumberFormat),
        STYLE_ROW(ViewingAngle),
        STYLE_ROW(LegendLayout),
        STYLE_ROW(Template),
    };

    STDMETHODIMP Save(IUnknown* node, BOOL flag, ISXmlContext* context) override {
        const HRESULT status = Model::Save(node, flag, context);
        WithTextOptions(status);  // what was written is whole even if this fails
        return status;
    }
    STDMETHODIMP Load(IUnknown* node, ISXmlContext* context) override {
        return WithTextOptions(Model::Load(node, context));
    }
    STDMETHODIMP OnEndElement(LPCOLESTR path) override { return WithTextOptions(Model::OnEndElement(path)); }

private:
    void FinalConstruct() override { Check(EnsureTextOptions()); }

    HRESULT EnsureTextOptions() noexcept {
        if (TextOptions) return S_OK;
        return ClassOf<::ChartTextOptions>().create(nullptr, __uuidof(IZOLChartTextOptions), TextOptions.put_void());
    }

    // After a step that succeeded, a style that has lost its text options has default ones again.
    HRESULT WithTextOptions(HRESULT step) noexcept {
        if (FAILED(step)) return step;
        const HRESULT made = EnsureTextOptions();
        return FAILED(made) ? made : step;
    }
};

QV_IMPLEMENTS(CKWChartStyle, ChartStyle)

}  // namespace quorvel
