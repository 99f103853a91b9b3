#include <gtest/gtest.h>
#include <ole2.h>
#include <olectl.h>
#include <windows.h>

#include <string>

namespace {

using String = std::basic_string<OLECHAR>;

class PlatformSystem : public testing::Test {
    void SetUp() override { initialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)); }
    void TearDown() override {
        if (initialized_) CoUninitialize();
    }

    bool initialized_ = false;
};

class PlatformRegistry : public PlatformSystem {
protected:
    static void Write(const String& path, const String& text) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 (text.size() + 1) * sizeof(OLECHAR)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
};

constexpr GUID kClass = {0xFE0102A3, 0x0B4C, 0xD5E6, {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF}};
constexpr const OLECHAR* kClassText = OLESTR("{FE0102A3-0B4C-D5E6-8001-0203040506FF}");

TEST_F(PlatformRegistry, KeysIgnoreCaseAndAreDeletedAsTrees) {
    Write(OLESTR("QuorvelTest\\b\\deep"), OLESTR("value"));
    Write(OLESTR("QUORVELTEST\\A"), OLESTR(""));
    HKEY top = nullptr, deep = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, OLESTR("quorveltest"), 0, KEY_ALL_ACCESS, &top), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExW(top, OLESTR("B\\Deep"), 0, KEY_READ, &deep), ERROR_SUCCESS);

    OLECHAR text[8] = {};
    DWORD size = 2;
    EXPECT_EQ(RegQueryValueExW(deep, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(RegQueryValueExW(deep, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
    EXPECT_EQ(String(text), OLESTR("value"));

    String names;
    for (DWORD i = 0; size = 8, RegEnumKeyExW(top, i, text, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++i) {
        names += text;
    }
    EXPECT_EQ(names, OLESTR("Ab"));

    EXPECT_EQ(RegDeleteKeyW(top, OLESTR("b")), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, OLESTR("QuorvelTest")), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExW(deep, nullptr, nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    RegCloseKey(deep);
    RegCloseKey(top);
    EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, OLESTR("QuorvelTest"), 0, KEY_READ, &top), ERROR_FILE_NOT_FOUND);
}

TEST_F(PlatformRegistry, ProgrammaticIdentifiersFollowChanges) {
    Write(OLESTR("Quorvel.Test\\CLSID"), kClassText);
    CLSID found = {};
    EXPECT_EQ(CLSIDFromProgID(OLESTR("quorvel.TEST"), &found), S_OK);
    EXPECT_TRUE(found == kClass);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(found, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);

    RegDeleteTreeW(HKEY_CLASSES_ROOT, OLESTR("Quorvel.Test"));
    EXPECT_EQ(CLSIDFromProgID(OLESTR("Quorvel.Test"), &found), CO_E_CLASSSTRING);
}

TEST_F(PlatformSystem, IdentifiersConvertToAndFromText) {
    OLECHAR text[39];
    EXPECT_EQ(StringFromGUID2(kClass, text, 38), 0);
    ASSERT_EQ(StringFromGUID2(kClass, text, 39), 39);
    EXPECT_EQ(String(text), kClassText);

    CLSID parsed = {};
    EXPECT_EQ(CLSIDFromString(OLESTR("{fe0102a3-0b4c-d5e6-8001-0203040506ff}"), &parsed), S_OK);
    EXPECT_TRUE(parsed == kClass);
    EXPECT_EQ(CLSIDFromString(OLESTR("{FE0102A3-0B4C-D5E6-8001-0203040506FG}"), &parsed), CO_E_CLASSSTRING);
}

TEST_F(PlatformSystem, ErrorInformationIsTakenOnce) {
    ICreateErrorInfo* creator = nullptr;
    IErrorInfo *info = nullptr, *taken = nullptr;
    ASSERT_EQ(CreateErrorInfo(&creator), S_OK);
    OLECHAR description[] = OLESTR("broken");
    creator->SetDescription(description);
    ASSERT_EQ(creator->QueryInterface(IID_PPV_ARGS(&info)), S_OK);
    creator->Release();
    SetErrorInfo(0, info);

    ASSERT_EQ(GetErrorInfo(0, &taken), S_OK);
    BSTR text = nullptr;
    taken->GetDescription(&text);
    EXPECT_EQ(String(text), description);
    SysFreeString(text);
    taken->Release();
    EXPECT_EQ(GetErrorInfo(0, &taken), S_FALSE);
    info->Release();
}

TEST_F(PlatformSystem, MessagesEndInALineBreakAndUnknownStatusesHaveNone) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;
    OLECHAR* text = nullptr;
    const DWORD length = FormatMessageW(kFlags, nullptr, E_INVALIDARG, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    ASSERT_GT(length, 2u);
    EXPECT_EQ(String(text + length - 2), OLESTR("\r\n"));
    LocalFree(text);
    EXPECT_EQ(FormatMessageW(kFlags, nullptr, 0x8004ABCD, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr), 0u);
}

TEST_F(PlatformSystem, UpperCaseCoversUnicode) {
    String text = OLESTR("az{\u00E9\u00FF\u044F\u00DF\u0131");
    CharUpperBuffW(text.data(), text.size());
    EXPECT_EQ(text, OLESTR("AZ{\u00C9\u0178\u042F\u00DF\u0131"));
}

TEST_F(PlatformSystem, FontResolvesTheStandardNames) {
    LOGFONTW stock = {};
    ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock), 92);
    FONTDESC description = {sizeof description, stock.lfFaceName, {}, FW_NORMAL, DEFAULT_CHARSET, FALSE, FALSE, FALSE};
    IDispatch* font = nullptr;
    ASSERT_EQ(OleCreateFontIndirect(&description, IID_IFontDisp, reinterpret_cast<void**>(&font)), S_OK);
    const auto idOf = [&](String name) {
        OLECHAR* names = name.data();
        DISPID id = DISPID_UNKNOWN;
        font->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
        return id;
    };
    EXPECT_EQ(idOf(OLESTR("Name")), 0);
    EXPECT_EQ(idOf(OLESTR("strikethrough")), 6);
    EXPECT_EQ(idOf(OLESTR("Clone")), DISPID_UNKNOWN);
    EXPECT_EQ(font->Release(), 0u);
}

}  // namespace
