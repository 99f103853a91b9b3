// One horizontal band of an area, and the collection of them.
#include "document/area_kind.h"
#include "xml/list.h"

namespace quorvel {

// Plain values start at zero. The format and the objects are Lazy, so a section may exist without
// having either of them yet.
struct CZOLSectionProperties {
    LONG SectionCode = 0;
    AreaKind Kind;
    Bstr Name;
    LONG Height = 0;
    LONG Width = 0;
    Lazy<IZOLSectionFormat, ::SectionFormat, "ReportSectionFormat"> Format;
    Lazy<IZOLReportObjects, ::ReportObjects, "ReportObjects"> ReportObjects;
};

class CZOLSection : public Model<CZOLSection, IZOLSection>, public CZOLSectionProperties {
public:
    QV_PROPERTY(SectionCode)
    QV_PROPERTY(Kind)
    QV_PROPERTY(Name)
    QV_PROPERTY(Height)
    QV_PROPERTY(Format, kCreatesBeforeNullOut)
    QV_PROPERTY(ReportObjects, kCreatesBeforeNullOut)
    QV_PROPERTY(Width)

    STDMETHODIMP AddAttributes(ISXmlAttributeList* attributes) override { return DeclareReportNamespace(attributes); }

    // Kind has no row of its own name; AreaKindRows supplies what stands for it. The objects are
    // called "Objects" in XML, while the property stays ReportObjects.
    static constexpr ElementMap kElements{
        QV_ROW(SectionCode),
        AreaKindRows<Self>(),
        QV_ROW(Name),
        QV_ROW(Width),
        QV_ROW(Height),
        QV_ROW(Format),
        QV_ROW(ReportObjects).Named("Objects"_name),
    };
};

// The list template does the work of the collection; "Section" is the name that its items go by.
class CZOLSections : public List<CZOLSections, IZOLSections, "Section"> {
public:
    using Interfaces = InterfacesWithMarshalerLast;
};

QV_IMPLEMENTS(CZOLSection, Section)
QV_IMPLEMENTS(CZOLSections, Sections)

}  // namespace quorvel
