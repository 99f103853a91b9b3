// The generic report object, and the collection that holds objects of every kind.
#include "objects/report_object_base.h"
#include "xml/list.h"

namespace quorvel {

class CKWReportObject
    : public Model<CKWReportObject, IZOLReportObjectImpl<vqReportObjectKindInvalid, IZOLReportObject>> {
public:
    // It can stand for any kind.
    QV_PUT(Kind)
};

class CKWReportObjects : public List<CKWReportObjects, IZOLReportObjects, "ReportObject"> {
public:
    using Interfaces = InterfacesWithMarshalerLast;
};

QV_IMPLEMENTS(CKWReportObject, ReportObject)
QV_IMPLEMENTS(CKWReportObjects, ReportObjects)

}  // namespace quorvel
