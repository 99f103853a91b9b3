// Says which database logons and parameters a server is to prompt for.
#include "xml/model.h"

namespace quorvel {

// A new record starts with All at VARIANT_TRUE, which COM defines as -1 rather than 1. Both object
// pointers start null, so a reader must allow for a record without state or options.
struct PromptingRequestInfoData {
    BoolWord All{VARIANT_TRUE};
    BoolWord IncludeOndemandSubreport;
    Bstr ReportName{OLESTR("")};
    ComPtr<IZOLReportStateInfo> ReportStateInfo;
    ComPtr<IZOLPropertyBag> RequestOptions;
};

class PromptingRequestInfo : public Model<PromptingRequestInfo, IZOLPromptingRequestInfo>,
                             public PromptingRequestInfoData {
public:
    using Interfaces = InterfaceList<Interface, Persistence, IDispatch, ISupportErrorInfo, IMarshal, IZOLObject>;

    QV_PROPERTY(All)
    QV_PROPERTY(IncludeOndemandSubreport)
    QV_PROPERTY(ReportName)
    QV_PROPERTY(ReportStateInfo, kReportsNullOut)
    QV_PROPERTY(RequestOptions, kReportsNullOut)

    static constexpr ElementMap kElements{
        // RequestOptions stands before ReportStateInfo here, the reverse of the fields and
        // properties above. DomReader resumes each search after the child it found last, so a row
        // order that matches the document keeps searches short.
        QV_ROW(All),
        QV_ROW(IncludeOndemandSubreport),
        QV_ROW(ReportName),
        QV_ROW(RequestOptions),
        QV_ROW(ReportStateInfo),
    };
};

QV_IMPLEMENTS(PromptingRequestInfo, PromptingRequestInfo)

}  // namespace quorvel
