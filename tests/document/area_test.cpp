/*
 * Pins down how areas, sections and their formats are saved, loaded, copied and compared. A kind
 * is put as a number, saved as two prefixed names and read back both from a DOM and from events,
 * where the order of the elements matters. Further tests pair a plain object with its extended
 * sibling to show that copying and equality depend on the direction. The last one makes the
 * creation of a child fail and looks at the name that the error carries.
 */
#include "tests/support/creation_error.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// Searched for as plain text in the saved XML, so the prefix, the quotes and the spacing must
// match exactly.
const std::string kDeclaration = "xmlns:vqx=\"urn:vellora-reports:schemas\"";

std::string PairElement(const std::string& text) { return "<AreaPairType>" + text + "</AreaPairType>"; }
std::string TypeElement(const std::string& text) { return "<AreaType>" + text + "</AreaType>"; }

TEST(AreaKind, IsWrittenAsAPairOfNamesInADeclaredNamespace) {
    // Kind 6 is missing here because it has no names; the next test covers it. Details is the one
    // kind whose two names are the same.
    const std::tuple<int, std::string, std::string> kinds[] = {
        {1, "Report", "Header"}, {2, "Page", "Header"}, {3, "Group", "Header"},  {4, "Details", "Details"},
        {5, "Group", "Footer"},  {7, "Page", "Footer"}, {8, "Report", "Footer"},
    };
    const auto area = New<IZOLArea, Area>();
    const auto section = New<IZOLSection, Section>();
    for (const auto& [kind, pair, type] : kinds) {
        SCOPED_TRACE(kind);
        Put(area, &IZOLArea::put_Kind, kind);
        Put(section, &IZOLSection::put_Kind, kind);
        // Both roads must give the same names, for an area as for a section.
        for (const std::string& xml : {SaveDom(area), SaveWriter(area), SaveDom(section), SaveWriter(section)}) {
            EXPECT_EQ(ElementText(xml, "AreaPairType"), "vqx:" + pair);
            EXPECT_EQ(ElementText(xml, "AreaType"), "vqx:" + type);
            // A missing declaration gives npos, the largest position, so this fails then too.
            EXPECT_LT(xml.find(kDeclaration), xml.find("<Name"));
        }
    }
    // The place of the pair differs: an area writes it after its name, a section before it.
    EXPECT_EQ(SavedNames(area), (Names{"Sections", "Name", "AreaPairType", "AreaType", "Format"}));
    EXPECT_EQ(SavedNames(section),
              (Names{"SectionCode", "AreaPairType", "AreaType", "Name", "Width", "Height", "Format", "Objects"}));
}

TEST(AreaKind, WithoutNamesLeavesNoElementsButTheWriterStillGetsTheNamespace) {
    const auto area = New<IZOLArea, Area>();
    // One gap inside the range of known kinds, one value above it and one below zero.
    for (int kind : {6, 255, -1}) {
        Put(area, &IZOLArea::put_Kind, kind);
        EXPECT_EQ(SavedNames(area), (Names{"Sections", "Name", "Format"}));
        // The roads differ here: the DOM carries the declaration only when a name uses the prefix,
        // the writer in either case.
        EXPECT_EQ(SaveDom(area).find(kDeclaration), std::string::npos);
        EXPECT_NE(SaveWriter(area).find(kDeclaration), std::string::npos);
    }
    EXPECT_STATUS(As<IVQXmlSerialize>(area)->AddAttributes(nullptr), E_FAIL);
}

TEST(AreaKind, IsReadInAnyCaseAndOnTheEventRoadOnlyInOrder) {
    constexpr int kBefore = 3;
    // Each case holds the elements, the kind expected from the DOM and the kind expected from
    // events. On the event road it is AreaType that settles the kind, with the pair seen so far: a
    // pair alone leaves the 3, and a type that comes first gives 0, which the later pair does not
    // mend. The DOM finds both in either order, so the last case gives 7 there. Names that do not
    // combine, or that have another prefix, give 0.
    const std::tuple<std::string, int, int> cases[] = {
        {PairElement("VQX:REPORT") + TypeElement("vqx:footer"), 8, 8},
        {PairElement("vqx:Details") + TypeElement("vqx:Header"), 0, 0},
        {PairElement("r:Report") + TypeElement("r:Header"), 0, 0},
        {PairElement("vqx:Page") + TypeElement(""), 0, 0},
        {PairElement("vqx:Page"), 0, kBefore},
        {TypeElement("vqx:Footer") + PairElement("vqx:Page"), 7, 0},
    };
    for (const auto& [elements, byDom, byEvents] : cases) {
        SCOPED_TRACE(elements);
        const auto area = New<IZOLArea, Area>();
        Put(area, &IZOLArea::put_Kind, kBefore);
        LoadDom(Xml("Area", elements), area);
        EXPECT_EQ(Get(area, &IZOLArea::get_Kind), byDom);
        // Puts the 3 back, since the DOM load has just changed the kind of the same object.
        Put(area, &IZOLArea::put_Kind, kBefore);
        LoadEvents(Xml("Area", elements), area);
        EXPECT_EQ(Get(area, &IZOLArea::get_Kind), byEvents);
    }
}

