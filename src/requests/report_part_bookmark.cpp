// Ties a report object to one part of a report.
#include "xml/model.h"

namespace quorvel {

struct CReportPartBookmarkData {
    Bstr ReportURI;
    Lazy<IZOLReportPartID, ::ReportPartID> ReportPartID;
};

class CReportPartBookmark : public Model<CReportPartBookmark, IZOLReportPartBookmark>, public CReportPartBookmarkData {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, ISupportErrorInfo, Persistence, IZOLObject>;

    QV_PROPERTY(ReportURI)
    QV_PROPERTY(ReportPartID, kClearsOut)

    static constexpr ElementMap kElements{QV_ROW(ReportURI), QV_ROW(ReportPartID)};
};

QV_IMPLEMENTS(CReportPartBookmark, ReportPartBookmark)

}  // namespace quorvel
