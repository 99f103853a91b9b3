/*
 * Compares the keys of the two servers under HKEY_CLASSES_ROOT with the expected layout, and
 * checks what registering and unregistering change there. Read flattens a subtree into a map, so
 * two states of the registry can be compared as plain values. The layout tests need both servers
 * to be registered already. The update tests write to the registry itself, so the last one has to
 * register the library server again for whatever runs after it.
 */
#include <map>

#include "tests/servers.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// Each key's path below the one that was read, with its default value.
using Keys = std::map<std::string, std::string>;

const std::string kFormulaClsid = "{3754FD7F-9128-4B32-A64D-A8943D6B7815}";
const std::string kFormulaKey = "CLSID\\" + kFormulaClsid;

// Owns the key for as long as the object lives. The handle stays null if the key can't be opened,
// and ReadInto takes that as an absent key.
struct OpenKey {
    explicit OpenKey(const std::string& path) {
        RegOpenKeyExW(HKEY_CLASSES_ROOT, FromUtf8(path).c_str(), 0, KEY_READ, &handle);
    }
    ~OpenKey() {
        // Opening HKEY_CLASSES_ROOT with an empty path can give back the predefined handle itself,
        // which must not be closed here.
        if (handle && handle != HKEY_CLASSES_ROOT) RegCloseKey(handle);
    }

    std::string Value(const OLECHAR* name = nullptr) const {
        OLECHAR text[1024] = {};
        // Leaves out the last character, so the zeroed end of the buffer terminates a value that
        // was stored without a terminator.
        DWORD size = sizeof text - sizeof *text;
        // The status is ignored: a missing value leaves the buffer zeroed and reads as empty text.
        RegQueryValueExW(handle, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        return ToUtf8(text);
    }

    HKEY handle = nullptr;
};

// Adds the key at root + below and then, depth first, its subkeys. An absent root adds nothing, so
// Read returns an empty map and not a map with one empty entry.
void ReadInto(Keys& keys, const std::string& root, const std::string& below) {
    const OpenKey key(root + below);
    if (!key.handle) return;
    keys[below] = key.Value();
    OLECHAR name[256];
    // The length is the buffer's size on the way in and the name's length on the way out. Without
    // the reset, a longer name after a short one would fail and end the loop early.
    for (DWORD index = 0, length = std::size(name);
         RegEnumKeyExW(key.handle, index, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++index, length = std::size(name)) {
        // Only at the very top is there no separator: Read("") gives "CLSID", while Read of a
        // named key gives "\ProgID".
        ReadInto(keys, root, below + (root.empty() && below.empty() ? "" : "\\") + ToUtf8(name));
    }
}

Keys Read(const std::string& root) {
    Keys keys;
    ReadInto(keys, root, "");
    return keys;
}

std::string PathOf(const Server& server) {
    OLECHAR path[1024] = {};
    GetModuleFileNameW(server.module, path, std::size(path));
    return ToUtf8(path);
}

TEST(RegistryLayout, OfAClassWithAProgrammaticIdentifier) {
    EXPECT_EQ(Read("VelloraReports.ConditionFormula"),
              (Keys{{"", "ConditionFormula Class"}, {"\\CLSID", kFormulaClsid}}));
    const Keys expected{
        {"", "ConditionFormula Class"},
        {"\\ProgID", "VelloraReports.ConditionFormula"},
        {"\\Programmable", ""},
        {"\\InprocServer32", PathOf(LibraryServer())},
        {"\\TypeLib", "{51C83B22-7702-4BF6-B8F3-C06031FD4AF8}"},
        {"\\Version", "11.5"},
    };
    EXPECT_EQ(Read(kFormulaKey), expected);
    EXPECT_EQ(OpenKey(kFormulaKey + "\\InprocServer32").Value(OLESTR("ThreadingModel")), "Both");
}

TEST(RegistryLayout, OfAClassWithoutOne) {
    const std::string key = "CLSID\\{2AF974DD-E58D-4F83-BA2E-4B11D346460B}";
    const Keys expected{
        {"", "ExtendedErrorInfo Class"},
        {"\\Programmable", ""},
        {"\\InprocServer32", PathOf(SiblingServer())},
        {"\\TypeLib", "{7B0E5D00-3D1A-4F6B-9C84-52A1D7E90C11}"},
        {"\\Version", "11.5"},
    };
    EXPECT_EQ(Read(key), expected);
    EXPECT_EQ(OpenKey(key + "\\InprocServer32").Value(OLESTR("ThreadingModel")), "Both");
    EXPECT_EQ(Read("VelloraReports.ExtendedErrorInfo"), Keys());
}

TEST(RegistryUpdate, RegisteringWritesAClassAnew) {
    const Keys before = Read(kFormulaKey);
    HKEY stale = nullptr;
    // Creates two nested keys, so registering has to delete a whole subtree and not just a single
    // leaf.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, FromUtf8(kFormulaKey + "\\Stale\\Below").c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &stale, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(stale);

    EXPECT_OK(LibraryServer().registerServer());
    EXPECT_EQ(Read(kFormulaKey), before);
}

TEST(RegistryUpdate, UnregisteringRemovesAllThatIsOursAndRegisteringRestoresIt) {
    const Keys before = Read("");
    ASSERT_OK(LibraryServer().unregisterServer());

    for (const auto& [path, value] : Read("")) {
        for (const char* ours : {"51C83B22", "3754FD7F", "D76ABCAB", "ConditionFormula"}) {
            // Searches the path and the value together, so a leftover in either one is found.
            EXPECT_EQ((path + value).find(ours), std::string::npos) << path;
        }
        EXPECT_NE(value, PathOf(LibraryServer())) << path;
    }
    ComPtr<IUnknown> object;
    EXPECT_STATUS(CreateInstance(__uuidof(ConditionFormula), object), REGDB_E_CLASSNOTREG);
    // The sibling server's class must survive the removal of the library server's keys.
    EXPECT_OK(CreateInstance(__uuidof(ExtendedErrorInfo), object));

    ASSERT_OK(LibraryServer().registerServer());
    // EXPECT_TRUE keeps a mismatch from printing both maps, each of which holds all of
    // HKEY_CLASSES_ROOT.
    EXPECT_TRUE(Read("") == before);
    EXPECT_OK(CreateInstance(__uuidof(ConditionFormula), object));
}

}  // namespace
}  // namespace quorvel::test
