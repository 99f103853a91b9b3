// The layout half of a report: its areas, its style, and the look-ups over them.
#include "document/layout_search.h"
#include "xml/model.h"

namespace quorvel {

// The tag of the style, and after a comma that of the chart flag when it is set.
struct ReportStyleSerializer {
    // Both parts of the style travel as one text, so the SAX type is a string even though the
    // value is an enumeration.
    static constexpr SAXValueType kType = SAXValueString;

    static void Save(VqReportStyleEnum style, xml::DomWriter& dom, Name name) {
        dom.WriteStringElement(name, TagsOf(style).get());
    }
    // Null text resets the style to none here, whatever it was before. SetValue below passes the
    // present style as the fallback instead, so a null string leaves that one unchanged.
    static void Load(VqReportStyleEnum& style, xml::DomReader& dom, Name name) {
        style = Parse(dom.ReadTextElement(name).get(), vqReportStyleNone);
    }
    static void Write(VqReportStyleEnum style, xml::MapWriter& writer, Name name) {
        writer.WriteString(name, TagsOf(style).get());
    }
    static void SetValue(VqReportStyleEnum& style, const xml::SaxValue& given) {
        style = Parse(xml::Expect<BSTR>(given), style);
    }

private:
    static TextView TagOf(LONG value) { return LookupEnumTag(xml::TagMapOf<VqReportStyleEnum>(), value); }

    // The basic style and the chart flag are looked up apart, because a tag is found for one value
    // at a time. With the flag set the text is the style's tag, a comma and the chart's tag;
    // without it there is no comma.
    static Bstr TagsOf(VqReportStyleEnum style) {
        Text tags(TagOf(style & vqReportStyleMask));
        if (style & vqReportStyleWithChart) tags.append(OLESTR(",")).append(TagOf(vqReportStyleWithChart));
        return Bstr(tags);
    }

    // `ifNull` is the result for null tags; the callers choose between a fixed value and the
    // present one.
    static VqReportStyleEnum Parse(BSTR tags, VqReportStyleEnum ifNull) {
        return static_cast<VqReportStyleEnum>(ParseBitwiseEnumTags(xml::TagMapOf<VqReportStyleEnum>(), tags, ifNull));
    }
};

struct CKWReportDefinitionProperties {
    Lazy<IZOLAreas, ::Areas, "Areas"> Areas;
    VqReportStyleEnum ReportStyle = vqReportStyleNone;
};

class CKWReportDefinition : public Model<CKWReportDefinition, IZOLReportDefinition>,
                            public CKWReportDefinitionProperties {
    // A look-up never makes the collection of areas.
    template <class I>
    HRESULT LookUp(I** out, auto search) noexcept {
        // Has to come first, since the next statement writes through the pointer.
        if (!out) return E_POINTER;
        *out = nullptr;
        // The search runs under its own Guard, and its status is checked before *out is looked at.
        // So a failed search reports its error, and S_FALSE is left for a search that found
        // nothing or had no areas to look through.
        const HRESULT status = Guard([&] {
            // `areas` holds a reference while the search runs, and detach passes the reference of
            // the result on to the caller, who has to release it. If the search throws, *out keeps
            // the null from above.
            if (const ComPtr<IZOLAreas> areas = Areas.value.Held()) *out = search(*areas).detach();
        });
        return Guard([&] {
            CheckHResult(status);
            return *out ? S_OK : S_FALSE;
        });
    }

    // Rank 0 is the area of that kind nearest to the chosen end, which is why headers count from
    // the top and footers from the bottom.
    HRESULT LookUpArea(IZOLArea** out, VqAreaSectionKindEnum kind, CountFrom end, LONG rank = 0) noexcept {
        return LookUp(out, [&](IZOLAreas& areas) { return FindArea(areas, kind, end, rank); });
    }

    template <class I>
    HRESULT LookUpName(I** out, ComPtr<I> (*find)(IZOLAreas&, TextView), BSTR name) noexcept {
        // A null `out` is left to LookUp, so when both pointers are null the answer is E_POINTER
        // and not E_INVALIDARG.
        if (out && !name) {
            *out = nullptr;
            return E_INVALIDARG;
        }
        return LookUp(out, [&](IZOLAreas& areas) { return find(areas, ViewUpToZero(name)); });
    }

public:
    QV_PROPERTY(Areas, kCreatesBeforeNullOut)
    QV_PROPERTY(ReportStyle)

    STDMETHODIMP reserved4() override { return E_NOTIMPL; }
    STDMETHODIMP reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP reserved1() override { return E_NOTIMPL; }

    STDMETHODIMP get_ReportHeaderArea(IZOLArea** out) override {
        return LookUpArea(out, vqAreaSectionKindReportHeader, CountFrom::kTop);
    }
    STDMETHODIMP get_ReportFooterArea(IZOLArea** out) override {
        return LookUpArea(out, vqAreaSectionKindReportFooter, CountFrom::kBottom);
    }
    STDMETHODIMP get_PageHeaderArea(IZOLArea** out) override {
        return LookUpArea(out, vqAreaSectionKindPageHeader, CountFrom::kTop);
    }
    STDMETHODIMP get_PageFooterArea(IZOLArea** out) override {
        return LookUpArea(out, vqAreaSectionKindPageFooter, CountFrom::kBottom);
    }
    STDMETHODIMP get_DetailArea(IZOLArea** out) override { return LookUp(out, FindDetailArea); }
    // The index is the rank, counted from 0. In the order header, header, detail, footer, footer,
    // index 0 gives positions 0 and 4 and index 1 gives positions 1 and 3, so that a header and
    // its footer share an index. An index that is negative or too large gives null and S_FALSE.
    STDMETHODIMP get_GroupHeaderArea(LONG index, IZOLArea** out) override {
        return LookUpArea(out, vqAreaSectionKindGroupHeader, CountFrom::kTop, index);
    }
    STDMETHODIMP get_GroupFooterArea(LONG index, IZOLArea** out) override {
        return LookUpArea(out, vqAreaSectionKindGroupFooter, CountFrom::kBottom, index);
    }
    STDMETHODIMP FindSectionByName(BSTR name, IZOLSection** out) override { return LookUpName(out, FindSection, name); }
    STDMETHODIMP FindObjectByName(BSTR name, IZOLReportObject** out) override {
        return LookUpName(out, FindObject, name);
    }

    // The style needs its own serializer because one value may hold two tags.
    static constexpr ElementMap kElements{QV_ROW(Areas), QV_ROW(ReportStyle, ReportStyleSerializer)};
};

QV_IMPLEMENTS(CKWReportDefinition, ReportDefinition)

}  // namespace quorvel
