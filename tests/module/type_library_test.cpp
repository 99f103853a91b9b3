// The library is complete: nothing that it should declare, create or register is missing, and nothing is extra.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "tests/servers.h"
#include "tests/support/support.h"
#include "tests/support/type_library.h"

namespace quorvel::test {
namespace {

// Finds the library by its identifier through the registry, so the tests that call this need it to
// be registered.
ComPtr<ITypeLib> OwnLibrary() {
    ComPtr<ITypeLib> library;
    Require(LoadRegTypeLib(LIBID_VelloraReportsQuorvaneLib, 1, 0, 0x409, library.put()), "LoadRegTypeLib");
    return library;
}

// The help is null for a member that has none. DeclaresEveryType counts by that, and
// DocumentsEnumerationMembers compares with it.
struct Documentation {
    Bstr name, help;
};

// Of each member of an enumeration, in order.
std::vector<Documentation> MembersOf(ITypeInfo* enumeration) {
    TYPEATTR* attributes = nullptr;
    Require(enumeration->GetTypeAttr(&attributes), "GetTypeAttr");
    // The attributes belong to the type information and can't be read once they are given back, so
    // the count is copied first.
    const UINT count = attributes->cVars;
    enumeration->ReleaseTypeAttr(attributes);

    std::vector<Documentation> members(count);
    for (UINT i = 0; i < count; ++i) {
        VARDESC* member = nullptr;
        Require(enumeration->GetVarDesc(i, &member), "GetVarDesc");
        // GetDocumentation goes by the member's identifier and not by its index. It is copied here
        // because the description is released on the next line.
        const MEMBERID id = member->memid;
        enumeration->ReleaseVarDesc(member);
        Require(enumeration->GetDocumentation(id, members[i].name.put(), members[i].help.put(), nullptr, nullptr),
                "GetDocumentation");
    }
    return members;
}

// Walks the whole library once, counting the types by kind and the enumeration members that have
// help.
TEST(TypeLibrary, DeclaresEveryType) {
    const ComPtr<ITypeLib> library = OwnLibrary();
    std::map<TYPEKIND, int> counts;
    int membersWithHelp = 0;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        ComPtr<ITypeInfo> type;
        TYPEATTR* attributes = nullptr;
        ASSERT_OK(library->GetTypeInfo(i, type.put()));
        ASSERT_OK(type->GetTypeAttr(&attributes));
        ++counts[attributes->typekind];
        // Holds in both directions: each dispatch interface is dual, and a type of another kind
        // must not carry the flag.
        EXPECT_EQ((attributes->wTypeFlags & TYPEFLAG_FDUAL) != 0, attributes->typekind == TKIND_DISPATCH) << i;
        if (attributes->typekind == TKIND_ENUM) {
            for (const Documentation& member : MembersOf(type.get())) {
                EXPECT_TRUE(ToUtf8(member.name.view()).starts_with("vq")) << i;
                if (member.help) ++membersWithHelp;
            }
        }
        // Given back last, because the checks above still read the kind from it.
        type->ReleaseTypeAttr(attributes);
    }
    // The maps must match as a whole, so a kind that isn't listed, such as an alias or a module,
    // fails the test even if these four counts are right.
    EXPECT_EQ(counts, (std::map<TYPEKIND, int>{
                          {TKIND_DISPATCH, 103}, {TKIND_INTERFACE, 1}, {TKIND_ENUM, 80}, {TKIND_COCLASS, 111}}));
    // Those of the ten kinds of condition formula.
    EXPECT_EQ(membersWithHelp, 79);
}

TEST(TypeLibrary, DocumentsEnumerationMembers) {
    struct Case {
        const char* enumeration;
        const char* member;
        const char* help;  // null for none
    };
    // The last three cases come from enumerations that aren't about condition formulas, and they
    // expect no help.
    const Case cases[] = {
        {"VqBooleanFieldFormatConditionFormulaTypeEnum", "vqBooleanFieldFormatConditionFormulaTypeOutputFormat",
         "Output format."},
        {"VqBorderConditionFormulaTypeEnum", "vqBorderConditionFormulaTypeLeftLineStyle", "Left line style."},
        {"VqBorderConditionFormulaTypeEnum", "vqBorderConditionFormulaTypeTightVertical", "Tight vertically."},
        {"VqDateFieldFormatConditionFormulaTypeEnum", "vqDateFieldFormatConditionFormulaTypeDayOfWeekSeparator",
         "Separator of day ."},
        {"VqDateFieldFormatConditionFormulaTypeEnum", "vqDateFieldFormatConditionFormulaTypeCalendarType",
         "Calender type."},
        {"VqFontColorConditionFormulaTypeEnum", "vqFontColorConditionFormulaTypeStrikeout", "With strikeout marks"},
        {"VqObjectFormatConditionFormulaTypeEnum", "vqObjectFormatConditionFormulaTypeCssClass",
         "A class name. Can be used in CSS."},
        {"VqSectionAreaFormatConditionFormulaTypeEnum", "vqSectionAreaConditionFormulaTypeEnableResetPageNumberAfter",
         "Resets the page number to 1 for the following page, after a group total."},
        {"VqTimeFieldFormatConditionFormulaTypeEnum", "vqTimeFieldFormatConditionFormulaTypeAMPMFormat",
         "Time symbox format (AMPM)."},
        {"VqLineStyleEnum", "vqLineStyleDashed", nullptr},
        {"VqChartStyleTypeEnum", "vqChartStyleTypeUnknown", nullptr},
        {"VqAreaSectionKindEnum", "vqAreaSectionKindWholeReport", nullptr},
    };
    const ComPtr<ITypeLib> library = OwnLibrary();
    // Collected once by name, because several cases look into the same enumeration.
    std::map<std::string, std::vector<Documentation>> enumerations;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        TYPEKIND kind;
        ASSERT_OK(library->GetTypeInfoType(i, &kind));
        if (kind != TKIND_ENUM) continue;
        Bstr name;
        ComPtr<ITypeInfo> type;
        ASSERT_OK(library->GetDocumentation(i, name.put(), nullptr, nullptr, nullptr));
        ASSERT_OK(library->GetTypeInfo(i, type.put()));
        enumerations[ToUtf8(name.view())] = MembersOf(type.get());
    }

