// The two classes of area, and the collection that holds both.
#include "document/area_kind.h"
#include "xml/list.h"

namespace quorvel {

struct IZOLAreaImplData {
    Lazy<IZOLSections, ::Sections, "Sections"> Sections;
    Bstr Name;
    AreaKind Kind;
    Lazy<IZOLAreaFormat, ::AreaFormat, "AreaFormat"> Format;
};

template <class I>
class IZOLAreaImpl : public Dual<I>, public IZOLAreaImplData {
public:
    using Self = IZOLAreaImpl;

    QV_PROPERTY(Sections, kCreatesBeforeNullOut)
    QV_PROPERTY(Format, kCreatesBeforeNullOut)
    QV_PROPERTY(Name)
    QV_PROPERTY(Kind)
    QV_RESERVED_TEN(reserved)

    STDMETHODIMP AddAttributes(ISXmlAttributeList* attributes) override { return DeclareReportNamespace(attributes); }

    static constexpr ElementMap kElements{QV_ROW(Sections), QV_ROW(Name), AreaKindRows<Self>(), QV_ROW(Format)};
};

class CZOLArea : public Model<CZOLArea, IZOLAreaImpl<IZOLArea>> {};

struct CZOLMultiColumnAreaData {
    LONG HorizontalGap = 0;
    LONG DetailHeight = 0;
    LONG DetailWidth = 0;
};

class CZOLMultiColumnArea : public Model<CZOLMultiColumnArea, IZOLAreaImpl<IZOLMultiColumnArea>>,
                            public CZOLMultiColumnAreaData {
public:
    using Interfaces = InterfaceList<IDispatch, Interface, IZOLArea, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(DetailWidth)
    QV_PROPERTY(DetailHeight)
    QV_PROPERTY(HorizontalGap)

    static constexpr ElementMap kElements{IZOLAreaImpl::kElements, QV_ROW(HorizontalGap), QV_ROW(DetailHeight),
                                          QV_ROW(DetailWidth)};
};

class CZOLAreas : public List<CZOLAreas, IZOLAreas, "Area"> {
public:
    using Interfaces = InterfacesWithMarshalerLast;
};

QV_IMPLEMENTS(CZOLArea, Area)
QV_IMPLEMENTS(CZOLMultiColumnArea, MultiColumnArea)
QV_IMPLEMENTS(CZOLAreas, Areas)

}  // namespace quorvel
