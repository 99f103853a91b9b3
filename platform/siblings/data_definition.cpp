// The data definition with its groups and sorts.
#include "find_item.h"
#include "reference.h"
#include "xml/list.h"

namespace quorvel {
namespace {

class FilteredGroupOptionsStandIn : public Model<FilteredGroupOptionsStandIn, IZOLFieldReferenceWithChildren> {
public:
    using Interfaces = InterfaceList<Interface, IZOLGroupOptions, IDispatch, Persistence, IMarshal, IZOLObject>;

    Lazy<IZOLFilters, ::Filters> Children;

    QV_PROPERTY(Children)

    static constexpr ElementMap kElements{QV_ROW(Children)};
};

class GroupStandIn : public Model<GroupStandIn, IZOLGroup> {
public:
    Reference<IZOLField> Field;
    ComPtr<IZOLGroupOptions> Options;

    QV_PROPERTY(Field)
    QV_PROPERTY(Options)

    static constexpr ElementMap kElements{QV_REFERENCE_ROW(Field), QV_ROW(Options)};
};

class GroupsStandIn : public List<GroupsStandIn, IZOLGroups, "Group"> {
public:
    // Groups have no names, so this is how a copy finds a group's counterpart.
    STDMETHODIMP FindIndexOf(IZOLGroup* group, LONG* out) override {
        if (!out) return E_POINTER;
        *out = -1;
        return Guard([&] {
            *out = PositionOfTheOnly(*this, [&](IZOLGroup* item) { return ObjectsEqual(group, item); });
            return *out < 0 ? S_FALSE : S_OK;
        });
    }
};

class SortStandIn : public Model<SortStandIn, IZOLSort> {
public:
    Reference<IZOLField> Field;

    QV_PROPERTY(Field)

    static constexpr ElementMap kElements{QV_REFERENCE_ROW(Field)};
};

class SortsStandIn : public List<SortsStandIn, IZOLSorts, "Sort"> {};

class DataDefinitionStandIn : public Model<DataDefinitionStandIn, IZOLDataDefinition> {
public:
    Lazy<IZOLFields, ::Fields> FormulaFields, ParameterFields, SummaryFields, RunningTotalFields;
    Lazy<IZOLGroups, ::DataGroups> Groups;
    Lazy<IZOLSorts, ::DataSorts> Sorts;
    Lazy<IZOLFilter, ::Filter> RecordFilter, GroupFilter;

    QV_PROPERTY(SummaryFields)
    QV_PROPERTY(Groups)
    QV_PROPERTY(Sorts)
    QV_PROPERTY(FormulaFields)
    QV_PROPERTY(ParameterFields)
    QV_PROPERTY(RecordFilter)
    QV_PROPERTY(GroupFilter)
    QV_PROPERTY(RunningTotalFields)

    // A reader takes an object's content from the first element with its id. In this order that is the element in its
    // own list, as a rule, which is the one that a person would edit.
    static constexpr ElementMap kElements{
        QV_ROW(FormulaFields),      QV_ROW(ParameterFields), QV_ROW(Groups),       QV_ROW(SummaryFields),
        QV_ROW(RunningTotalFields), QV_ROW(Sorts),           QV_ROW(RecordFilter), QV_ROW(GroupFilter),
    };
};

}  // namespace

QV_IMPLEMENTS(FilteredGroupOptionsStandIn, FilteredGroupOptions)
QV_IMPLEMENTS(GroupStandIn, DataGroup)
QV_IMPLEMENTS(GroupsStandIn, DataGroups)
QV_IMPLEMENTS(SortStandIn, DataSort)
QV_IMPLEMENTS(SortsStandIn, DataSorts)
QV_IMPLEMENTS(DataDefinitionStandIn, DataDefinition)

}  // namespace quorvel
