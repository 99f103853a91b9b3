#include "tests/support/unregistered.h"

#include "framework/com_object.h"
#include "tests/support/failure.h"

namespace quorvel::test {

#ifdef _WIN32

// The registry here outlives the process and is shared with others, so it stays as it is. A class object that the
// process has registered is asked first.
Unregistered::Unregistered(const CLSID& clsid) {
    struct Refusal : ComObject<IClassFactory> {
        STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** out) override {
            *out = nullptr;
            return REGDB_E_CLASSNOTREG;
        }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    };
    Require(CoRegisterClassObject(clsid, MakeObject<Refusal>().get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                  &registration_),
            "CoRegisterClassObject");
}

Unregistered::~Unregistered() { CoRevokeClassObject(registration_); }

#else

namespace {

Text ServerKeyOf(const CLSID& clsid) {
    OLECHAR text[40];
    StringFromGUID2(clsid, text, 40);
    return Text(OLESTR("CLSID\\")) + text + OLESTR("\\InprocServer32");
}

Text ServerPathOf(const CLSID& clsid) {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, ServerKeyOf(clsid).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        Abandon("the class is not registered");
    }
    OLECHAR path[4096] = {};
    DWORD size = sizeof path - sizeof *path;
    RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(path), &size);
    RegCloseKey(key);
    return path;
}

}  // namespace

Unregistered::Unregistered(const CLSID& clsid) : clsid_(clsid), server_(ServerPathOf(clsid)) {
    RegDeleteKeyW(HKEY_CLASSES_ROOT, ServerKeyOf(clsid).c_str());
}

Unregistered::~Unregistered() {
    HKEY key;
    RegCreateKeyExW(HKEY_CLASSES_ROOT, ServerKeyOf(clsid_).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                    nullptr, &key, nullptr);
    const auto set = [key](const OLECHAR* name, const Text& value) {
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       (value.size() + 1) * sizeof(OLECHAR));
    };
    set(nullptr, server_);
    set(OLESTR("ThreadingModel"), OLESTR("Both"));
    RegCloseKey(key);
}

#endif

}  // namespace quorvel::test
