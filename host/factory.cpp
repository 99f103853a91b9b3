/*
 * Creates COM objects by programmatic identifier. The first creation reads the coclasses of two
 * type libraries into a table that all factories share, and numbers them in the order they are
 * found. Each factory keeps its own class objects under the same numbers, so a class object that
 * was fetched once serves all later creations. CreateObject and the Create template both end in
 * CreateByName and differ only in how they report failure.
 */
#include "host/factory.h"

#include <deque>
#include <unordered_map>

#include "framework/bstr.h"
#include "framework/type_library.h"
#include "quorvel.h"
#include "quorvel_siblings.h"

namespace quorvel::host {
namespace {

// The classes of both type libraries. It holds no interface, so it keeps no server loaded.
struct ClassTable {
    struct Class {
        Text progId;
        CLSID clsid;
    };

    ClassTable() {
        Add(LIBID_VelloraReportsQuorvaneLib);
        Add(LIBID_QuorvelSiblingsLib);
    }

    void Add(REFGUID libraryId) {
        const auto library = LoadTypeLibrary(libraryId);
        for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
            ComPtr<ITypeInfo> type;
            Check(library->GetTypeInfo(index, type.put()));
            TYPEATTR* attributes = nullptr;
            Check(type->GetTypeAttr(&attributes));
            const bool isClass = attributes->typekind == TKIND_COCLASS;
            // Copied before the release, which takes back the memory that attributes points into.
            const CLSID clsid = attributes->guid;
            type->ReleaseTypeAttr(attributes);
            if (!isClass) continue;

            Bstr name;
            Check(type->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr));
            classes.push_back({Text(OLESTR("VelloraReports.")).append(name.view()), clsid});
            // The key is a view of the string in the deque, whose elements stay where they are
            // when more are added at the back. A vector would move them and leave the views
            // dangling. The first class gets number 0, as the size is 1 by then.
            numbers.emplace(classes.back().progId, classes.size() - 1);
        }
    }

    std::deque<Class> classes;
    std::unordered_map<TextView, std::size_t> numbers;
};

}  // namespace

STDMETHODIMP ObjectFactory::CreateObject(BSTR progId, BSTR, REFIID iid, void** created) {
    if (!created) return E_POINTER;
    *created = nullptr;
    return Guard([&] { return CreateByName(ViewOf(progId), iid, created); });
}

HRESULT ObjectFactory::CreateByName(TextView progId, REFIID iid, void** created) {
    // Built on the first call, by one thread even if several arrive at once.
    static const ClassTable table;
    const auto found = table.numbers.find(progId);
    if (found == table.numbers.end()) return CLASS_E_CLASSNOTAVAILABLE;

    if (classObjects_.empty()) classObjects_.resize(table.classes.size());
    ComPtr<IClassFactory>& classObject = classObjects_[found->second];
    if (!classObject) {
        const HRESULT status = CoGetClassObject(table.classes[found->second].clsid, CLSCTX_INPROC_SERVER, nullptr,
                                                __uuidof(IClassFactory), classObject.put_void());
        // The type library also declares classes that nothing implements.
        if (FAILED(status)) return status == REGDB_E_CLASSNOTREG ? CLASS_E_CLASSNOTAVAILABLE : status;
    }
    return classObject->CreateInstance(nullptr, iid, created);
}

}  // namespace quorvel::host
