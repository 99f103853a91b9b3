/*
 * Keeps a font's name, size and style, maps them to XML, and shows itself to late-bound clients as
 * a platform font. The size is one CY value in memory but two numbers in XML, which
 * SizeHalfSerializer splits and joins. Type information and names come from a platform font made
 * for the call, while Invoke acts on this object.
 */
#include <bit>

#include "formats/platform_font.h"
#include "xml/model.h"

namespace quorvel {
namespace {

// XML carries a size as two signed 32-bit halves.
struct Halves {
    // The order of the members matters, as bit_cast lays them over the 64-bit value and the low
    // half comes first in memory on Windows. A CY counts ten-thousandths, so a size of 8.25 is
    // 82500: low is 82500 and high is 0.
    LONG low, high;
};

template <auto Half>
struct SizeHalfSerializer {
    using Number = xml::Serializer<LONG>;

    static constexpr SAXValueType kType = Number::kType;
    static void Save(CY size, xml::DomWriter& dom, Name name) { Number::Save(Split(size).*Half, dom, name); }
    static void Write(CY size, xml::MapWriter& writer, Name name) { Number::Write(Split(size).*Half, writer, name); }

    static void Load(CY& size, xml::DomReader& dom, Name name) {
        LONG half = 0;
        Number::Load(half, dom, name);
        SetValue(size, half);
    }
    static void SetValue(CY& size, const xml::SaxValue& given) {
        // The present value is split first so that the half not given survives. The two elements
        // may thus arrive in either order.
        Halves halves = Split(size);
        Number::SetValue(halves.*Half, given);
        size = std::bit_cast<CY>(halves);
    }

private:
    static Halves Split(CY size) { return std::bit_cast<Halves>(size); }
};

bool CanBeInvoked(DISPID id) {
    // No property has this identifier, but it gets the type information's answer and not E_NOTIMPL.
    constexpr DISPID kUnassigned = 100;
    // The name has identifier 0 and 1 is not used, so the name is tested apart from the unbroken
    // range from size to character set.
    return id == DISPID_FONT_NAME || (id >= DISPID_FONT_SIZE && id <= DISPID_FONT_CHARSET) || id == kUnassigned;
}

}  // namespace

// Name, size, weight and character set come from DefaultFont, so a new font is usable before
// anything is put.
struct CKWFontProperties {
    Bstr Name{DefaultFont().lpstrName};
    CY Size = DefaultFont().cySize;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    SHORT Weight = DefaultFont().sWeight;
    SHORT Charset = DefaultFont().sCharset;
};

class CKWFont : public Format<CKWFont, IZOLFont>, public CKWFontProperties {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, AsDispatch<IFontDisp>, Persistence,
                                     ISPersistXmlContentReference, IMarshal, IZOLObject>;

    QV_PROPERTY(Name)
    QV_PROPERTY(Size)
    QV_GET(Bold)
    QV_PROPERTY(Italic)
    QV_PROPERTY(Underline)
    QV_PROPERTY(Strikethrough)
    QV_GET(Weight)
    QV_PROPERTY(Charset)

    // The puts keep bold and weight in step. A load does not.
    STDMETHODIMP put_Bold(VARIANT_BOOL value) override {
        Bold = value != VARIANT_FALSE;
        // The weight moves only when it is on the wrong side of FW_BOLD, which is 700. Putting
        // bold on a weight of 900 keeps 900, and on 400 gives 700; taking it off 900 gives 400,
        // while 300 stays.
        if (Bold != (Weight >= FW_BOLD)) Weight = Bold ? FW_BOLD : FW_NORMAL;
        return S_OK;
    }
    STDMETHODIMP put_Weight(SHORT value) override {
        Weight = value;
        // A weight of 600 is not bold and 700 is.
        Bold = value >= FW_BOLD;
        return S_OK;
    }

    // To a late-bound client this is a platform font: it has that font's type and names, and nothing but properties.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return Guard([&] { return NewPlatformFont()->GetTypeInfoCount(count); });
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return Guard([&] { return NewPlatformFont()->GetTypeInfo(index, locale, info); });
    }
    // The identifiers returned are those of the platform font, and clients pass them to Invoke
    // below, so the font interface here has to number its properties in the same way.
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return Guard([&] { return NewPlatformFont()->GetIDsOfNames(iid, names, count, locale, ids); });
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        if (!CanBeInvoked(id)) return E_NOTIMPL;
        return Format::Invoke(id, iid, locale, flags, arguments, result, exception, badArgument);
    }

    static constexpr ElementMap kElements{
        QV_ROW(Name),
        QV_ROW(Size, SizeHalfSerializer<&Halves::low>).Named("Size.Low"_name),
        QV_ELEMENT(Size, SizeHalfSerializer<&Halves::high>).Named("Size.High"_name),
        QV_ROW(Bold),
        QV_ROW(Italic),
        QV_ROW(Underline),
        QV_ROW(Strikethrough),
        QV_ROW(Weight),
        QV_ROW(Charset),
    };
};

QV_IMPLEMENTS(CKWFont, Font)

}  // namespace quorvel
