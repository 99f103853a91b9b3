/*
 * Checks a field object's facts, the one value behind its two data source names, and its lopsided
 * relation to the generic report object, which can be copied into a field while a field can't be
 * copied into it.
 */
#include "tests/objects/report_object_facts.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

TEST(FieldObject, HasItsInterfacesElementsAndDefaults) {
    ExpectFacts({
        {"FieldObject", "IZOLReportObject IZOLFieldObject IDispatch Persistence IMarshal IZOLObject",
         kReportObjectElements + " DataSource FieldFormat FontColor FieldValueType",
         kReportObjectDefaults + Defaults{{"Kind", 1},
                                          {"Width", 1440},
                                          {"Height", 200},
                                          {"FieldFormat", Child{"FieldFormat"}},
                                          {"FieldValueType", 255}}},
    });
}

TEST(FieldObject, HasTwoNamesForItsDataSource) {
    const auto field = New<IZOLFieldObject, FieldObject>();
    // Writes by one name and reads by the other, then the reverse, so a separate value behind
    // either name would show.
    Put(field, &IZOLFieldObject::put_DataSourceName, "{Orders.Total}");
    EXPECT_EQ(Get(field, &IZOLFieldObject::get_DataSource), "{Orders.Total}");
    Put(field, &IZOLFieldObject::put_DataSource, "{@Tax}");
    EXPECT_EQ(Get(field, &IZOLFieldObject::get_DataSourceName), "{@Tax}");
}

TEST(FieldObject, IsNeitherCopiedIntoNorEqualToAnotherKindOfObject) {
    const auto field = New<IZOLReportObject, FieldObject>();
    const auto generic = New<IZOLReportObject, ReportObject>();
    EXPECT_STATUS(field->CopyTo(generic.get(), VARIANT_TRUE), E_NOINTERFACE);
    // The width is still 0 and not the field's 1440, so the refusal comes before anything is
    // written.
    EXPECT_EQ(Get(generic, &IZOLReportObject::get_Width), 0);

    CopyTo(generic, field);
    // The copy left the field's own kind in place, so the generic object must take that kind
    // before the two can be equal.
    Put(generic, &IZOLReportObject::put_Kind, vqReportObjectKindField);
    EXPECT_TRUE(AreEqual(generic, field));
    // The field looks for its own interface on the other object, and the generic one doesn't have
    // it.
    EXPECT_FALSE(AreEqual(field, generic));
}

}  // namespace
}  // namespace quorvel::test
