// What the two type libraries say, read once into plain records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/platform.h"

namespace quorvel::test {

struct Parameter {
    VARTYPE type = VT_EMPTY;    // VT_I4 for an enumeration, VT_UNKNOWN for any interface
    std::vector<LONG> members;  // of an enumeration
    IID iid{};                  // of an interface
    bool out = false;
};

struct Operation {
    std::string name;  // without "get_" or "put_"
    INVOKEKIND kind;
    MEMBERID id;
    std::size_t slot;
    std::vector<Parameter> parameters;
};

struct Interface {
    std::string name;
    IID iid;
    std::vector<IID> bases;
    std::vector<Operation> operations;  // the inherited ones too, but not those of IUnknown and IDispatch

    const Operation* Find(std::string_view operation, INVOKEKIND kind = INVOKE_FUNC) const;
};

struct Coclass {
    std::string name;
    CLSID clsid;
    IID defaultInterface;
    bool sibling;
};

const std::vector<Interface>& Interfaces();
const std::vector<Coclass>& Coclasses();

// Null for an interface that neither library has.
const Interface* FindInterface(const IID& iid);

// A type library keeps one spelling of names that differ only in case.
bool SameName(std::string_view a, std::string_view b);

// The arguments must be of the types that the operation declares.
template <class... Arguments>
HRESULT CallSlot(IUnknown* object, std::size_t slot, Arguments... arguments) {
    using Function = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, Arguments...);
    return (*reinterpret_cast<Function**>(object))[slot](object, arguments...);
}

}  // namespace quorvel::test
