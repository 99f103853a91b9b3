// A report placed inside another, and the links that pass field values to it.
#include "objects/report_object_base.h"
#include "xml/list.h"

namespace quorvel {
namespace {

// The DOM road and the writer store a link's parameter under different names, and both readers take either.
constexpr Name kParameterInDom = "LinkedPName"_name;
constexpr Name kParameterInMap = "LinkedParameterName"_name;

struct ParameterInDom : xml::Serializer<Bstr> {
    static void Load(Bstr& value, xml::DomReader& dom, Name name) {
        value = dom.ReadStringElement(dom.FindChildElement(name) ? name : kParameterInMap);
    }
    static void Write(const Bstr&, xml::MapWriter&, Name) {}
};

struct ParameterInMap : xml::Serializer<Bstr> {
    static void Save(const Bstr&, xml::DomWriter&, Name) {}
    static void Load(Bstr&, xml::DomReader&, Name) {}
};

}  // namespace

struct CKWSubreportLinkProperties {
    Bstr MainReportFieldName;
    Bstr SubreportFieldName;
    Bstr LinkedParameterName;
};

class CKWSubreportLink : public Model<CKWSubreportLink, IZOLSubreportLink>, public CKWSubreportLinkProperties {
public:
    using Interfaces = InterfacesWithErrorInfo;

    QV_PROPERTY(MainReportFieldName)
    QV_PROPERTY(SubreportFieldName)
    QV_PROPERTY(LinkedParameterName)

    static constexpr ElementMap kElements{
        QV_ROW(MainReportFieldName),
        QV_ROW(SubreportFieldName),
        QV_ROW(LinkedParameterName, ParameterInDom).Named(kParameterInDom),
        QV_ELEMENT(LinkedParameterName, ParameterInMap).Named(kParameterInMap),
    };
};

class CKWSubreportLinks : public List<CKWSubreportLinks, IZOLSubreportLinks, "Link"> {
public:
    using Interfaces = InterfacesWithErrorInfo;
};

struct CKWSubreportObjectProperties {
    Bstr SubreportName;
    BoolWord EnableOnDemand;
    Lazy<IZOLSubreportLinks, ::SubreportLinks, "SubreportLinks"> SubreportLinks;
};

class CKWSubreportObject
    : public Model<CKWSubreportObject, IZOLReportObjectImpl<vqReportObjectKindSubreport, IZOLSubreportObject>>,
      public CKWSubreportObjectProperties {
public:
    using Interfaces =
        InterfaceList<Interface, IDispatch, IZOLReportObject, ISupportErrorInfo, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(SubreportName)
    QV_PROPERTY(EnableOnDemand)
    QV_PROPERTY(SubreportLinks, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        IZOLReportObjectImpl::kElements,
        QV_ROW(SubreportName),
        QV_ROW(EnableOnDemand).Named("OnDemand"_name),
        QV_ROW(SubreportLinks).Named("Links"_name),
    };
};

QV_IMPLEMENTS(CKWSubreportLink, SubreportLink)
QV_IMPLEMENTS(CKWSubreportLinks, SubreportLinks)
QV_IMPLEMENTS(CKWSubreportObject, SubreportObject)

}  // namespace quorvel
