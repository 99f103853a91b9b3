#include "typeinfo/type_info.h"

#include <algorithm>

#include "system/counted.h"
#include "system/text.h"
#include "typeinfo/boundary.h"
#include "typeinfo/invoke.h"
#include "typeinfo/members.h"

namespace quorvel::typeinfo {
namespace {

bool IsSameName(const OLECHAR* declared, const OLECHAR* asked) {
    return platform::EqualIgnoringCase(declared, platform::ViewOf(asked));
}

MEMBERID ParameterPosition(const Member& member, const OLECHAR* name) {
    const auto parameters = ArgumentsOf(member);
    const auto found = std::ranges::find_if(parameters, [&](const Parameter& p) { return IsSameName(p.name, name); });
    return found == parameters.end() ? MEMBERID_NIL : static_cast<MEMBERID>(found - parameters.begin());
}

class TypeInfo final : public platform::Counted<TypeInfo, ITypeInfo> {
public:
    TypeInfo(LibraryPtr library, TypeReference reference)
        : library_(std::move(library)),
          index_(reference.type),
          type_(library_->types[index_]),
          kind_(reference.interfaceSide && type_.kind == TKIND_DISPATCH ? TKIND_INTERFACE : type_.kind) {}

    IUnknown* Find(REFIID iid) { return iid == IID_IUnknown || iid == IID_ITypeInfo ? this : nullptr; }

    HRESULT GetTypeAttr(TYPEATTR** out) override {
        TYPEATTR attributes{};
        attributes.guid = type_.guid;
        attributes.lcid = library_->locale;
        attributes.typekind = kind_;
        attributes.cFuncs = FunctionCount();
        attributes.cVars = type_.constants.size();
        attributes.cImplTypes = ImplementedCount();
        attributes.wTypeFlags = IsDispatchSide() ? type_.flags & ~TYPEFLAG_FOLEAUTOMATION : type_.flags;
        return HandOut<TYPEATTR>(out, attributes);
    }

    HRESULT GetFuncDesc(UINT index, FUNCDESC** out) override {
        if (index >= FunctionCount()) return NotFound(out);
        const UINT slot = SlotCount(*library_, index_) - FunctionCount() + index;
        return HandOut<FunctionDescription>(out, MemberInSlot(*library_, index_, slot), slot, IsDispatchSide());
    }

    HRESULT GetVarDesc(UINT index, VARDESC** out) override {
        if (index >= type_.constants.size()) return NotFound(out);
        return HandOut<ConstantDescription>(out, type_.constants[index], index);
    }

    HRESULT GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count) override {
        if (!names || !count) return E_INVALIDARG;
        *count = 0;
        const Member* member = MemberWithId(id);
        const Constant* constant = ConstantWithId(id);
        if (!member && !constant) return TYPE_E_ELEMENTNOTFOUND;

        const auto parameters = member ? NamedParameters(*member) : std::span<const Parameter>();
        for (; *count < capacity && *count <= parameters.size(); ++*count) {
            const OLECHAR* name = *count > 0 ? parameters[*count - 1].name : member ? member->name : constant->name;
            if (!(names[*count] = SysAllocString(name))) {
                while (*count > 0) SysFreeString(std::exchange(names[--*count], nullptr));
                return E_OUTOFMEMORY;
            }
        }
        return S_OK;
    }

    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* out) override {
        constexpr UINT kInterfaceSide = static_cast<UINT>(-1);
        if (!out) return E_INVALIDARG;
        if (index == kInterfaceSide && IsDispatchSide() && type_.flags & TYPEFLAG_FDUAL) {
            *out = TypeReference{index_, true}.Pack();
        } else if (index >= ImplementedCount()) {
            return TYPE_E_ELEMENTNOTFOUND;
        } else if (kind_ == TKIND_COCLASS) {
            *out = TypeReference{type_.interfaces[index].type}.Pack();
        } else {
            // A dispatch side already lists what it inherits, so it names IDispatch as its base.
            TypeIndex base = type_.base;
            while (IsDispatchSide() && library_->types[base].guid != IID_IDispatch) base = library_->types[base].base;
            *out = TypeReference{base, true}.Pack();
        }
        return S_OK;
    }

