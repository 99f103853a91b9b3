#include "typeinfo/type_library.h"

#include <quorvel_platform/system.h>

#include "system/counted.h"
#include "typeinfo/boundary.h"

namespace quorvel::typeinfo {
namespace {

class TypeLibrary final : public platform::Counted<TypeLibrary, ITypeLib> {
public:
    explicit TypeLibrary(LibraryPtr library) : library_(std::move(library)) {}

    IUnknown* Find(REFIID iid) { return iid == IID_IUnknown || iid == IID_ITypeLib ? this : nullptr; }
    const Library& tables() const { return *library_; }

    UINT GetTypeInfoCount() override { return library_->ownTypeCount; }

    HRESULT GetTypeInfo(UINT index, ITypeInfo** out) override {
        if (index >= GetTypeInfoCount()) return NotFound(out);
        return CreateTypeInfo(library_, {static_cast<TypeIndex>(index)}, out);
    }

    HRESULT GetTypeInfoType(UINT index, TYPEKIND* out) override {
        if (!out) return E_INVALIDARG;
        if (index >= GetTypeInfoCount()) return TYPE_E_ELEMENTNOTFOUND;
        *out = library_->types[index].kind;
        return S_OK;
    }

    HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** out) override {
        if (guid == GUID_NULL) return NotFound(out);
        UINT index = 0;
        while (index < GetTypeInfoCount() && library_->types[index].guid != guid) ++index;
        return GetTypeInfo(index, out);
    }

    HRESULT GetLibAttr(TLIBATTR** out) override {
        const TLIBATTR attributes{library_->guid, library_->locale, kSystem, library_->major, library_->minor};
        return HandOut<TLIBATTR>(out, attributes);
    }

    HRESULT GetDocumentation(INT index, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) override {
        if (index == MEMBERID_NIL) return Document(library_->name, library_->help, name, help, helpContext, helpFile);
        if (static_cast<UINT>(index) >= GetTypeInfoCount()) return TYPE_E_ELEMENTNOTFOUND;
        const Type& type = library_->types[index];
        return Document(type.name, type.help, name, help, helpContext, helpFile);
    }

    void ReleaseTLibAttr(TLIBATTR* attributes) override { delete attributes; }

private:
    const LibraryPtr library_;
};

}  // namespace

LibraryPtr LoadTables(const OLECHAR* file) {
    const HMODULE module = LoadLibraryW(file);
    if (!module) {
        if (GetLastError() == ERROR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
        return nullptr;
    }
    return LibraryPtr(Announcement::Find(module), [module](const Library*) { FreeLibrary(module); });
}

const Library& TablesOf(ITypeLib& library) { return static_cast<TypeLibrary&>(library).tables(); }

}  // namespace quorvel::typeinfo

HRESULT LoadTypeLibEx(LPCOLESTR file, REGKIND, ITypeLib** library) {
    using namespace quorvel::typeinfo;
    if (!file || !library) return E_INVALIDARG;
    *library = nullptr;
    return Guard([&] {
        LibraryPtr tables = LoadTables(file);
        return tables ? HandOut<TypeLibrary>(library, std::move(tables)) : TYPE_E_CANTLOADLIBRARY;
    });
}
