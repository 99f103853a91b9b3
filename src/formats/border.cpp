/*
 * Keeps the lines, colours and shadow around an object, each side with a line style of its own.
 * The class only stores them and maps them to XML.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWBorderProperties {
    // The four sides are separate, so a complete box takes four puts; a new border draws no line.
    VqLineStyleEnum LeftLineStyle = vqLineStyleNoLine;
    VqLineStyleEnum RightLineStyle = vqLineStyleNoLine;
    VqLineStyleEnum TopLineStyle = vqLineStyleNoLine;
    VqLineStyleEnum BottomLineStyle = vqLineStyleNoLine;
    BoolWord HasDropShadow;
    OLE_COLOR BackgroundColor = kNoColor;
    // 0 is black, so the border has a colour from the start, while the background has none.
    OLE_COLOR BorderColor = 0;
    BoolWord EnableTightHorizontal;
    Lazy<IZOLBorderConditionFormulas, ::BorderConditionFormulas> ConditionFormulas;
};

class CKWBorder : public Format<CKWBorder, IZOLBorder>, public CKWBorderProperties {
public:
    QV_PROPERTY(LeftLineStyle)
    QV_PROPERTY(RightLineStyle)
    QV_PROPERTY(TopLineStyle)
    QV_PROPERTY(BottomLineStyle)
    QV_PROPERTY(HasDropShadow)
    QV_PROPERTY(BackgroundColor)
    QV_PROPERTY(BorderColor)
    QV_PROPERTY(EnableTightHorizontal)
    QV_PROPERTY(ConditionFormulas)

    static constexpr ElementMap kElements{
        // Only two rows have a name other than their member's: "BackColor" and "TightHorizontal".
        QV_ROW(LeftLineStyle),     QV_ROW(RightLineStyle),
        QV_ROW(TopLineStyle),      QV_ROW(BottomLineStyle),
        QV_ROW(HasDropShadow),     QV_ROW(BackgroundColor).Named("BackColor"_name),
        QV_ROW(BorderColor),       QV_ROW(EnableTightHorizontal).Named("TightHorizontal"_name),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CKWBorder, Border)

}  // namespace quorvel
