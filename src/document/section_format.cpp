/*
 * Keeps how a section is to be shown: its colour and style class, its page breaks and when it is
 * suppressed. The values are only stored and mapped to XML here, and whatever prints the report
 * has to act on them. Formulas that set conditions hang off the same object as a child of their
 * own.
 */
#include "xml/model.h"

namespace quorvel {

struct CZOLSectionFormatProperties {
    Bstr CssClass;
    // kNoColor and not 0, because 0 is a colour in an OLE_COLOR, namely black.
    OLE_COLOR BackgroundColor = kNoColor;
    bool EnableSuppress = false;
    bool EnableNewPageAfter = false;
    bool EnableNewPageBefore = false;
    // The only switch that starts as true; the others are off until they are set.
    bool EnableKeepTogether = true;
    bool EnablePrintAtBottomOfPage = false;
    bool EnableResetPageNumberAfter = false;
    bool EnableSuppressIfBlank = false;
    bool EnableUnderlaySection = false;
    Lazy<IZOLSectionAreaFormatConditionFormulas, ::SectionAreaFormatConditionFormulas> ConditionFormulas;
};

class CZOLSectionFormat : public Format<CZOLSectionFormat, IZOLSectionFormat>, public CZOLSectionFormatProperties {
public:
    QV_PROPERTY(CssClass)
    QV_PROPERTY(BackgroundColor)
    QV_PROPERTY(EnableSuppress)
    QV_PROPERTY(EnableNewPageAfter)
    QV_PROPERTY(EnableNewPageBefore)
    QV_PROPERTY(EnableKeepTogether)
    QV_PROPERTY(EnablePrintAtBottomOfPage)
    QV_PROPERTY(EnableResetPageNumberAfter)
    QV_PROPERTY(EnableSuppressIfBlank)
    QV_PROPERTY(EnableUnderlaySection)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        // The names in XML leave out the "Enable" of the properties, and the background is
        // "BackColor" there. These texts are part of the saved form and must stay when a member is
        // renamed.
        QV_ROW(CssClass),
        QV_ROW(BackgroundColor).Named("BackColor"_name),
        QV_ROW(EnableSuppress).Named("Suppress"_name),
        QV_ROW(EnableNewPageAfter).Named("NewPageAfter"_name),
        QV_ROW(EnableNewPageBefore).Named("NewPageBefore"_name),
        QV_ROW(EnableKeepTogether).Named("KeepTogether"_name),
        QV_ROW(EnablePrintAtBottomOfPage).Named("PrintAtBottomOfPage"_name),
        QV_ROW(EnableResetPageNumberAfter).Named("ResetPageNumberAfter"_name),
        QV_ROW(EnableSuppressIfBlank).Named("SuppressIfBlank"_name),
        QV_ROW(EnableUnderlaySection).Named("UnderlaySection"_name),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CZOLSectionFormat, SectionFormat)

}  // namespace quorvel
