// A spreadsheet view of a report: a stored workbook, and which of the report's data goes where in it.
#include "xml/list.h"

namespace quorvel {

// These classes leave marshaling to the platform.
template <class I>
using ExcelViewInterfaces = InterfaceList<I, IDispatch, Persistence, IZOLObject>;

struct CKWExcelViewInfoProperties {
    ComPtr<IZOLGroupPath> GroupPath;
    bool LinkedData = false;
    bool SelectedData = false;
    bool Dirty = true;
    ComPtr<IZOLFilter> SearchFilter;
    ComPtr<IZOLFields> SearchFields;
    Bstr DestinationSheet;
    Bstr DestinationTable;
    Bstr DestinationRange;
};

class CKWExcelViewInfo : public Model<CKWExcelViewInfo, IZOLExcelViewInfo>, public CKWExcelViewInfoProperties {
public:
    using Interfaces = ExcelViewInterfaces<Interface>;

    QV_PROPERTY(GroupPath)
    QV_PROPERTY(LinkedData)
    QV_PROPERTY(SelectedData)
    QV_PROPERTY(Dirty)
    QV_PROPERTY(DestinationSheet)
    QV_PROPERTY(DestinationTable)
    QV_PROPERTY(DestinationRange)
    QV_PROPERTY(SearchFilter)
    QV_PROPERTY(SearchFields)

    // All three are copied before any is stored, so a failure leaves the old destination whole.
    STDMETHODIMP SetDestination(BSTR sheet, BSTR table, BSTR range) override {
        return Guard([&] {
            std::tie(DestinationSheet, DestinationTable, DestinationRange) =
                std::tuple(Bstr::CopyOf(sheet), Bstr::CopyOf(table), Bstr::CopyOf(range));
        });
    }

    static constexpr ElementMap kElements{
        QV_ROW(GroupPath),
        QV_ROW(LinkedData),
        QV_ROW(SelectedData),
        QV_ROW(Dirty),
        QV_ROW(SearchFilter),
        QV_ROW(SearchFields),
        QV_ROW(DestinationSheet).Named("Sheet"_name),
        QV_ROW(DestinationTable).Named("Table"_name),
        QV_ROW(DestinationRange).Named("Range"_name),
    };
};

class CKWExcelViewInfos : public List<CKWExcelViewInfos, IZOLExcelViewInfos, "ViewInfo"> {
public:
    using Interfaces = ExcelViewInterfaces<Interface>;
};

struct CKWExcelViewDocumentProperties {
    ComPtr<IZOLStorage> ExcelStorage;
    Lazy<IZOLExcelViewInfos, ::ExcelViewInfos> ExcelViewInfos;
};

class CKWExcelViewDocument : public Model<CKWExcelViewDocument, IZOLExcelViewDocument>,
                             public CKWExcelViewDocumentProperties {
public:
    using Interfaces = ExcelViewInterfaces<Interface>;

    QV_PROPERTY(ExcelStorage)
    QV_PROPERTY(ExcelViewInfos, kClearsOut)

    static constexpr ElementMap kElements{QV_ROW(ExcelStorage).Named("Storage"_name),
                                          QV_ROW(ExcelViewInfos).Named("ViewInfos"_name)};
};

QV_IMPLEMENTS(CKWExcelViewInfo, ExcelViewInfo)
QV_IMPLEMENTS(CKWExcelViewInfos, ExcelViewInfos)
QV_IMPLEMENTS(CKWExcelViewDocument, ExcelViewDocument)

}  // namespace quorvel
