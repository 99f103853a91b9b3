#include "objects/font_colors.h"
#include "xml/model.h"

namespace quorvel {

struct CKWChartTextOptionsProperties {
    Bstr Title;
    Bstr Subtitle;
    Bstr Footnote;
    LazyFontColor<14, kBold> TitleFont;
    LazyFontColor<10> SubtitleFont;
    LazyFontColor<8, kBold | kItalic> FootnoteFont;
};

class CKWChartTextOptions : public Model<CKWChartTextOptions, IZOLChartTextOptions>,
                            public CKWChartTextOptionsProperties {
public:
    QV_PROPERTY(Title, kEmptyAsNull)
    QV_PROPERTY(Subtitle, kEmptyAsNull)
    QV_PROPERTY(Footnote, kEmptyAsNull)
    QV_PROPERTY(TitleFont, kCreatesBeforeNullOut)
    QV_PROPERTY(SubtitleFont, kCreatesBeforeNullOut)
    QV_PROPERTY(FootnoteFont, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{QV_ROW(Title),     QV_ROW(Subtitle),     QV_ROW(Footnote),
                                          QV_ROW(TitleFont), QV_ROW(SubtitleFont), QV_ROW(FootnoteFont)};
};

QV_IMPLEMENTS(CKWChartTextOptions, ChartTextOptions)

}  // namespace quorvel
