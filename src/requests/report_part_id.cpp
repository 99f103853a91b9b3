// The identifier of one part of a report, and the list of them.
#include "xml/list.h"

namespace quorvel {

// Both texts start as strings rather than null, unlike the default-constructed ReportURI of the
// bookmark record.
struct ReportPartIDData {
    Bstr Name{OLESTR("")};
    Bstr DataContext{OLESTR("")};
};

class ReportPartID : public Model<ReportPartID, IZOLReportPartID>, public ReportPartIDData {
public:
    using Interfaces = InterfaceList<IDispatch, Interface, Persistence, ISupportErrorInfo, IZOLObject>;

    QV_PROPERTY(Name)
    QV_PROPERTY(DataContext)

    static constexpr ElementMap kElements{QV_ROW(Name), QV_ROW(DataContext)};
};

class ReportPartIDs : public List<ReportPartIDs, IZOLReportPartIDs, "ReportPartID"> {
public:
    using Interfaces = InterfaceList<IDispatch, Interface, Persistence, ISupportErrorInfo, IZOLObject>;

    // Overwrites the DataContext of each item with the same text, whatever the item held. An empty
    // list is left as it is.
    STDMETHODIMP CompleteDataContext(BSTR fullContext) override {
        return Guard([&] {
            // Nothing is rolled back: if a put fails midway, the items before it keep the new
            // text.
            for (IZOLReportPartID& id : Items<Interface>(this)) CheckHResult(id.put_DataContext(fullContext));
        });
    }
};

QV_IMPLEMENTS(ReportPartID, ReportPartID)
QV_IMPLEMENTS(ReportPartIDs, ReportPartIDs)

}  // namespace quorvel
