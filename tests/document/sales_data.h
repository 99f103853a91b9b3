// A database and a data definition with a reference of every sort, for the tests of copying and of the roads.
#pragma once

#include "tests/support/support.h"

namespace quorvel::test {

template <class Coclass>
ComPtr<IZOLField> NewField(const std::string& name) {
    const auto field = New<IZOLField, Coclass>();
    Put(field, &IZOLField::put_Name, name);
    return field;
}

ComPtr<IZOLField> NewDatabaseField(const std::string& table, const std::string& name);
ComPtr<IZOLField> NewSummary(const std::string& name, const AnyObject& summarized);

// One of the lists or filters of a document's data definition.
template <class Getter>
auto DataOf(const AnyObject& document, Getter getter) {
    return Get(Get(document, &IZOLDataDocument::get_DataDefinition), getter);
}

ComPtr<IZOLTables> TablesOf(const AnyObject& document);

void AddSort(const AnyObject& document, const AnyObject& field);

ComPtr<IZOLReportDocument> NewSalesDocument();

// Each reference of a sales document is the very object in that document's own list.
void ExpectBoundToItsOwnFields(const AnyObject& document);

}  // namespace quorvel::test
