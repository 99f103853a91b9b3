/*
 * Holds a font, a color and a lazily made set of condition formulas as one format object, whose
 * property list and XML element list name the same fields.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWFontColorProperties {
    ComPtr<IZOLFont> Font;
    OLE_COLOR Color = 0;
    Lazy<IZOLFontColorConditionFormulas, ::FontColorConditionFormulas> ConditionFormulas;
};

class CKWFontColor : public Format<CKWFontColor, IZOLFontColor>, public CKWFontColorProperties {
public:
    QV_PROPERTY(Font)
    QV_PROPERTY(Color)
    QV_PROPERTY(ConditionFormulas)

    static constexpr ElementMap kElements{
        QV_ROW(Color),
        QV_ROW(Font),
        QV_ROW(ConditionFormulas),
    };

protected:
    // Unlike the formulas, the font is made with the object, so a new one has a font before a
    // caller puts or loads one.
    void FinalConstruct() override { Font = Create<IZOLFont, ::Font>(); }
};

QV_IMPLEMENTS(CKWFontColor, FontColor)

}  // namespace quorvel
