// The requests that name parts of a report, and their fetch options.
#include "xml/model.h"

namespace quorvel {

template <class I>
using ReportPartRequestInterfaces = InterfaceList<IDispatch, I, ISupportErrorInfo, IZOLObject, Persistence>;

struct ReportPartFetchOptionsData {
    Bstr BookmarkDataContext{OLESTR("")};
    BoolWord IsSearchForward;
    // Page number and size both start at 0, and nothing in this record turns 0 into a real page or
    // size, so whoever serves the request has to deal with it.
    LONG PageNumber = 0;
    LONG PageSize = 0;
};

class ReportPartFetchOptions : public Model<ReportPartFetchOptions, IZOLReportPartFetchOptions>,
                               public ReportPartFetchOptionsData {
public:
    using Interfaces = ReportPartRequestInterfaces<Interface>;

    QV_PROPERTY(BookmarkDataContext)
    QV_PROPERTY(IsSearchForward)
    QV_PROPERTY(PageNumber)
    QV_PROPERTY(PageSize)

    static constexpr ElementMap kElements{
        // The element is called Bookmark although the property is BookmarkDataContext. Dropping
        // the Named call would change the stored name, and documents that hold the old one would
        // no longer match.
        QV_ROW(BookmarkDataContext).Named("Bookmark"_name),
        QV_ROW(IsSearchForward),
        QV_ROW(PageNumber),
        QV_ROW(PageSize),
    };
};

struct ReportPartRequestContextData {
    // The members are plain pointers that start null. A request may thus arrive without part
    // identifiers or fetch options, and its reader must check before using them.
    ComPtr<IZOLReportPartIDs> ReportPartIDs;
    ComPtr<IZOLReportPartFetchOptions> ReportPartFetchOptions;
    ComPtr<IZOLReportStateInfo> ReportStateInfo;
    ComPtr<IZOLPropertyBag> ClientCapability;
};

class ReportPartRequestContext : public Model<ReportPartRequestContext, IZOLReportPartRequestContext>,
                                 public ReportPartRequestContextData {
public:
    using Interfaces = ReportPartRequestInterfaces<Interface>;

    QV_PROPERTY(ReportPartIDs)
    QV_PROPERTY(ReportPartFetchOptions)
    QV_PROPERTY(ReportStateInfo)
    QV_PROPERTY(ClientCapability)

    static constexpr ElementMap kElements{
        QV_ROW(ReportPartIDs),
        QV_ROW(ReportPartFetchOptions),
        QV_ROW(ReportStateInfo),
        QV_ROW(ClientCapability),
    };
};

// Carries the same identifiers, state and client capability as ReportPartRequestContext, but a
// pair of offsets in place of the fetch options. The offsets are signed and start at 0, so an
// unset offset looks the same as a real 0.
struct DrillReportPartRequestContextData {
    ComPtr<IZOLReportPartIDs> ReportPartIDs;
    LONG XOffset = 0;
    LONG YOffset = 0;
    ComPtr<IZOLReportStateInfo> ReportStateInfo;
    ComPtr<IZOLPropertyBag> ClientCapability;
};

class DrillReportPartRequestContext : public Model<DrillReportPartRequestContext, IZOLDrillReportPartRequestContext>,
                                      public DrillReportPartRequestContextData {
public:
    using Interfaces = ReportPartRequestInterfaces<Interface>;

    QV_PROPERTY(ReportPartIDs)
    QV_PROPERTY(XOffset)
    QV_PROPERTY(YOffset)
    QV_PROPERTY(ReportStateInfo)
    QV_PROPERTY(ClientCapability)

    static constexpr ElementMap kElements{
        // XOffset and YOffset keep their property names in XML; the subreport request context uses
        // the same two element names for its positions.
        QV_ROW(ReportPartIDs), QV_ROW(XOffset), QV_ROW(YOffset), QV_ROW(ReportStateInfo), QV_ROW(ClientCapability),
    };
};

QV_IMPLEMENTS(ReportPartFetchOptions, ReportPartFetchOptions)
QV_IMPLEMENTS(ReportPartRequestContext, ReportPartRequestContext)
QV_IMPLEMENTS(DrillReportPartRequestContext, DrillReportPartRequestContext)

}  // namespace quorvel
