#include "xml/model.h"

namespace quorvel {

struct CKWChartDefinitionData {
    Lazy<IZOLFields, ::Fields, "Fields"> ConditionFields;
    Lazy<IZOLFields, ::Fields, "Fields"> DataFields;
    VqChartTypeEnum ChartType = vqChartTypeGroup;
};

class CKWChartDefinition : public Model<CKWChartDefinition, IZOLChartDefinition>, public CKWChartDefinitionData {
public:
    QV_PROPERTY(ChartType)
    QV_PROPERTY(ConditionFields, kCreatesBeforeNullOut)
    QV_PROPERTY(DataFields, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{QV_ROW(ChartType), QV_ROW(ConditionFields), QV_ROW(DataFields)};
};

QV_IMPLEMENTS(CKWChartDefinition, ChartDefinition)

}  // namespace quorvel
