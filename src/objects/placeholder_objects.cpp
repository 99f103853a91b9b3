// Maps and OLAP grids. Their content is defined elsewhere, so they only mark a place in a section.
#include "objects/report_object_base.h"

namespace quorvel {

template <VqReportObjectKindEnum Kind, class I>
class PlaceholderObject : public Model<PlaceholderObject<Kind, I>, IZOLReportObjectImpl<Kind, I>> {
public:
    using Interfaces =
        InterfaceList<I, IZOLReportObject, IDispatch, ISupportErrorInfo, Persistence, IMarshal, IZOLObject>;
};

using CKWMapObject = PlaceholderObject<vqReportObjectKindMap, IZOLMapObject>;
using CKWOlapGridObject = PlaceholderObject<vqReportObjectKindOlapGrid, IZOLOlapGridObject>;

QV_IMPLEMENTS(CKWMapObject, MapObject)
QV_IMPLEMENTS(CKWOlapGridObject, OlapGridObject)

}  // namespace quorvel