    HRESULT GetImplTypeFlags(UINT index, INT* out) override {
        if (!out) return E_INVALIDARG;
        if (index >= ImplementedCount()) return TYPE_E_ELEMENTNOTFOUND;
        *out = kind_ == TKIND_COCLASS ? type_.interfaces[index].flags : 0;
        return S_OK;
    }

    // The first name is a member's, and any others are those of its parameters.
    HRESULT GetIDsOfNames(OLECHAR** names, UINT count, MEMBERID* ids) override {
        if (!names || !ids || count == 0) return E_INVALIDARG;
        std::fill_n(ids, count, MEMBERID_NIL);
        const auto isNamed = [&](const Member& candidate) { return IsSameName(candidate.name, names[0]); };
        const Member* member = FindMember(*library_, index_, isNamed);
        if (!member) return DISP_E_UNKNOWNNAME;

        ids[0] = member->id;
        HRESULT status = S_OK;
        for (UINT i = 1; i < count; ++i) {
            ids[i] = ParameterPosition(*member, names[i]);
            if (ids[i] == MEMBERID_NIL) status = DISP_E_UNKNOWNNAME;
        }
        return status;
    }

    HRESULT Invoke(void* instance, MEMBERID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, UINT* badArgument) override {
        if (!instance || !arguments) return E_INVALIDARG;
        const Invocation call{instance, member, flags, *arguments, result, exception, badArgument};
        return Guard([&] { return typeinfo::Invoke(*library_, index_, call); });
    }

    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) override {
        if (id == MEMBERID_NIL) return Document(type_.name, type_.help, name, help, helpContext, helpFile);
        if (const Member* member = MemberWithId(id)) {
            return Document(member->name, member->help, name, help, helpContext, helpFile);
        }
        if (const Constant* constant = ConstantWithId(id)) {
            return Document(constant->name, constant->help, name, help, helpContext, helpFile);
        }
        return TYPE_E_ELEMENTNOTFOUND;
    }

    HRESULT GetRefTypeInfo(HREFTYPE packed, ITypeInfo** out) override {
        const TypeReference reference = TypeReference::Unpack(packed);
        if (reference.Pack() != packed || reference.type >= library_->types.size()) return NotFound(out);
        return CreateTypeInfo(library_, reference, out);
    }

    void ReleaseTypeAttr(TYPEATTR* attributes) override { delete attributes; }
    void ReleaseFuncDesc(FUNCDESC* function) override { delete static_cast<FunctionDescription*>(function); }
    void ReleaseVarDesc(VARDESC* variable) override { delete static_cast<ConstantDescription*>(variable); }

private:
    bool IsDispatchSide() const { return kind_ == TKIND_DISPATCH; }
    UINT FunctionCount() const { return IsDispatchSide() ? SlotCount(*library_, index_) : type_.members.size(); }
    UINT ImplementedCount() const { return type_.base != kNoType ? 1 : type_.interfaces.size(); }

    const Member* MemberWithId(MEMBERID id) const {
        return FindMember(*library_, index_, [id](const Member& member) { return member.id == id; });
    }

    const Constant* ConstantWithId(MEMBERID id) const {
        const UINT index = static_cast<UINT>(id) - ConstantDescription::kFirstId;
        return index < type_.constants.size() ? &type_.constants[index] : nullptr;
    }

    // A type library keeps no name for the value of a put.
    std::span<const Parameter> NamedParameters(const Member& member) const {
        if (IsPut(member)) return member.parameters.first(member.parameters.size() - 1);
        return IsDispatchSide() ? ArgumentsOf(member) : member.parameters;
    }

    const LibraryPtr library_;
    const TypeIndex index_;
    const Type& type_;
    const TYPEKIND kind_;
};

}  // namespace

HRESULT CreateTypeInfo(LibraryPtr library, TypeReference reference, ITypeInfo** out) noexcept {
    return HandOut<TypeInfo>(out, std::move(library), reference);
}

}  // namespace quorvel::typeinfo
