// The classes of the sibling server.
#include <quorvel_siblings.h>

#include "framework/module.h"

namespace quorvel {
namespace {

constexpr ClassMapEntry kClassMap[] = {
    {ClassOf<ExtendedErrorInfo>, RegistryScript::kClassOnly},
    {ClassOf<PropertyBag>, RegistryScript::kClassOnly},
    {ClassOf<Storage>, RegistryScript::kClassOnly},
    {ClassOf<SummaryInfo>, RegistryScript::kClassOnly},
    {ClassOf<CubeViewDocument>, RegistryScript::kClassOnly},
    {ClassOf<GroupPath>, RegistryScript::kClassOnly},
    {ClassOf<ConnectionInfos>, RegistryScript::kClassOnly},
    {ClassOf<Fields>, RegistryScript::kClassOnly},
    {ClassOf<DatabaseField>, RegistryScript::kClassOnly},
    {ClassOf<FormulaField>, RegistryScript::kClassOnly},
    {ClassOf<ParameterField>, RegistryScript::kClassOnly},
    {ClassOf<SpecialField>, RegistryScript::kClassOnly},
    {ClassOf<SummaryField>, RegistryScript::kClassOnly},
    {ClassOf<GroupNameField>, RegistryScript::kClassOnly},
    {ClassOf<RunningTotalField>, RegistryScript::kClassOnly},
    {ClassOf<Database>, RegistryScript::kClassOnly},
    {ClassOf<DatabaseTables>, RegistryScript::kClassOnly},
    {ClassOf<DatabaseTable>, RegistryScript::kClassOnly},
    {ClassOf<Filters>, RegistryScript::kClassOnly},
    {ClassOf<Filter>, RegistryScript::kClassOnly},
    {ClassOf<FilterItems>, RegistryScript::kClassOnly},
    {ClassOf<FilterItem>, RegistryScript::kClassOnly},
    {ClassOf<FieldFilterItem>, RegistryScript::kClassOnly},
    {ClassOf<DataDefinition>, RegistryScript::kClassOnly},
    {ClassOf<DataGroups>, RegistryScript::kClassOnly},
    {ClassOf<DataGroup>, RegistryScript::kClassOnly},
    {ClassOf<FilteredGroupOptions>, RegistryScript::kClassOnly},
    {ClassOf<DataSorts>, RegistryScript::kClassOnly},
    {ClassOf<DataSort>, RegistryScript::kClassOnly},
};

}  // namespace

const ServerInfo& ThisServer() {
    static constexpr ServerInfo kServer{&LIBID_QuorvelSiblingsLib, kClassMap};
    return kServer;
}

}  // namespace quorvel