TEST(Area, APlainOneSeesOnlyTheCommonPartOfAMultiColumnOne) {
    const auto plain = New<IZOLArea, Area>();
    const auto columns = New<IZOLArea, MultiColumnArea>();
    Put(plain, &IZOLArea::put_Name, "Details");
    Put(columns, &IZOLMultiColumnArea::put_DetailWidth, 100);
    // The target lacks the multi-column interface, so the copy is refused rather than cut down to
    // the common part.
    EXPECT_STATUS(columns->CopyTo(plain.get(), VARIANT_TRUE), E_NOINTERFACE);
    // The other direction works: the name arrives and the width of 100 stays, as a plain source
    // has no width to give.
    CopyTo(plain, columns);
    EXPECT_EQ(Get(columns, &IZOLArea::get_Name), "Details");
    EXPECT_EQ(Get(columns, &IZOLMultiColumnArea::get_DetailWidth), 100);
    // The object on the left decides what is compared. The plain one looks at the common part,
    // while the multi-column one also wants its own interface on the other side.
    EXPECT_TRUE(AreEqual(plain, columns));
    EXPECT_FALSE(AreEqual(columns, plain));
}

TEST(AreaFormat, APlainOneEqualsAGroupOneButTheirContentDiffers) {
    const auto plain = New<IZOLAreaFormat, AreaFormat>();
    const auto group = New<IZOLAreaFormat, GroupAreaFormat>();
    EXPECT_TRUE(AreEqual(plain, group));
    EXPECT_FALSE(AreEqual(group, plain));
    EXPECT_STATUS(group->CopyTo(plain.get(), VARIANT_TRUE), E_NOINTERFACE);
    for (const auto& [one, other] : {std::pair(plain, group), std::pair(group, plain)}) {
        // Starts as true, so that a call which succeeds without writing an answer fails the test.
        VARIANT_BOOL equal = VARIANT_TRUE;
        EXPECT_OK(Try(one, &ISPersistXmlContentReference::IsContentEqual, other, &equal));
        EXPECT_EQ(equal, VARIANT_FALSE);
    }
}

TEST(Layout, AChildThatCannotBeMadeIsNamedInTheError) {
    EXPECT_EQ(NameInEarlyCreationError<Areas>(New<IUnknown, ReportDefinition>(), &IZOLReportDefinition::get_Areas),
              "Areas");
    EXPECT_EQ(NameInEarlyCreationError<Sections>(New<IUnknown, Area>(), &IZOLArea::get_Sections), "Sections");
    EXPECT_EQ(NameInEarlyCreationError<AreaFormat>(New<IUnknown, Area>(), &IZOLArea::get_Format), "AreaFormat");
    // The name in the error need not be that of the class: here it has "Report" in front.
    EXPECT_EQ(NameInEarlyCreationError<SectionFormat>(New<IUnknown, Section>(), &IZOLSection::get_Format),
              "ReportSectionFormat");
    EXPECT_EQ(NameInEarlyCreationError<ReportObjects>(New<IUnknown, Section>(), &IZOLSection::get_ReportObjects),
              "ReportObjects");
    // For the condition formulas the error is still expected, but with an empty name.
    EXPECT_EQ(NameInEarlyCreationError<SectionAreaFormatConditionFormulas>(New<IUnknown, AreaFormat>(),
                                                                           &IZOLAreaFormat::get_ConditionFormulas),
              "");
    EXPECT_EQ(NameInEarlyCreationError<SectionAreaFormatConditionFormulas>(New<IUnknown, SectionFormat>(),
                                                                           &IZOLSectionFormat::get_ConditionFormulas),
              "");
}

}  // namespace
}  // namespace quorvel::test
