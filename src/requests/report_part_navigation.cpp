// The request to go to one part of a report, and the answer: where that part stands.
#include "xml/model.h"

namespace quorvel {

template <class I>
using NavigationInterfaces = InterfaceList<I, IDispatch, ISupportErrorInfo, IMarshal, IZOLObject, Persistence>;

struct CZOLReportPartNavigationRequestContextData {
    // The leading :: takes ReportPartID from the global namespace; without it the name could mean
    // the quorvel class that implements the identifier.
    Lazy<IZOLReportPartID, ::ReportPartID> ReportPart;
    ComPtr<IZOLReportStateInfo> ReportStateInfo;
    ComPtr<IZOLPropertyBag> ClientCapability;
};

class CZOLReportPartNavigationRequestContext
    : public Model<CZOLReportPartNavigationRequestContext, IZOLReportPartNavigationRequestContext>,
      public CZOLReportPartNavigationRequestContextData {
public:
    using Interfaces = NavigationInterfaces<Interface>;

    // In XML this property goes by ReportPartID, not ReportPart, so code that works on the
    // document must look for that element.
    QV_PROPERTY(ReportPart)
    QV_PROPERTY(ReportStateInfo)
    QV_PROPERTY(ClientCapability)

    static constexpr ElementMap kElements{QV_ROW(ReportPart).Named("ReportPartID"_name), QV_ROW(ReportStateInfo),
                                          QV_ROW(ClientCapability)};
};

struct CZOLReportPartNavigationResultData {
    // Both numbers start at 0 and the node pointer at null, so a fresh result names no drill-down
    // node.
    LONG PageNumber = 0;
    LONG SectionNumber = 0;
    ComPtr<IZOLTotallerNodeID> DrillDownContext;
};

class CZOLReportPartNavigationResult : public Model<CZOLReportPartNavigationResult, IZOLReportPartNavigationResult>,
                                       public CZOLReportPartNavigationResultData {
public:
    using Interfaces = NavigationInterfaces<Interface>;

    QV_PROPERTY(PageNumber)
    QV_PROPERTY(SectionNumber)
    QV_PROPERTY(DrillDownContext)

    static constexpr ElementMap kElements{QV_ROW(PageNumber), QV_ROW(SectionNumber), QV_ROW(DrillDownContext)};
};

QV_IMPLEMENTS(CZOLReportPartNavigationRequestContext, ReportPartNavigationRequestContext)
QV_IMPLEMENTS(CZOLReportPartNavigationResult, ReportPartNavigationResult)

}  // namespace quorvel
