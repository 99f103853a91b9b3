// The format of an area, and the one that adds the switches of a group.
#include "xml/model.h"

namespace quorvel {

struct IZOLAreaFormatImplData {
    bool EnableSuppress = true;
    bool EnableNewPageAfter = false;
    bool EnableNewPageBefore = false;
    bool EnableKeepTogether = false;
    bool EnableResetPageNumberAfter = false;
    bool EnablePrintAtBottomOfPage = false;
    bool EnableHideForDrillDown = false;
    Lazy<IZOLSectionAreaFormatConditionFormulas, ::SectionAreaFormatConditionFormulas> ConditionFormulas;
};

template <class I>
class IZOLAreaFormatImpl : public Dual<I>, public IZOLAreaFormatImplData {
public:
    using Self = IZOLAreaFormatImpl;

    QV_PROPERTY(EnableSuppress)
    QV_PROPERTY(EnableNewPageAfter)
    QV_PROPERTY(EnableNewPageBefore)
    QV_PROPERTY(EnableKeepTogether)
    QV_PROPERTY(EnableResetPageNumberAfter)
    QV_PROPERTY(EnablePrintAtBottomOfPage)
    QV_PROPERTY(EnableHideForDrillDown)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)
    QV_RESERVED_TEN(reserved)

    static constexpr ElementMap kElements{
        QV_ROW(EnableSuppress).Named("Suppress"_name),
        QV_ROW(EnableNewPageAfter).Named("NewPageAfter"_name),
        QV_ROW(EnableNewPageBefore).Named("NewPageBefore"_name),
        QV_ROW(EnableKeepTogether).Named("KeepTogether"_name),
        QV_ROW(EnableResetPageNumberAfter).Named("ResetPageNumberAfter"_name),
        QV_ROW(EnablePrintAtBottomOfPage).Named("PrintAtBottomOfPage"_name),
        QV_ROW(EnableHideForDrillDown).Named("Hide"_name),
        QV_ROW(ConditionFormulas),
    };
};

class CZOLAreaFormat : public Format<CZOLAreaFormat, IZOLAreaFormatImpl<IZOLAreaFormat>> {};

struct CZOLGroupAreaFormatData {
    bool EnableRepeatGroupHeader = false;
    bool EnableKeepGroupTogether = false;
};

class CZOLGroupAreaFormat : public Format<CZOLGroupAreaFormat, IZOLAreaFormatImpl<IZOLGroupAreaFormat>>,
                            public CZOLGroupAreaFormatData {
public:
    using Interfaces = InterfaceList<IDispatch, Interface, IZOLAreaFormat, Persistence, ISPersistXmlContentReference,
                                     IMarshal, IZOLObject>;

    QV_PROPERTY(EnableRepeatGroupHeader)
    QV_PROPERTY(EnableKeepGroupTogether)

    static constexpr ElementMap kElements{
        IZOLAreaFormatImpl::kElements,
        QV_ROW(EnableRepeatGroupHeader).Named("RepeatGroupHeader"_name),
        QV_ROW(EnableKeepGroupTogether).Named("KeepGroupTogether"_name),
    };
};

QV_IMPLEMENTS(CZOLAreaFormat, AreaFormat)
QV_IMPLEMENTS(CZOLGroupAreaFormat, GroupAreaFormat)

}  // namespace quorvel
