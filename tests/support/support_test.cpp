// The helpers that other tests could pass with although they were broken.

#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// COM code commonly treats a null BSTR as an empty string. The helpers must keep them apart, or a
// test that expects one would pass on the other.
TEST(Support, StringsTellNullFromEmpty) {
    EXPECT_EQ(Bstr(), nullptr);
    EXPECT_NE(Bstr(), "");
    EXPECT_NE(BstrFromUtf8(""), nullptr);
    EXPECT_NE(BstrFromUtf8("é"), "e");
}

TEST(Support, ASpyRecordsForwardsAndFails) {
    const auto source = New<IZOLBorder, Border>(), real = New<IZOLBorder, Border>();
    Put(source, &IZOLBorder::put_RightLineStyle, vqLineStyleDashed);
    Spy<IZOLBorder> target(real);
    target.FailOn("put_TopLineStyle", E_FAIL);
    EXPECT_STATUS(source->CopyTo(target.get(), VARIANT_TRUE), E_FAIL);
    // The failing call is listed too, since a call is logged before its failure is looked up.
    EXPECT_EQ(target.calls(), (Names{"put_LeftLineStyle", "put_RightLineStyle", "put_TopLineStyle"}));
    // The second put came before the failure, so its value must have reached the real object.
    EXPECT_EQ(Get(real, &IZOLBorder::get_RightLineStyle), vqLineStyleDashed);

    Spy<IZOLReportObjects> list(New<IZOLReportObjects, ReportObjects>());
    Put(list.get(), &IZOLReportObjects::Insert, 0, New<IZOLReportObject, ReportObject>());
    EXPECT_TRUE(Get(list.get(), &IZOLReportObjects::get_Item, ""));
}

TEST(Support, AClassIsUnregisteredForOneScope) {
    const auto object = New<IZOLReportObject, ReportObject>();
    // Shows that Border can be created beforehand, so the error inside the scope comes from
    // Unregistered.
    New<IZOLBorder, Border>();
    {
        const Unregistered scope(__uuidof(Border));
        ComPtr<IZOLBorder> border;
        EXPECT_STATUS(object->get_Border(border.put()), REGDB_E_CLASSNOTREG);
    }
    EXPECT_TRUE(Get(object, &IZOLReportObject::get_Border));
}

TEST(Support, ElementsAreFoundByPath) {
    // Holds the awkward cases: a declaration, a slash inside an attribute, an A within an A, and
    // self-closing elements at two depths.
    const std::string xml = "<?xml version=\"1.0\"?><R a=\"/\"><A><B>x</B><A/></A><C b=\"1\"/></R>";
    EXPECT_EQ(ChildNames(xml), (Names{"A", "C"}));
    EXPECT_EQ(ChildNames(xml, "A"), (Names{"B", "A"}));
    EXPECT_EQ(ElementText(xml, "A/B"), "x");
}

}  // namespace
}  // namespace quorvel::test
