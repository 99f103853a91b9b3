/*
 * Stores the settings that apply to a report object whatever its content: visibility, page-break
 * behavior, alignment, tooltip, style class, hyperlink and rotation. It acts on none of them. The
 * struct carries the defaults, and the class exposes the fields as properties and as XML elements.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWObjectFormatProperties {
    // A new object is shown, since suppression is off, and it is kept together and closed at a
    // page break, but it does not grow.
    bool EnableSuppress = false;
    bool EnableKeepTogether = true;
    bool EnableCloseAtPageBreak = true;
    bool EnableCanGrow = false;
    VqAlignmentEnum HorizontalAlignment = vqAlignmentDefault;
    Bstr ToolTipText;
    Bstr CssClass;
    Lazy<IZOLObjectFormatConditionFormulas, ::ObjectFormatConditionFormulas> ConditionFormulas;
    Bstr HyperlinkText;
    // Undefined goes with the null HyperlinkText above: a new object has no link. The type and the
    // text are set separately, and nothing here ties them together.
    VqHyperlinkTypeEnum HyperlinkType = vqHyperlinkTypeUndefined;
    VqTextRotationAngleEnum TextRotationAngle = vqRotationAngleRotate0;
};

class CKWObjectFormat : public Format<CKWObjectFormat, IZOLObjectFormat>, public CKWObjectFormatProperties {
public:
    QV_PROPERTY(EnableSuppress)
    QV_PROPERTY(EnableKeepTogether)
    QV_PROPERTY(EnableCloseAtPageBreak)
    QV_PROPERTY(HorizontalAlignment)
    QV_PROPERTY(EnableCanGrow)
    QV_PROPERTY(ToolTipText)
    QV_PROPERTY(CssClass)
    QV_PROPERTY(HyperlinkType)
    QV_PROPERTY(HyperlinkText)
    QV_PROPERTY(TextRotationAngle)
    QV_PROPERTY(ConditionFormulas)

    static constexpr ElementMap kElements{
        // The switches drop their Enable prefix in XML, so EnableCanGrow is the element CanGrow.
        // Documents depend on these shorter names, not on the property names.
        QV_ROW(EnableCanGrow).Named("CanGrow"_name),
        QV_ROW(EnableSuppress).Named("Suppress"_name),
        QV_ROW(EnableCloseAtPageBreak).Named("CloseAtPageBreak"_name),
        QV_ROW(EnableKeepTogether).Named("KeepTogether"_name),
        QV_ROW(HorizontalAlignment),
        QV_ROW(ToolTipText),
        QV_ROW(CssClass),
        QV_ROW(ConditionFormulas),
        QV_ROW(HyperlinkText),
        QV_ROW(HyperlinkType),
        QV_ROW(TextRotationAngle),
    };
};

QV_IMPLEMENTS(CKWObjectFormat, ObjectFormat)

}  // namespace quorvel
