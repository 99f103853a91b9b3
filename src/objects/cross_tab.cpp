#include "objects/report_object_base.h"

namespace quorvel {

class CZOLCrossTabGridOptions : public Model<CZOLCrossTabGridOptions, IZOLCrossTabGridOptions> {
    OLE_COLOR ColumnGrandTotalColor = 0;
    OLE_COLOR RowGrandTotalColor = 0;
    bool EnableRepeatRowLabels = false;
    bool EnableSuppressColumnGrandTotals = false;
    bool EnableSuppressRowGrandTotals = false;
    bool EnableKeepColumnsTogether = false;
    bool EnableSuppressEmptyColumns = false;
    bool EnableSuppressEmptyRows = false;
    bool EnableShowCellMargins = false;
    bool EnableShowGrid = false;

public:
    QV_PROPERTY(ColumnGrandTotalColor)
    QV_PROPERTY(RowGrandTotalColor)
    QV_PROPERTY(EnableRepeatRowLabels)
    QV_PROPERTY(EnableSuppressColumnGrandTotals)
    QV_PROPERTY(EnableSuppressRowGrandTotals)
    QV_PROPERTY(EnableKeepColumnsTogether)
    QV_PROPERTY(EnableSuppressEmptyColumns)
    QV_PROPERTY(EnableSuppressEmptyRows)
    QV_PROPERTY(EnableShowCellMargins)
    QV_PROPERTY(EnableShowGrid)

    static constexpr ElementMap kElements{
        QV_ROW(ColumnGrandTotalColor),
        QV_ROW(RowGrandTotalColor),
        QV_ROW(EnableRepeatRowLabels).Named("RepeatRowLabels"_name),
        QV_ROW(EnableSuppressColumnGrandTotals).Named("SuppressColumnGrandTotals"_name),
        QV_ROW(EnableSuppressRowGrandTotals).Named("SuppressRowGrandTotals"_name),
        QV_ROW(EnableKeepColumnsTogether).Named("KeepColumnsTogether"_name),
        QV_ROW(EnableSuppressEmptyColumns).Named("SuppressEmptyColumns"_name),
        QV_ROW(EnableSuppressEmptyRows).Named("SuppressEmptyRows"_name),
        QV_ROW(EnableShowCellMargins).Named("ShowCellMargins"_name),
        QV_ROW(EnableShowGrid).Named("ShowGrid"_name),
    };
};

struct CKWCrossTabObjectProperties {
    Lazy<IZOLCrossTabGridOptions, ::CrossTabGridOptions, "CrossTabGridOptions"> GridFormat;
};

class CKWCrossTabObject
    : public Model<CKWCrossTabObject, IZOLReportObjectImpl<vqReportObjectKindCrosstab, IZOLCrossTabObject>>,
      public CKWCrossTabObjectProperties {
public:
    using Interfaces =
        InterfaceList<Interface, IZOLReportObject, IDispatch, ISupportErrorInfo, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(GridFormat, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{IZOLReportObjectImpl::kElements, QV_ROW(GridFormat)};
};

QV_IMPLEMENTS(CZOLCrossTabGridOptions, CrossTabGridOptions)
QV_IMPLEMENTS(CKWCrossTabObject, CrossTabObject)

}  // namespace quorvel
