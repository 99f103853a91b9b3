// The requests to find a text and to find a group.
#include "requests/request_base.h"

namespace quorvel {

template <class I>
using FindRequestInterfaces = InterfaceList<IDispatch, I, ISupportErrorInfo, Persistence, IMarshal, IZOLObject>;

struct VQFindTextRequestContextData {
    ComPtr<IZOLPageRequestContext> PageRequestContext;
    Bstr Text;
    VqSearchModeEnum SearchDirection = vqSearchModeForward;
};

class VQFindTextRequestContext : public Model<VQFindTextRequestContext, IZOLFindTextRequestContext>,
                                 public VQFindTextRequestContextData {
public:
    using Interfaces = FindRequestInterfaces<Interface>;

    QV_PROPERTY(PageRequestContext, kReportsNullOut)
    STDMETHODIMP get_Text(BSTR* out) override { return GetReportingEveryFailure(Text, out); }
    QV_PUT(Text)
    QV_PROPERTY(SearchDirection, kReportsNullOut)

    static constexpr ElementMap kElements{QV_ROW(PageRequestContext), QV_ROW(Text), QV_ROW(SearchDirection)};
};

struct VQFindGroupRequestContextData {
    ComPtr<IZOLGroupPath> GroupPath;
    ComPtr<IZOLRequestContext> RequestContext;
};

class VQFindGroupRequestContext : public Model<VQFindGroupRequestContext, IZOLFindGroupRequestContext>,
                                  public VQFindGroupRequestContextData {
public:
    using Interfaces = FindRequestInterfaces<Interface>;

    QV_PROPERTY(GroupPath, kReportsNullOut)
    QV_PROPERTY(RequestContext, kReportsNullOut)

    static constexpr ElementMap kElements{QV_ROW(GroupPath), QV_ROW(RequestContext)};
};

QV_IMPLEMENTS(VQFindTextRequestContext, FindTextRequestContext)
QV_IMPLEMENTS(VQFindGroupRequestContext, FindGroupRequestContext)

}  // namespace quorvel
