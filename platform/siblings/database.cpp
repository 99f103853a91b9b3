// The database and its tables.
#include "find_item.h"
#include "xml/list.h"

namespace quorvel {
namespace {

class TableStandIn : public Model<TableStandIn, IZOLTable> {
public:
    Bstr Name;
    Lazy<IZOLFields, ::Fields> Fields;

    QV_PROPERTY(Name)
    QV_PROPERTY(Fields)

    static constexpr ElementMap kElements{QV_ROW(Name), QV_ROW(Fields)};
};

class TablesStandIn : public List<TablesStandIn, IZOLTables, "Table"> {
public:
    STDMETHODIMP Find(BSTR name, LONG* out) override { return FindByName<IZOLTables>(*this, name, out); }
};

class DatabaseStandIn : public Model<DatabaseStandIn, IZOLDatabase> {
public:
    Lazy<IZOLTables, ::DatabaseTables> Tables;

    QV_PROPERTY(Tables)

    static constexpr ElementMap kElements{QV_ROW(Tables)};
};

}  // namespace

QV_IMPLEMENTS(TableStandIn, DatabaseTable)
QV_IMPLEMENTS(TablesStandIn, DatabaseTables)
QV_IMPLEMENTS(DatabaseStandIn, Database)

}  // namespace quorvel