    for (const Case& each : cases) {
        SCOPED_TRACE(each.member);
        // An unknown name makes an empty entry here, so a missing enumeration is reported by the
        // ASSERT below as a missing member.
        const auto& members = enumerations[each.enumeration];
        const auto found = std::ranges::find_if(members, [&](const Documentation& m) { return m.name == each.member; });
        // Ends the test at the first missing member, since the next line dereferences the result.
        ASSERT_NE(found, members.end());
        EXPECT_EQ(found->help, each.help) << "expected " << (each.help ? each.help : "none");
    }
}

// Tries each coclass by three roads: the server's own class object function, creation through COM,
// and the programmatic identifier. The 99 classes created and the 12 only declared add up to the
// 111 coclasses that DeclaresEveryType counts.
TEST(TypeLibrary, AllButTwelveOfItsClassesCanBeCreated) {
    int created = 0, named = 0;
    Names onlyDeclared;
    for (const Coclass& coclass : Coclasses()) {
        // The sibling server's classes are left out, because this test asks the library server for
        // its class objects.
        if (coclass.sibling) continue;
        SCOPED_TRACE(coclass.name);
        ComPtr<IUnknown> factory, object;
        // Asks the server directly, without the registry, so a class that lands in this list is
        // one that the server itself doesn't offer and not one that merely lacks a registration.
        if (LibraryServer().getClassObject(coclass.clsid, __uuidof(IClassFactory), factory.put_void()) ==
            CLASS_E_CLASSNOTAVAILABLE) {
            onlyDeclared.push_back(coclass.name);
        }
        // Goes through the registration and asks for the default interface, so a class counts as
        // created only if it also supports that interface.
        created += SUCCEEDED(CoCreateInstance(coclass.clsid, nullptr, CLSCTX_INPROC_SERVER, coclass.defaultInterface,
                                              object.put_void()));
        CLSID registered;
        // Having no programmatic identifier is no failure and only leaves the class out of the
        // count. A class that has one must be creatable, and the identifier must lead back to the
        // same CLSID. With 64 named out of 99 created, 35 have none.
        if (SUCCEEDED(CLSIDFromProgID(FromUtf8("VelloraReports." + coclass.name).c_str(), &registered))) {
            EXPECT_TRUE(object && registered == coclass.clsid);
            ++named;
        }
    }
    EXPECT_EQ(created, 99);
    EXPECT_EQ(named, 64);
    EXPECT_THAT(onlyDeclared,
                testing::UnorderedElementsAre("AreaFormat2", "Area2", "ReportObject2", "DrawingObject", "GraphicObject",
                                              "GraphicObject2", "TextObject2", "ParagraphElement2", "ConditionFormulas",
                                              "ConditionFormulas2", "PageBasedExportFormatOptions",
                                              "PageBasedExportFormatOptions2"));
}

}  // namespace
}  // namespace quorvel::test
