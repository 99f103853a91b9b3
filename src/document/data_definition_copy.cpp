#include "document/data_definition_copy.h"

#include "document/field_remapper.h"
#include "framework/errors.h"

namespace quorvel {
namespace {

struct Definition {
    ComPtr<IZOLFields> summaryFields, formulaFields, parameterFields, runningTotalFields;
    ComPtr<IZOLGroups> groups;
    ComPtr<IZOLSorts> sorts;
    ComPtr<IZOLFilter> recordFilter, groupFilter;
};

Definition ReadSource(IZOLDataDefinition& source) {
    Definition read;
    read.summaryFields = Required(Read(source, &IZOLDataDefinition::get_SummaryFields));
    read.groups = Required(Read(source, &IZOLDataDefinition::get_Groups));
    read.sorts = Required(Read(source, &IZOLDataDefinition::get_Sorts));
    read.formulaFields = Required(Read(source, &IZOLDataDefinition::get_FormulaFields));
    read.parameterFields = Required(Read(source, &IZOLDataDefinition::get_ParameterFields));
    read.recordFilter = Required(Read(source, &IZOLDataDefinition::get_RecordFilter));
    read.groupFilter = Required(Read(source, &IZOLDataDefinition::get_GroupFilter));
    read.runningTotalFields = Required(Read(source, &IZOLDataDefinition::get_RunningTotalFields));
    return read;
}

// The new definition is asked in an order of its own.
Definition ReadTarget(IZOLDataDefinition& target) {
    Definition read;
    read.formulaFields = Required(Read(target, &IZOLDataDefinition::get_FormulaFields));
    read.parameterFields = Required(Read(target, &IZOLDataDefinition::get_ParameterFields));
    read.summaryFields = Required(Read(target, &IZOLDataDefinition::get_SummaryFields));
    read.groups = Required(Read(target, &IZOLDataDefinition::get_Groups));
    read.sorts = Required(Read(target, &IZOLDataDefinition::get_Sorts));
    read.recordFilter = Required(Read(target, &IZOLDataDefinition::get_RecordFilter));
    read.groupFilter = Required(Read(target, &IZOLDataDefinition::get_GroupFilter));
    read.runningTotalFields = Required(Read(target, &IZOLDataDefinition::get_RunningTotalFields));
    return read;
}

void CopyFilter(IZOLFilter& source, IZOLFilter& target, FieldRemapper& remapper) {
    const Bstr name = Read(source, &IZOLFilter::get_Name);
    const Bstr text = Read(source, &IZOLFilter::get_Text);
    Check(target.put_Name(name.get()));
    Check(target.put_Text(text.get()));
    const auto sourceItems = Required(Read(source, &IZOLFilter::get_Items));
    const auto targetItems = Required(Read(target, &IZOLFilter::get_Items));
    CopyCollectionRebinding(*sourceItems, *targetItems, remapper, &FieldRemapper::CopyWithOptionalReference);
}

// A reference finds only what has been copied before it, so the order matters.
void Fill(IZOLDataDefinition& source, IZOLDataDefinition& target, IZOLDatabase& database) {
    const auto tables = Required(Read(database, &IZOLDatabase::get_Tables));
    const Definition from = ReadSource(source);
    const Definition to = ReadTarget(target);
    FieldRemapper remapper(
        {tables, to.summaryFields, to.formulaFields, to.parameterFields, to.groups, to.runningTotalFields});

    Check(from.formulaFields->CopyTo(to.formulaFields.get(), VARIANT_TRUE));
    CopyCollectionRebinding(*from.parameterFields, *to.parameterFields, remapper, &FieldRemapper::CopyWithOneReference);
    CopyCollectionRebinding(*from.groups, *to.groups, remapper, &FieldRemapper::CopyWithReferenceAndChildren);
    CopyCollectionRebinding(*from.summaryFields, *to.summaryFields, remapper, &FieldRemapper::CopyFieldWithReferences);
    CopyCollectionRebinding(*from.sorts, *to.sorts, remapper, &FieldRemapper::CopyShallowWithReference);
    CopyCollectionRebinding(*from.runningTotalFields, *to.runningTotalFields, remapper,
                            &FieldRemapper::CopyWithTwoReferences);
    CopyFilter(*from.recordFilter, *to.recordFilter, remapper);
    CopyFilter(*from.groupFilter, *to.groupFilter, remapper);
}

}  // namespace

void CopyDataDefinition(IZOLDataDefinition& source, IZOLDataDefinition& target, IZOLDatabase* database) {
    CheckHResult(database ? Guard([&] { Fill(source, target, *database); }) : E_POINTER);
}

}  // namespace quorvel
