/*
 * Reads both registered type libraries into plain records that the tests can search. The first
 * call that needs them builds the static Libraries, which walks every type, sends interfaces
 * through ReadOperations and ReadType, and notes each coclass with its default interface. Nothing
 * changes the records afterwards, so pointers and references to them stay valid. A failing call on
 * a type library throws through Require.
 */
#include "tests/support/type_library.h"

#include <algorithm>
#include <cctype>

#include "framework/com_ptr.h"
#include "framework/utf8.h"
#include "quorvel.h"
#include "tests/support/failure.h"

namespace quorvel::test {
namespace {

// Pairs GetTypeAttr with ReleaseTypeAttr. References from attributes() are valid only while this
// object lives.
class TypeInfo {
public:
    explicit TypeInfo(ComPtr<ITypeInfo> info) : info_(std::move(info)) {
        Require(info_->GetTypeAttr(&attributes_), "GetTypeAttr");
    }
    ~TypeInfo() { info_->ReleaseTypeAttr(attributes_); }
    // A copy would release the attributes twice. Returning by value still works, because the
    // returned temporary is built in place.
    TypeInfo(const TypeInfo&) = delete;

    ITypeInfo* operator->() const { return info_.get(); }
    const TYPEATTR& attributes() const { return *attributes_; }

    // Without an argument this gives the name of the type itself, which is what MEMBERID_NIL asks
    // for.
    std::string NameOf(MEMBERID member = MEMBERID_NIL) const {
        Bstr name;
        Require(info_->GetDocumentation(member, name.put(), nullptr, nullptr, nullptr), "GetDocumentation");
        return ToUtf8(name.view());
    }

    TypeInfo Referenced(HREFTYPE reference) const {
        ComPtr<ITypeInfo> other;
        Require(info_->GetRefTypeInfo(reference, other.put()), "GetRefTypeInfo in " + NameOf());
        return TypeInfo(other);
    }

    // An index of -1 becomes the largest UINT, by which a dual interface gives its other half.
    TypeInfo Implemented(UINT index) const {
        HREFTYPE reference;
        Require(info_->GetRefTypeOfImplType(index, &reference), "GetRefTypeOfImplType of " + NameOf());
        return Referenced(reference);
    }

private:
    ComPtr<ITypeInfo> info_;
    TYPEATTR* attributes_ = nullptr;
};

// Pointers are peeled off, so a pointer to a pointer to an interface reads as that interface. The
// caller takes the direction from the parameter flags instead.
Parameter ReadType(const TypeInfo& owner, const TYPEDESC& description) {
    if (description.vt == VT_PTR) return ReadType(owner, *description.lptdesc);
    Parameter parameter;
    parameter.type = description.vt;
    // Both become VT_UNKNOWN, and the iid keeps them apart.
    if (description.vt == VT_UNKNOWN || description.vt == VT_DISPATCH) {
        parameter.type = VT_UNKNOWN;
        parameter.iid = description.vt == VT_UNKNOWN ? __uuidof(IUnknown) : __uuidof(IDispatch);
    }
    if (description.vt != VT_USERDEFINED) return parameter;

    const TypeInfo type = owner.Referenced(description.hreftype);
    switch (type.attributes().typekind) {
#ifdef _WIN32
        case TKIND_ALIAS:
            // A type reference has meaning only for the type info that holds it, so the alias
            // becomes the owner for the next step.
            return ReadType(type, type.attributes().tdescAlias);
#endif
        case TKIND_ENUM:
            parameter.type = VT_I4;
            for (UINT i = 0; i < type.attributes().cVars; ++i) {
                VARDESC* member;
                Require(type->GetVarDesc(i, &member), "GetVarDesc");
                // The value must be copied before the release below frees the description.
                parameter.members.push_back(member->lpvarValue->lVal);
                type->ReleaseVarDesc(member);
            }
            return parameter;
        case TKIND_INTERFACE:
        case TKIND_DISPATCH:
            parameter.type = VT_UNKNOWN;
            parameter.iid = type.attributes().guid;
            return parameter;
        default:
            Abandon(owner.NameOf() + " uses " + type.NameOf() + ", which is not an automation type");
    }
}

void ReadOperations(const TypeInfo& type, Interface& into) {
    const TYPEATTR& attributes = type.attributes();
    const bool standard = attributes.guid == __uuidof(IUnknown) || attributes.guid == __uuidof(IDispatch);
    // The slots of a dual interface are in its other half.
    if (!standard && attributes.typekind == TKIND_DISPATCH) return ReadOperations(type.Implemented(-1), into);
    // Both halves of a dual interface have the same guid, so the interface is not listed as its
    // own base.
    if (attributes.guid != into.iid) into.bases.push_back(attributes.guid);
    // The walk ends at IDispatch without going on to IUnknown, so an interface derived from
    // IDispatch does not list IUnknown among its bases.
    if (standard) return;

    // The base goes first, so inherited operations stand before the interface's own.
    ReadOperations(type.Implemented(0), into);
    for (UINT i = 0; i < attributes.cFuncs; ++i) {
        FUNCDESC* function;
        Require(type->GetFuncDesc(i, &function), "GetFuncDesc");
        // oVft is an offset in bytes: with 8-byte pointers 56 is slot 7, the first after the seven
        // of IDispatch.
        Operation operation{
            type.NameOf(function->memid), function->invkind, function->memid, function->oVft / sizeof(void*), {}};
        for (SHORT p = 0; p < function->cParams; ++p) {
            const ELEMDESC& element = function->lprgelemdescParam[p];
            operation.parameters.push_back(ReadType(type, element.tdesc));
            operation.parameters.back().out = element.paramdesc.wParamFlags & PARAMFLAG_FOUT;
        }
        // Everything needed has been copied by now; the description and its parameters end here.
        type->ReleaseFuncDesc(function);
        into.operations.push_back(std::move(operation));
    }
}

IID DefaultInterfaceOf(const TypeInfo& coclass) {
    // If no interface is flagged as the default, the first one is taken.
    UINT chosen = 0;
    for (UINT i = 0; i < coclass.attributes().cImplTypes; ++i) {
        INT flags = 0;
        Require(coclass->GetImplTypeFlags(i, &flags), "GetImplTypeFlags");
        if (flags & IMPLTYPEFLAG_FDEFAULT) chosen = i;
    }
    return coclass.Implemented(chosen).attributes().guid;
}

struct Libraries {
    Libraries() {
        Read(LIBID_VelloraReportsQuorvaneLib, false);
        Read(LIBID_QuorvelSiblingsLib, true);
    }

