// The library is complete: nothing that it should declare, create or register is missing, and nothing is extra.
#include <gmock/gmock.h>

#include "tests/servers.h"
#include "tests/support/support.h"
#include "tests/support/type_library.h"

namespace quorvel::test {
namespace {

TEST(TypeLibrary, DeclaresEveryType) {
    ComPtr<ITypeLib> library;
    ASSERT_OK(LoadRegTypeLib(LIBID_VelloraReportsQuorvaneLib, 1, 0, 0x409, library.put()));
    std::map<TYPEKIND, int> counts;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        ComPtr<ITypeInfo> type;
        TYPEATTR* attributes = nullptr;
        ASSERT_OK(library->GetTypeInfo(i, type.put()));
        ASSERT_OK(type->GetTypeAttr(&attributes));
        ++counts[attributes->typekind];
        EXPECT_EQ((attributes->wTypeFlags & TYPEFLAG_FDUAL) != 0, attributes->typekind == TKIND_DISPATCH) << i;
        type->ReleaseTypeAttr(attributes);
    }
    EXPECT_EQ(counts, (std::map<TYPEKIND, int>{
                          {TKIND_DISPATCH, 103}, {TKIND_INTERFACE, 1}, {TKIND_ENUM, 80}, {TKIND_COCLASS, 111}}));
}

TEST(TypeLibrary, AllButTwelveOfItsClassesCanBeCreated) {
    int created = 0, named = 0;
    Names onlyDeclared;
    for (const Coclass& coclass : Coclasses()) {
        if (coclass.sibling) continue;
        SCOPED_TRACE(coclass.name);
        ComPtr<IUnknown> factory, object;
        if (LibraryServer().getClassObject(coclass.clsid, __uuidof(IClassFactory), factory.put_void()) ==
            CLASS_E_CLASSNOTAVAILABLE) {
            onlyDeclared.push_back(coclass.name);
        }
        created += SUCCEEDED(CoCreateInstance(coclass.clsid, nullptr, CLSCTX_INPROC_SERVER, coclass.defaultInterface,
                                              object.put_void()));
        CLSID registered;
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
