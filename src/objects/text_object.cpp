// The report objects whose content is rich text: the text object and the field heading.
#include "objects/font_colors.h"
#include "objects/report_object_base.h"

namespace quorvel {
namespace {

// A field stands in the text with its name or formula, not with a value.
Bstr TextOf(IZOLParagraphElement& element) {
    if (const auto run = TryQuery<IZOLParagraphTextElement>(&element)) {
        return Read(*run, &IZOLParagraphTextElement::get_Text);
    }
    if (const auto field = TryQuery<IZOLParagraphFieldElement>(&element)) {
        return Read(*field, &IZOLParagraphFieldElement::get_DataSource);
    }
    return {};
}

// One line for each paragraph.
Bstr TextOf(const ComPtr<IZOLParagraphs>& paragraphs) {
    Text text;
    for (IZOLParagraph& paragraph : Items(paragraphs)) {
        for (IZOLParagraphElement& element : Items(Read(paragraph, &IZOLParagraph::get_ParagraphElements))) {
            text += TextOf(element).view();
        }
        text += '\n';
    }
    if (!text.empty()) text.pop_back();
    return Bstr(text);
}

}  // namespace

struct IZOLTextObjectImplProperties {
    Lazy<IZOLParagraphs, ::Paragraphs, "Paragraphs"> Paragraphs;
    Lazy<IZOLTextObjectFormat, ::TextObjectFormat, "TextObjectFormat"> TextObjectFormat;
    LONG MaxNumberOfLines = 0;

    // These two have no row: they are saved, copied and compared only as the paragraphs and their elements hold them.
    VqReadingOrderEnum ReadingOrder = vqReadingOrderLeftToRight;
    FontColorOfParts FontColor;
};

template <VqReportObjectKindEnum ClassKind, class I>
class IZOLTextObjectImpl : public IZOLReportObjectImpl<ClassKind, I>, public IZOLTextObjectImplProperties {
public:
    using Self = IZOLTextObjectImpl;

    IZOLTextObjectImpl() {
        this->Width = 1440;
        this->Height = 200;
    }

    QV_PROPERTY(Paragraphs)
    QV_PROPERTY(MaxNumberOfLines)
    QV_PROPERTY(TextObjectFormat)
    QV_RESERVED_TEN(reserved1)

    STDMETHODIMP get_FontColor(IZOLFontColor** out) override { return FontColor.Get(Paragraphs.value.Held(), out); }
    STDMETHODIMP put_FontColor(IZOLFontColor* value) override { return FontColor.Put(Paragraphs.value.Held(), value); }

    STDMETHODIMP get_ReadingOrder(VqReadingOrderEnum* out) override {
        if (!out) return E_POINTER;
        return Guard([&] {
            const auto first = FirstItem(Paragraphs.value.Held());
            *out = first ? Read(*first, &IZOLParagraph::get_ReadingOrder) : ReadingOrder;
        });
    }

    STDMETHODIMP put_ReadingOrder(VqReadingOrderEnum value) override {
        ReadingOrder = value;
        return Guard([&] {
            for (IZOLParagraph& paragraph : Items(Paragraphs.value.Held())) Check(paragraph.put_ReadingOrder(value));
        });
    }

    STDMETHODIMP get_Text(BSTR* out) override {
        if (!out) return E_POINTER;
        return Guard([&] { *out = TextOf(Paragraphs.value.Held()).detach(); });
    }

    static constexpr ElementMap kElements{IZOLReportObjectImpl<ClassKind, I>::kElements, QV_ROW(Paragraphs),
                                          QV_ROW(MaxNumberOfLines), QV_ROW(TextObjectFormat)};
};

class CZOLTextObject : public Model<CZOLTextObject, IZOLTextObjectImpl<vqReportObjectKindText, IZOLTextObject>> {
public:
    using Interfaces = InterfaceList<IDispatch, Interface, IZOLReportObject, Persistence, IMarshal, IZOLObject>;
};

struct CFieldHeadingObjectData {
    Bstr FieldObjectName;
};

class CFieldHeadingObject
    : public Model<CFieldHeadingObject, IZOLTextObjectImpl<vqReportObjectKindFieldHeading, IZOLFieldHeadingObject>>,
      public CFieldHeadingObjectData {
public:
    using Interfaces =
        InterfaceList<IDispatch, Interface, IZOLReportObject, IZOLTextObject, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(FieldObjectName)

    static constexpr ElementMap kElements{IZOLTextObjectImpl::kElements, QV_ROW(FieldObjectName)};
};

QV_IMPLEMENTS(CZOLTextObject, TextObject)
QV_IMPLEMENTS(CFieldHeadingObject, FieldHeadingObject)

}  // namespace quorvel
