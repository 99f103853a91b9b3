// Only a DLL has resources. The type library and the registry layout have tests of their own.
#ifdef _WIN32

#include "tests/servers.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// Returns a view into the loaded module, not a copy, so it is valid only while the module stays
// loaded. A resource that isn't found gives an empty view.
std::string_view Resource(int number, LPCWSTR type) {
    const HMODULE module = LibraryServer().module;
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(number), type);
    if (!found) return {};
    return {static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

std::string StringEntry(UINT number) {
    OLECHAR text[64] = {};
    LoadStringW(LibraryServer().module, number, text, std::size(text));
    return ToUtf8(text);
}

TEST(Resources, HoldTheScriptsTheStringsAndTheVersionBlock) {
    EXPECT_TRUE(Resource(300, OLESTR("REGISTRY")).starts_with("HKCR"));
    // An empty view would pass this too; the check above rules that out.
    EXPECT_EQ(Resource(300, OLESTR("REGISTRY")).find("%ProgID%"), std::string_view::npos);
    EXPECT_NE(Resource(301, OLESTR("REGISTRY")).find("%ProgID%"), std::string_view::npos);
    EXPECT_EQ(StringEntry(100), "Quorvel");
    EXPECT_EQ(StringEntry(64321), "9, 0, 0, 0");

    const std::string_view bytes = Resource(VS_VERSION_INFO, RT_VERSION);
    // The resource's size is in bytes, the view's in characters.
    const TextView block(reinterpret_cast<const OLECHAR*>(bytes.data()), bytes.size() / sizeof(OLECHAR));
    EXPECT_NE(block.find(OLESTR("OLESelfRegister")), TextView::npos);
    // The value must come after the name. If the name is absent, the search starts at npos and
    // finds nothing either, so the check fails as well.
    EXPECT_NE(block.find(OLESTR("9, 0, 0, 0"), block.find(OLESTR("ResourceVersion"))), TextView::npos);
}

}  // namespace
}  // namespace quorvel::test

#endif
