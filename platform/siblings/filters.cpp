// Filters and their items.
#include "reference.h"
#include "xml/list.h"

namespace quorvel {
namespace {

class FilterItemStandIn : public Model<FilterItemStandIn, IZOLFilterItem> {
public:
    Bstr Text;

    QV_PROPERTY(Text)

    bool HasNoField(IZOLFilterItem& other) { return !TryQuery<IZOLOptionalFieldReference>(&other); }

    static constexpr ElementMap kElements{Row().ComparedBy(kStep<&Self::HasNoField>), QV_ROW(Text)};
};

class FieldFilterItemStandIn : public Model<FieldFilterItemStandIn, IZOLOptionalFieldReference> {
public:
    using Interfaces = InterfaceList<Interface, IZOLFilterItem, IDispatch, Persistence, IMarshal, IZOLObject>;

    Bstr Text;
    Reference<IZOLField> Field;

    QV_PROPERTY(Text)
    QV_PROPERTY(Field)

    static constexpr ElementMap kElements{QV_ROW(Text), QV_REFERENCE_ROW(Field)};
};

class FilterItemsStandIn : public List<FilterItemsStandIn, IZOLFilterItems, "FilterItem"> {};

class FilterStandIn : public Model<FilterStandIn, IZOLFilter> {
public:
    Bstr Name;
    Bstr Text;
    Lazy<IZOLFilterItems, ::FilterItems> Items;

    QV_PROPERTY(Name)
    QV_PROPERTY(Text)
    QV_PROPERTY(Items)

    static constexpr ElementMap kElements{QV_ROW(Name), QV_ROW(Text), QV_ROW(Items)};
};

class FiltersStandIn : public List<FiltersStandIn, IZOLFilters, "Filter"> {};

}  // namespace

QV_IMPLEMENTS(FilterItemStandIn, FilterItem)
QV_IMPLEMENTS(FieldFilterItemStandIn, FieldFilterItem)
QV_IMPLEMENTS(FilterItemsStandIn, FilterItems)
QV_IMPLEMENTS(FilterStandIn, Filter)
QV_IMPLEMENTS(FiltersStandIn, Filters)

}  // namespace quorvel
