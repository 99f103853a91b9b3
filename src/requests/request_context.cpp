// Where in a report a request applies, and the state that it asks the report to take.
#include "requests/request_base.h"

namespace quorvel {

// All four parts are optional and start null. The subreport context has a TotallerNodeID of its
// own, apart from the one held here, and nothing in these records keeps the two in step.
struct CRequestContextData {
    ComPtr<IZOLSubreportRequestContext> SubreportRequestContext;
    ComPtr<IZOLTotallerNodeID> TotallerNodeID;
    ComPtr<IZOLReportStateInfo> ReportStateInfo;
    ComPtr<IZOLPropertyBag> ClientCapability;
};

class CRequestContext : public Model<CRequestContext, IZOLRequestContext>, public CRequestContextData {
public:
    using Interfaces = InterfacesWithErrorInfo;

    // The null-out flag is chosen property by property: two of the four have it here. Keep the
    // difference when adding or moving a property.
    QV_PROPERTY(SubreportRequestContext, kReportsNullOut)
    QV_PROPERTY(TotallerNodeID)
    QV_PROPERTY(ReportStateInfo, kReportsNullOut)
    QV_PROPERTY(ClientCapability)

    static constexpr ElementMap kElements{
        QV_ROW(SubreportRequestContext).Named("SubreportContext"_name),
        QV_ROW(TotallerNodeID),
        QV_ROW(ReportStateInfo),
        QV_ROW(ClientCapability),
    };
};

struct ReportStateInfoData {
    ComPtr<IZOLFields> ParameterFields;
    ComPtr<IZOLConnectionInfos> DatabaseLogOnInfos;
    // A Bstr without an initialiser is null, so a formula that was not set can be told from one
    // set to an empty text.
    Bstr SelectionFormula;
    Bstr ViewTimeSelectionFormula;
    Bstr GroupSelectionFormula;
};

class ReportStateInfo : public Model<ReportStateInfo, IZOLReportStateInfo>, public ReportStateInfoData {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, IZOLObject, Persistence>;

    // DatabaseLogOnInfos alone has the null-out flag in this class, and the interface list above
    // leaves out ISupportErrorInfo.
    QV_PROPERTY(ParameterFields)
    QV_PROPERTY(DatabaseLogOnInfos, kReportsNullOut)
    QV_PROPERTY(SelectionFormula)
    QV_PROPERTY(ViewTimeSelectionFormula)
    QV_PROPERTY(GroupSelectionFormula)

    // Stored files have the misspelt element name.
    static constexpr ElementMap kElements{
        // The log-on infos are stored under ConnectionInfos. Correcting the spelling of the
        // view-time element would make a load miss that formula in files already stored.
        QV_ROW(ParameterFields),       QV_ROW(DatabaseLogOnInfos).Named("ConnectionInfos"_name),
        QV_ROW(SelectionFormula),      QV_ROW(ViewTimeSelectionFormula).Named("ViewTimeSelecitonFormula"_name),
        QV_ROW(GroupSelectionFormula),
    };
};

struct CSubreportRequestContextProperties {
    ComPtr<IZOLTotallerNodeID> TotallerNodeID;
    Bstr SubreportName;
    LONG XPosition = 0;
    LONG YPosition = 0;
    // Starts at 1 while both positions start at 0, so a context that nobody filled in points at
    // page 1, not at page 0.
    LONG PageNumber = 1;
};

class CSubreportRequestContext : public Model<CSubreportRequestContext, IZOLSubreportRequestContext>,
                                 public CSubreportRequestContextProperties {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, Persistence, ISupportErrorInfo, IMarshal, IZOLObject>;

    QV_PROPERTY(TotallerNodeID, kReportsNullOut)
    STDMETHODIMP get_SubreportName(BSTR* out) override { return GetReportingEveryFailure(SubreportName, out); }
    // Generates the setter alone, because the getter above is written by hand to send each failed
    // status, a lack of memory included, through GetReportingEveryFailure. QV_PROPERTY here would
    // clash with that getter.
    QV_PUT(SubreportName)
    QV_PROPERTY(XPosition, kReportsNullOut)
    QV_PROPERTY(YPosition, kReportsNullOut)
    QV_PROPERTY(PageNumber, kReportsNullOut)

    static constexpr ElementMap kElements{
        // The positions are stored as XOffset and YOffset. A change to either name must be made in
        // the XML's readers and writers together.
        QV_ROW(TotallerNodeID),
        QV_ROW(SubreportName),
        QV_ROW(XPosition).Named("XOffset"_name),
        QV_ROW(YPosition).Named("YOffset"_name),
        QV_ROW(PageNumber),
    };
};

QV_IMPLEMENTS(CRequestContext, RequestContext)
QV_IMPLEMENTS(ReportStateInfo, ReportStateInfo)
QV_IMPLEMENTS(CSubreportRequestContext, SubreportRequestContext)

}  // namespace quorvel
