// A type library's entries in the registry, laid out as on Windows.

#include <windows.h>

#include <cstdio>
#include <string>

#include "system/registry.h"
#include "typeinfo/boundary.h"
#include "typeinfo/type_library.h"

namespace quorvel::typeinfo {
namespace {

using String = std::u16string;

constexpr const OLECHAR* kLibraries = u"TypeLib";
constexpr const OLECHAR* kSystemKey = u"win64";

// The marshaler that works from a type library.
constexpr const OLECHAR* kAutomationMarshaler = u"{00020424-0000-0000-C000-000000000046}";

String GuidText(REFGUID guid) {
    // A GUID in braces takes 38 characters, and the closing zero makes 39.
    OLECHAR text[39];
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

// Writes no leading zeros: locale 1033 becomes 409, and version 10.0 becomes a.0. Eight digits and
// the closing zero fill the buffer.
String Hex(DWORD number) {
    char text[9];
    return String(text, text + std::snprintf(text, sizeof text, "%x", number));
}

String VersionText(WORD major, WORD minor) { return Hex(major) + u"." + Hex(minor); }
String LibraryKey(REFGUID id) { return String(kLibraries) + u"\\" + GuidText(id); }
String VersionKey(REFGUID id, WORD major, WORD minor) { return LibraryKey(id) + u"\\" + VersionText(major, minor); }
String InterfaceKey(const Type& type) { return u"Interface\\" + GuidText(type.guid); }

// The table can go on with types that the library only refers to, such as bases. Their entries are
// neither written nor removed here.
std::span<const Type> OwnTypes(const Library& library) { return library.types.first(library.ownTypeCount); }
bool IsRegistrable(const Type& type) { return type.flags & TYPEFLAG_FOLEAUTOMATION; }

// Throws when the registry ran out of memory.
bool Succeeded(LSTATUS status) {
    if (status == ERROR_NOT_ENOUGH_MEMORY || status == ERROR_OUTOFMEMORY) throw std::bad_alloc();
    return status == ERROR_SUCCESS;
}

using OpenKey = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

// Creates the key along with any missing parents and sets one text value, the unnamed one when the
// name is null.
bool Write(const String& path, const String& value, const OLECHAR* name = nullptr) {
    HKEY key = nullptr;
    if (!Succeeded(
            RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr))) {
        return false;
    }
    const OpenKey owner(key, RegCloseKey);
    const auto* bytes = reinterpret_cast<const BYTE*>(value.c_str());
    // The size is in bytes and counts the closing zero, so "0" takes 4.
    return Succeeded(RegSetValueExW(key, name, 0, REG_SZ, bytes, (value.size() + 1) * sizeof(OLECHAR)));
}

bool WriteLibrary(const Library& library, const String& file, const OLECHAR* helpDirectory) {
    const String key = VersionKey(library.guid, library.major, library.minor);
    // Keeps the last slash. Without one, rfind gives npos, which wraps to 0 when 1 is added, so
    // the directory is empty.
    const String directory = file.substr(0, file.rfind(u'/') + 1);
    // Stops at the first write that fails and leaves the earlier ones in place. For version 1.0
    // and the neutral locale, the file goes under 1.0\0\win64.
    return Write(key, library.help ? library.help : library.name) &&
           Write(key + u"\\" + Hex(library.locale) + u"\\" + kSystemKey, file) && Write(key + u"\\FLAGS", u"0") &&
           Write(key + u"\\HELPDIR", helpDirectory ? helpDirectory : directory);
}

// Points the interface at the marshaler and, under TypeLib, at the library and version that
// describe it.
bool WriteInterface(const Library& library, const Type& type) {
    const String key = InterfaceKey(type);
    return Write(key, type.name) && Write(key + u"\\ProxyStubClsid", kAutomationMarshaler) &&
           Write(key + u"\\ProxyStubClsid32", kAutomationMarshaler) &&
           Write(key + u"\\TypeLib", GuidText(library.guid)) &&
           Write(key + u"\\TypeLib", VersionText(library.major, library.minor), u"Version");
}

// A library for the locale's language, or for none, will do in place of one for the locale itself.
String RegisteredFile(REFGUID id, WORD major, WORD minor, LCID locale) {
    // For locale 0x409 this tries 409, then 9, then 0, and the first entry with a file wins.
    for (const LCID candidate : {locale, LCID{PRIMARYLANGID(locale)}, LOCALE_NEUTRAL}) {
        String file = platform::ReadDefaultText(
            {kLibraries, GuidText(id), VersionText(major, minor), Hex(candidate), kSystemKey});
        if (!file.empty()) return file;
    }
    return {};
}

}  // namespace
}  // namespace quorvel::typeinfo

using namespace quorvel::typeinfo;

// Writes the library's own entries first, then one for each of its types that is flagged for
// automation. A failure part of the way leaves what was already written.
HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR file, LPCOLESTR helpDirectory) {
    if (!library || !file) return E_INVALIDARG;
    return Guard([&] {
        const Library& tables = TablesOf(*library);
        if (!WriteLibrary(tables, file, helpDirectory)) return TYPE_E_REGISTRYACCESS;
        for (const Type& type : OwnTypes(tables)) {
            if (IsRegistrable(type) && !WriteInterface(tables, type)) return TYPE_E_REGISTRYACCESS;
        }
        return S_OK;
    });
}

// Needs the library's file to load, because the interfaces to remove are listed only in its
// tables. A library that is not registered gives E_INVALIDARG.
HRESULT UnRegisterTypeLib(REFGUID id, WORD major, WORD minor, LCID locale, SYSKIND) {
    return Guard([&] {
        const String key = VersionKey(id, major, minor);
        const String file = RegisteredFile(id, major, minor, locale);
        if (file.empty()) return E_INVALIDARG;
        const LibraryPtr tables = LoadTables(file.c_str());
        if (!tables) return TYPE_E_CANTLOADLIBRARY;

        for (const Type& type : OwnTypes(*tables)) {
            // Succeeded is called here for what it throws: running out of memory ends the work
            // through Guard, while another failure, such as a key that is already gone, does not
            // stop the rest.
            if (IsRegistrable(type)) Succeeded(RegDeleteTreeW(HKEY_CLASSES_ROOT, InterfaceKey(type).c_str()));
        }
        // Goes after the interfaces, because it holds the file's path, which another attempt would
        // need if the loop were cut short.
        Succeeded(RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()));
        Succeeded(RegDeleteKeyW(HKEY_CLASSES_ROOT, LibraryKey(id).c_str()));  // Stays while it has other versions.
        return S_OK;
    });
}

HRESULT LoadRegTypeLib(REFGUID id, WORD major, WORD minor, LCID locale, ITypeLib** library) {
    if (!library) return E_INVALIDARG;
    *library = nullptr;
    return Guard([&] {
        const String file = RegisteredFile(id, major, minor, locale);
        if (file.empty()) return TYPE_E_LIBNOTREGISTERED;
        // REGKIND_NONE, so that loading does not write the registration that has just been read.
        const HRESULT status = LoadTypeLibEx(file.c_str(), REGKIND_NONE, library);
        // A server caches its own type information. Were that its last reference, releasing it would unload the very
        // code that does the releasing, so this reference is never given back.
        if (SUCCEEDED(status)) LoadLibraryW(file.c_str());
        return status;
    });
}
