#include "objects/font_colors.h"
#include "xml/list.h"

namespace quorvel {

struct CZOLParagraphProperties {
    Lazy<IZOLTabStops, ::TabStops, "TabStops"> TabStops;
    Lazy<IZOLParagraphElements, ::ParagraphElements, "ParagraphElements"> ParagraphElements;
    Lazy<IZOLIndentAndSpacingFormat, ::IndentAndSpacingFormat, "IndentAndSpacingFormat"> IndentAndSpacingFormat;
    VqAlignmentEnum Alignment = vqAlignmentLeft;
    VqReadingOrderEnum ReadingOrder = vqReadingOrderLeftToRight;
    FontColorOfParts FontColor;  // has no row: it travels only as the elements hold it
};

class CZOLParagraph : public Model<CZOLParagraph, IZOLParagraph>, public CZOLParagraphProperties {
public:
    QV_PROPERTY(IndentAndSpacingFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(ParagraphElements, kCreatesBeforeNullOut)
    QV_PROPERTY(TabStops, kCreatesBeforeNullOut)
    QV_PROPERTY(Alignment)
    QV_PROPERTY(ReadingOrder)

    STDMETHODIMP get_FontColor(IZOLFontColor** out) override {
        return FontColor.Get(ParagraphElements.value.Held(), out);
    }
    STDMETHODIMP put_FontColor(IZOLFontColor* value) override {
        return FontColor.Put(ParagraphElements.value.Held(), value);
    }

    static constexpr ElementMap kElements{QV_ROW(TabStops), QV_ROW(ParagraphElements).Named("Elements"_name),
                                          QV_ROW(IndentAndSpacingFormat), QV_ROW(Alignment), QV_ROW(ReadingOrder)};
};

class CZOLParagraphs : public List<CZOLParagraphs, IZOLParagraphs, "Paragraph"> {
public:
    using Interfaces = InterfacesWithMarshalerLast;
};

QV_IMPLEMENTS(CZOLParagraph, Paragraph)
QV_IMPLEMENTS(CZOLParagraphs, Paragraphs)

}  // namespace quorvel
