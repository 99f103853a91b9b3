// The requests for a page, and for a drill-down at a position on it.
#include "requests/request_base.h"

namespace quorvel {

struct VQPageRequestContextData {
    ComPtr<IZOLRequestContext> RequestContext;
    LONG PageNumber = 1;
    bool AllowIncompletePage = false;
    bool AllowIncompletePageCount = false;
};

class VQPageRequestContext : public Model<VQPageRequestContext, IZOLPageRequestContext>,
                             public VQPageRequestContextData {
public:
    using Interfaces = InterfaceList<IDispatch, Persistence, Interface, ISupportErrorInfo, IMarshal, IZOLObject>;

    QV_PROPERTY(RequestContext, kReportsNullOut)
    QV_PROPERTY(PageNumber, kReportsNullOut)
    QV_PROPERTY(AllowIncompletePage)
    QV_PROPERTY(AllowIncompletePageCount)

    static constexpr ElementMap kElements{
        QV_ROW(RequestContext),
        QV_ROW(PageNumber),
        QV_ROW(AllowIncompletePage),
        QV_ROW(AllowIncompletePageCount),
    };
};

struct VQDrillDownRequestContextData {
    ComPtr<IZOLPageRequestContext> PageRequestContext;
    LONG XPosition = 0;
    LONG YPosition = 0;
};

class VQDrillDownRequestContext : public Model<VQDrillDownRequestContext, IZOLDrillDownRequestContext>,
                                  public VQDrillDownRequestContextData {
public:
    using Interfaces = ViewerRequestInterfaces<Interface>;

    QV_PROPERTY(PageRequestContext, kReportsNullOut)
    QV_PROPERTY(XPosition, kReportsNullOut)
    QV_PROPERTY(YPosition, kReportsNullOut)

    static constexpr ElementMap kElements{QV_ROW(PageRequestContext), QV_ROW(XPosition), QV_ROW(YPosition)};
};

QV_IMPLEMENTS(VQPageRequestContext, PageRequestContext)
QV_IMPLEMENTS(VQDrillDownRequestContext, DrillDownRequestContext)

}  // namespace quorvel
