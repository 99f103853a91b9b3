// ISPersistXml as a host calls it, with a context of its own or none.
#include <cmath>

#include "host/context.h"
#include "host/document.h"
#include "tests/support/support.h"
#include "xml/dom_nodes.h"

namespace quorvel::test {
namespace {

std::string Child(const std::string& name, const std::string& className, const std::string& attributes = "",
                  const std::string& body = "") {
    return "<" + name + " xsi:type='VelloraReports." + className + "' " + attributes + ">" + body + "</" + name + ">";
}

// A formula's value may be an object of any class, so collections nest without end.
std::string NestedFormulas(int depth, const std::string& innermost = "") {
    std::string body = innermost;
    for (int level = 1; level < depth; ++level) {
        body = "<Formula><ID/>" + Child("Value", "BorderConditionFormulas", "", body) + "</Formula>";
    }
    return body;
}

TEST(DomRoad, NeedsAnElement) {
    const auto border = New<ISPersistXml, Border>();
    const auto document = host::Document::Parse("<a>text</a>");
    const auto text = xml::FirstChild(*document.root());
    for (IUnknown* node : {static_cast<IUnknown*>(text.get()), static_cast<IUnknown*>(nullptr)}) {
        EXPECT_STATUS(border->Save(node, TRUE, nullptr), E_INVALIDARG);
        EXPECT_STATUS(border->Load(node, nullptr), E_INVALIDARG);
    }
    EXPECT_STATUS(As<IVQXmlSerialize>(border)->WriteElementMap(nullptr, nullptr), E_INVALIDARG);
}

TEST(DomRoad, AnAbsentElementIsEmptyWhereTheEventRoadKeepsTheValue) {
    for (const bool dom : {true, false}) {
        const auto object = New<IZOLReportObject, ReportObject>();
        Put(object, &IZOLReportObject::put_Width, 5);
        Put(object, &IZOLReportObject::put_Name, "kept");
        Put(object, &IZOLReportObject::put_Kind, vqReportObjectKindChart);
        const auto border = Get(object, &IZOLReportObject::get_Border);
        ASSERT_OK((dom ? TryLoadDom : TryLoadEvents)(Xml("ReportObject"), object));
        EXPECT_EQ(Get(object, &IZOLReportObject::get_Width), dom ? 0 : 5);
        EXPECT_EQ(Get(object, &IZOLReportObject::get_Name), dom ? "" : "kept");
        EXPECT_EQ(IsSame(border, Get(object, &IZOLReportObject::get_Border)), !dom);
        EXPECT_EQ(Get(object, &IZOLReportObject::get_Kind), vqReportObjectKindChart);
    }
}

// Children of as many other names as a large element has, so that a name that comes again comes after all of them.
std::string ManyOtherChildren() {
    std::string children;
    for (int number = 0; number < 100; ++number) children += "<Other" + std::to_string(number) + "/>";
    return children;
}

TEST(DomRoad, TakesTheFirstElementOfANameInAnyOrder) {
    const struct {
        std::string body;
        VARIANT_BOOL tightHorizontal;
        LONG borderColor;
    } kCases[] = {
        {"<TightHorizontal>1</TightHorizontal><BackColor>-7</BackColor><BackColor>8</BackColor>"
         "<HasDropShadow>TRUE</HasDropShadow>",
         VARIANT_FALSE, 0},
        {"<TightHorizontal>true</TightHorizontal><BorderColor>3</BorderColor><BackColor>-7</BackColor>"
         "<HasDropShadow>TRUE</HasDropShadow>",
         VARIANT_TRUE, 3},
        {"<BackColor>-7</BackColor>" + ManyOtherChildren() +
             "<HasDropShadow>TRUE</HasDropShadow><BackColor>8</BackColor>",
         VARIANT_FALSE, 0},
    };
    for (const auto& [body, tightHorizontal, borderColor] : kCases) {
        SCOPED_TRACE(body);
        const auto border = LoadDom<IZOLBorder>(Xml("Border", body));
        EXPECT_EQ(static_cast<LONG>(Get(border, &IZOLBorder::get_BackgroundColor)), -7);
        EXPECT_EQ(Get(border, &IZOLBorder::get_HasDropShadow), VARIANT_TRUE);
        EXPECT_EQ(Get(border, &IZOLBorder::get_EnableTightHorizontal), tightHorizontal);
        EXPECT_EQ(static_cast<LONG>(Get(border, &IZOLBorder::get_BorderColor)), borderColor);
    }
}

TEST(DomRoad, ABadValueEndsTheLoadAndWhatCameBeforeStays) {
    const auto object = New<IZOLReportObject, ReportObject>();
    EXPECT_STATUS(TryLoadDom(Xml("ReportObject", "<Top>3</Top><Left>x</Left>"), object), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Get(object, &IZOLReportObject::get_Top), 3);
    EXPECT_STATUS(TryLoadDom(Xml("ReportObject", "<Top>2147483648</Top>"), object), DISP_E_OVERFLOW);
}

TEST(DomRoad, AFailedSaveLeavesWhatCameBeforeAndNoHalfOfAChild) {
    const auto format = New<IZOLStringFieldFormat, StringFieldFormat>();
    const auto spacing = Get(format, &IZOLStringFieldFormat::get_IndentAndSpacingFormat);
    ASSERT_OK(spacing->put_LineSpacing(std::nan("")));
    const auto document = host::Document::New("StringFieldFormat");
    EXPECT_STATUS(As<ISPersistXml>(format)->Save(document.root(), TRUE, nullptr), DISP_E_OVERFLOW);

    std::string written;
    for (auto node = xml::FirstChild(*document.root()); node; node = xml::NextSibling(*node)) {
        written += ToUtf8(xml::NameOf(*node).view()) + " ";
    }
    EXPECT_EQ(written, "MaxNumberOfLines CharacterSpacing TextFormat ");
}

TEST(DomRoad, CreatesOnlyAllowedTypesAndTakesTheWrongClassAsAbsent) {
    EXPECT_STATUS(TryLoadDom(Xml("ReportObject", "<Border xsi:type='Scripting.FileSystemObject'/>")), CO_E_CLASSSTRING);
    const auto object = LoadDom<IZOLReportObject>(Xml("ReportObject", Child("ReportPartBookmark", "Border")));
    EXPECT_FALSE(Get(object, &IZOLReportObject::get_ReportPartBookmark));
}

TEST(DomRoad, WithoutAFactoryTheRegistryIsAskedForTheTypeAndVersion) {
    const auto object = New<ISPersistXml, ReportObject>();
    const auto load = [&](const std::string& attributes) {
        const std::string xml = Xml("ReportObject", Child("Border", "Border", attributes, "<BackColor>4</BackColor>"));
        return object->Load(host::Document::Parse(xml).root(), nullptr);
    };
    EXPECT_STATUS(load("version='2'"), CO_E_CLASSSTRING);
    ASSERT_OK(load(""));
    EXPECT_EQ(Get(Get(object, &IZOLReportObject::get_Border), &IZOLBorder::get_BackgroundColor), 4u);
}

TEST(DomRoad, WritesAVersionUnlessItIsInherited) {
    const struct {
        bool inherit;
        const char* before;
        const char* attribute;
        const char* after;
    } cases[] = {{false, "2", "2", "2"},
                 {false, "7", "2", "2"},
                 {true, nullptr, "2", "2"},
                 {true, "2", nullptr, "2"},
                 {true, "7", "2", "7"}};
    for (const auto& [inherit, before, attribute, after] : cases) {
        const auto context = MakeObject<host::Context>(host::Options{.inheritVersions = inherit});
        const ComPtr<ISerializationContext> versions = context;
        Put(versions, &ISerializationContext::PutXmlVersion, before);
        const auto document = host::Document::New("Border");
        ASSERT_OK((New<ISPersistXml, Border>()->Save(document.root(), TRUE, context.get())));
        EXPECT_EQ(xml::ReadAttribute(*document.root(), "version"_name), attribute);
        EXPECT_EQ(Get(versions, &ISerializationContext::GetXmlVersion), after);
    }
}

TEST(DomRoad, AKnownIdGivesTheEarlierObjectWithoutLoadingItAgain) {
    const std::string items = Child("ReportObject", "ReportObject", "id='5'", "<Top>1</Top>") +
                              Child("ReportObject", "ReportObject", "id='5'", "<Top>2</Top>");
    const auto list = LoadDom<IZOLReportObjects>(Xml("ReportObjects", items));
    const auto second = Get(list, &IZOLReportObjects::get_Item, LONG{1});
    EXPECT_TRUE(IsSame(Get(list, &IZOLReportObjects::get_Item, LONG{0}), second));
    EXPECT_EQ(Get(second, &IZOLReportObject::get_Top), 1);
}

TEST(DomRoad, RefusesARootThatTheContextHandsBackAsItsOwnChild) {
    const auto object = New<ISPersistXml, ReportObject>();
    const auto context = MakeObject<host::Context>();
    ASSERT_OK(context->AddObjectById(9, object.get()));
    const auto document = host::Document::Parse(Xml("ReportObject", "<Border id='9'/>"));
    EXPECT_STATUS(object->Load(document.root(), context.get()), E_UNEXPECTED);
}

TEST(DomRoad, CountsAnEarlierObjectsOwnDepthAgainstTheLimit) {
    const std::string earlier =
        "<Formula><ID/>" + Child("Value", "BorderConditionFormulas", "id='5'", NestedFormulas(20)) + "</Formula>";
    const std::string reference = "<Formula><ID/><Value id='5'/></Formula>";
    for (const auto load : {&TryLoadDom, &TryLoadEvents}) {
        EXPECT_OK(load(Xml("BorderConditionFormulas", earlier + NestedFormulas(108, reference)), nullptr));
        EXPECT_STATUS(load(Xml("BorderConditionFormulas", earlier + NestedFormulas(109, reference)), nullptr),
                      E_UNEXPECTED);
    }
}

}  // namespace
}  // namespace quorvel::test
