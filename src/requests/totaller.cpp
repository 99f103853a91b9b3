// The group tree: the identifier of one node, and the request for a part of the tree.
#include "requests/request_base.h"

namespace quorvel {

// A node is described by a path object and by two texts. Nothing here derives one from another, so
// whoever changes one must bring the others into line.
struct VQTotallerNodeIDProperties {
    ComPtr<IZOLGroupPath> GroupPath;
    Bstr GroupName;
    Bstr GroupNamePath;
};

class VQTotallerNodeID : public Model<VQTotallerNodeID, IZOLTotallerNodeID>, public VQTotallerNodeIDProperties {
public:
    using Interfaces = ViewerRequestInterfaces<Interface>;

    QV_PROPERTY(GroupPath, kReportsNullOut)
    QV_PROPERTY(GroupName)
    QV_PROPERTY(GroupNamePath)

    static constexpr ElementMap kElements{QV_ROW(GroupPath), QV_ROW(GroupName), QV_ROW(GroupNamePath)};
};

struct VQTotallerRequestContextProperties {
    Variant MaxNodeCounts;
    LONG NumberLevelsPastRoot = 0;
    LONG StartingChildNumber = 0;
    // This context can itself hold a TotallerNodeID, so a request may name a node there as well as
    // through RootGroupPath.
    ComPtr<IZOLRequestContext> RequestContext;
    ComPtr<IZOLGroupPath> RootGroupPath;
};

class VQTotallerRequestContext : public Model<VQTotallerRequestContext, IZOLTotallerRequestContext>,
                                 public VQTotallerRequestContextProperties {
public:
    using Interfaces = ViewerRequestInterfaces<Interface>;

    QV_PROPERTY(MaxNodeCounts, kReportsNullOut)
    QV_PROPERTY(NumberLevelsPastRoot, kReportsNullOut)
    QV_PROPERTY(StartingChildNumber, kReportsNullOut)
    QV_PROPERTY(RequestContext, kReportsNullOut)
    QV_PROPERTY(RootGroupPath, kReportsNullOut)

    static constexpr ElementMap kElements{
        // MaxNodeCounts is kept out of the XML. A request rebuilt from XML therefore lacks it, and
        // the caller must put it again, whereas the other four values have rows.
        QV_ROW(MaxNodeCounts).NotInXml(), QV_ROW(NumberLevelsPastRoot), QV_ROW(StartingChildNumber),
        QV_ROW(RequestContext),           QV_ROW(RootGroupPath),
    };
};

// The macro pairs each class with the name it is known by outside, here without the VQ prefix.
QV_IMPLEMENTS(VQTotallerNodeID, TotallerNodeID)
QV_IMPLEMENTS(VQTotallerRequestContext, TotallerRequestContext)

}  // namespace quorvel