    void Read(const GUID& id, bool sibling) {
        ComPtr<ITypeLib> library;
        // Finds the library through its registration, so both must be registered before the
        // records are first used.
        Require(LoadRegTypeLib(id, 1, 0, 0x409, library.put()), "LoadRegTypeLib");
        for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
            ComPtr<ITypeInfo> info;
            Require(library->GetTypeInfo(i, info.put()), "GetTypeInfo");
            const TypeInfo type(info);
            const TYPEATTR& attributes = type.attributes();
            if (attributes.typekind == TKIND_COCLASS) {
                coclasses.push_back({type.NameOf(), attributes.guid, DefaultInterfaceOf(type), sibling});
            } else if (attributes.typekind == TKIND_INTERFACE || attributes.typekind == TKIND_DISPATCH) {
                interfaces.push_back({type.NameOf(), attributes.guid, {}, {}});
                // The reference to the last entry holds because ReadOperations adds to that entry
                // and never to the list.
                ReadOperations(type, interfaces.back());
            }
        }
    }

    std::vector<Interface> interfaces;
    std::vector<Coclass> coclasses;
};

const Libraries& BothLibraries() {
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const Libraries libraries;
    return libraries;
}

}  // namespace

// The kind is needed because a property's get and put share one name. The result points into this
// Interface and lives no longer than it does.
const Operation* Interface::Find(std::string_view operation, INVOKEKIND kind) const {
    const auto found = std::ranges::find_if(
        operations, [&](const Operation& each) { return each.kind == kind && SameName(each.name, operation); });
    return found == operations.end() ? nullptr : &*found;
}

const std::vector<Interface>& Interfaces() { return BothLibraries().interfaces; }

const std::vector<Coclass>& Coclasses() { return BothLibraries().coclasses; }

const Interface* FindInterface(const IID& iid) {
    for (const Interface& each : Interfaces()) {
        if (each.iid == iid) return &each;
    }
    return nullptr;
}

bool SameName(std::string_view a, std::string_view b) {
    // The parameters are unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace quorvel::test
