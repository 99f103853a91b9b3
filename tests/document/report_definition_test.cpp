#include "tests/support/support.h"

namespace quorvel::test {
namespace {

using Definition = IZOLReportDefinition;

constexpr int kNullArea = -1;

// Each area is named after its position.
ComPtr<Definition> DefinitionOf(std::initializer_list<int> kinds) {
    const auto definition = New<Definition, ReportDefinition>();
    int position = 0;
    for (int kind : kinds) {
        const auto area = New<IZOLArea, Area>();
        Put(area, &IZOLArea::put_Kind, kind);
        Put(area, &IZOLArea::put_Name, std::to_string(position++));
        Put(Get(definition, &Definition::get_Areas), &IZOLAreas::Add, kind == kNullArea ? nullptr : area);
    }
    return definition;
}

// The name of what a look-up finds, or "none" for S_FALSE.
template <class I, class Operation, class... Arguments>
std::string NameFound(const AnyObject& definition, Operation lookUp, const Arguments&... arguments) {
    ComPtr<I> found;
    const HRESULT status = Try(definition, lookUp, arguments..., found.put());
    EXPECT_STATUS(status, found ? S_OK : S_FALSE);
    return found ? ToUtf8(Get(found, &I::get_Name).view()) : "none";
}

TEST(ReportDefinition, HeadersAreCountedFromTheTopAndFootersFromTheBottom) {
    const auto definition = DefinitionOf({kNullArea, 1, 1, 2, 2, 3, 3, 5, 5, 7, 7, 8, 8, kNullArea});
    EXPECT_EQ(NameFound<IZOLArea>(definition, &Definition::get_ReportHeaderArea), "1");
    EXPECT_EQ(NameFound<IZOLArea>(definition, &Definition::get_PageHeaderArea), "3");
    EXPECT_EQ(NameFound<IZOLArea>(definition, &Definition::get_PageFooterArea), "10");
    EXPECT_EQ(NameFound<IZOLArea>(definition, &Definition::get_ReportFooterArea), "12");

    Names headers, footers;
    for (LONG rank : {-1, 0, 1, 2}) {
        headers.push_back(NameFound<IZOLArea>(definition, &Definition::get_GroupHeaderArea, rank));
        footers.push_back(NameFound<IZOLArea>(definition, &Definition::get_GroupFooterArea, rank));
    }
    EXPECT_EQ(headers, (Names{"none", "5", "6", "none"}));
    EXPECT_EQ(footers, (Names{"none", "8", "7", "none"}));
}

TEST(ReportDefinition, TheDetailAreaIsTheMiddleOneOrElseTheFirst) {
    const auto detail = [](std::initializer_list<int> kinds) {
        return NameFound<IZOLArea>(DefinitionOf(kinds), &Definition::get_DetailArea);
    };
    EXPECT_EQ(detail({1, 4, 4, 4, 8}), "2");
    EXPECT_EQ(detail({4, 4, 4, 4}), "0");
    EXPECT_EQ(detail({1, 4, 8, 4, 8}), "1");
    EXPECT_EQ(detail({1, kNullArea, 4}), "2");
    EXPECT_EQ(detail({1}), "none");
}

// Adds a null section and a named one, which holds a null object and a named one.
void AddSection(const AnyObject& area, const char* sectionName, const char* objectName) {
    const auto object = New<IZOLReportObject, ReportObject>();
    Put(object, &IZOLReportObject::put_Name, objectName);
    const auto section = New<IZOLSection, Section>();
    Put(section, &IZOLSection::put_Name, sectionName);
    const auto objects = Get(section, &IZOLSection::get_ReportObjects);
    Put(objects, &IZOLReportObjects::Add, nullptr);
    Put(objects, &IZOLReportObjects::Add, object);
    const auto sections = Get(area, &IZOLArea::get_Sections);
    Put(sections, &IZOLSections::Add, nullptr);
    Put(sections, &IZOLSections::Add, section);
}

TEST(ReportDefinition, FindsTheFirstOfANameInAnyCaseOfAToZ) {
    const auto definition = DefinitionOf({kNullArea, 1, 4});
    const auto header = Get(definition, &Definition::get_ReportHeaderArea);
    const auto detail = Get(definition, &Definition::get_DetailArea);
    AddSection(header, nullptr, nullptr);
    AddSection(header, "Body", "total");
    AddSection(detail, "body", "Total");
    AddSection(detail, "Été", "");

    const auto section = [&](const char* name) {
        return NameFound<IZOLSection>(definition, &Definition::FindSectionByName, name);
    };
    EXPECT_EQ(section("BODY"), "Body");
    EXPECT_EQ(section("ÉTé"), "Été");
    EXPECT_EQ(section("été"), "none");
    EXPECT_EQ(section("Bod"), "none");
    EXPECT_EQ(section(""), "none");
    EXPECT_EQ(NameFound<IZOLReportObject>(definition, &Definition::FindObjectByName, "Total"), "total");
    EXPECT_EQ(Get(Get(definition, &Definition::FindObjectByName, ""), &IZOLReportObject::get_Name), "");
    EXPECT_EQ(ChildNames(SaveDom(definition), "Areas"), Names(3, "Area"));
    EXPECT_EQ(ChildNames(SaveDom(detail), "Sections"), Names(4, "Section"));
}

TEST(ReportDefinition, ALookUpChecksItsArgumentsAndMakesNoAreas) {
    const auto definition = DefinitionOf({});
    EXPECT_EQ(NameFound<IZOLArea>(definition, &Definition::get_DetailArea), "none");
    EXPECT_EQ(NameFound<IZOLSection>(definition, &Definition::FindSectionByName, "Body"), "none");
    EXPECT_EQ(SavedNames(definition, {.omitNullValues = true}), Names{"ReportStyle"});

    const auto stale = New<IZOLSection, Section>();
    IZOLSection* found = stale.get();
    EXPECT_STATUS(definition->FindSectionByName(nullptr, &found), E_INVALIDARG);
    EXPECT_EQ(found, nullptr);
    EXPECT_STATUS(definition->FindObjectByName(nullptr, nullptr), E_POINTER);
}

TEST(ReportDefinition, AFailingAreaEndsTheLookUpWithItsStatus) {
    const auto definition = DefinitionOf({1});
    Spy<IZOLArea> broken(New<IZOLArea, Area>());
    broken.FailOn("get_Kind", E_ACCESSDENIED);
    Put(Get(definition, &Definition::get_Areas), &IZOLAreas::Insert, LONG{0}, broken.get());
    ComPtr<IZOLArea> found;
    TakeError();
    EXPECT_STATUS(definition->get_ReportHeaderArea(found.put()), E_ACCESSDENIED);
    EXPECT_FALSE(found);
    EXPECT_TRUE(TakeError());
}

TEST(ReportStyle, IsAListInTheDefinitionAndOneTagInTheOptions) {
    const std::tuple<int, const char*, const char*> styles[] = {
        {3, "Table", "Table"},
        {256, "Standard,WithChart", "WithChart"},
        {259, "Table,WithChart", "None"},
        {266, "None,WithChart", "None"},
        {515, "Table", "None"},
    };
    const auto definition = DefinitionOf({});
    const auto options = New<IZOLReportOptions, ReportOptions>();
    for (const auto& [style, list, tag] : styles) {
        Put(definition, &Definition::put_ReportStyle, style);
        Put(options, &IZOLReportOptions::put_ReportStyle, style);
        for (const auto save : {SaveDom, SaveWriter}) {
            EXPECT_EQ(ElementText(save(definition, {}), "ReportStyle"), list);
            EXPECT_EQ(ElementText(save(options, {}), "ReportStyle"), tag);
        }
    }
}

TEST(ReportStyle, ReadsTheTagsThatItKnows) {
    const std::pair<std::string, int> texts[] = {
        {"Table,WithChart", 259}, {" WithChart , Shade,Plaid", 263},
        {"None,WithChart", 511},  {"WithChart", 256},
        {"table", 255},           {"", 255},
    };
    for (const auto& [text, style] : texts) {
        const std::string xml = Xml("ReportDefinition", "<ReportStyle>" + text + "</ReportStyle>");
        EXPECT_EQ(Get(LoadDom<Definition>(xml), &Definition::get_ReportStyle), style) << text;
        EXPECT_EQ(Get(LoadEvents<Definition>(xml), &Definition::get_ReportStyle), style) << text;
    }

    const auto definition = DefinitionOf({});
    Put(definition, &Definition::put_ReportStyle, 3);
    EXPECT_OK(As<IVQSAXEventHandler>(definition)->OnStringValue(OLESTR("ReportStyle"), nullptr));
    EXPECT_EQ(Get(definition, &Definition::get_ReportStyle), 3);
    LoadDom(Xml("ReportDefinition"), definition);
    EXPECT_EQ(Get(definition, &Definition::get_ReportStyle), 255);
}

}  // namespace
}  // namespace quorvel::test
