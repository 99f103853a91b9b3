/*
 * Builds the structures that describe functions and constants from a library's tables, and fills
 * the outputs of a documentation request. A description points into its own members, so its
 * pointers last only as long as it does, and it cannot be copied. The dispatch side turns a
 * [retval] parameter into the return type, while the interface side lists every parameter and
 * returns an HRESULT.
 */
#include "typeinfo/descriptions.h"

#include "typeinfo/members.h"

namespace quorvel::typeinfo {

FunctionDescription::FunctionDescription(const Member& member, UINT slot, bool dispatchSide) : FUNCDESC{} {
    memid = member.id;
    funckind = dispatchSide ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
    invkind = member.kind;
    oVft = static_cast<SHORT>(slot * sizeof(void*));
    wFuncFlags = member.flags;

    for (const Parameter& parameter : dispatchSide ? ArgumentsOf(member) : member.parameters) {
        parameters_.push_back(DescribeParameter(parameter));
        if (parameter.flags & PARAMFLAG_FOPT) ++cParamsOpt;
    }
    // Taken only once the vector has stopped growing, since push_back may move the elements.
    lprgelemdescParam = parameters_.data();
    cParams = static_cast<SHORT>(parameters_.size());

    if (const Parameter* result = ResultOf(member); result && dispatchSide) {
        // One pointer fewer, as the result is returned and not written through: BSTR* becomes
        // BSTR.
        elemdescFunc.tdesc = DescribeType(*result, result->pointers - 1);
    } else {
        elemdescFunc.tdesc.vt = dispatchSide ? VT_VOID : VT_HRESULT;
    }
}

TYPEDESC FunctionDescription::DescribeType(const Parameter& parameter, int pointers) {
    TYPEDESC description{};
    description.vt = parameter.vt;
    if (parameter.type != kNoType) {
        description.vt = VT_USERDEFINED;
        description.hreftype = TypeReference{parameter.type}.Pack();
        // VT_DISPATCH implies a pointer but VT_USERDEFINED does not, so a typed object with one
        // pointer becomes a pointer to a pointer to the type.
        if (IsObject(parameter.vt)) ++pointers;
    }
    for (; pointers > 0; --pointers) {
        // A forward_list never moves its nodes, so addresses taken earlier stay good.
        description.lptdesc = &pointees_.emplace_front(description);
        description.vt = VT_PTR;
    }
    return description;
}

ELEMDESC FunctionDescription::DescribeParameter(const Parameter& parameter) {
    ELEMDESC description{DescribeType(parameter, parameter.pointers), {nullptr, parameter.flags}};
    if (parameter.flags & PARAMFLAG_FHASDEFAULT) {
        defaults_.push_front({sizeof(PARAMDESCEX), DefaultOf(parameter)});
        description.paramdesc.pparamdescex = &defaults_.front();
    }
    return description;
}

ConstantDescription::ConstantDescription(const Constant& constant, UINT index) : VARDESC{} {
    value_.vt = VT_I4;
    value_.lVal = constant.value;
    memid = kFirstId + index;
    lpvarValue = &value_;
    elemdescVar.tdesc.vt = VT_INT;
    varkind = VAR_CONST;
}

HRESULT Document(const OLECHAR* name, const OLECHAR* help, BSTR* nameOut, BSTR* helpOut, DWORD* helpContext,
                 BSTR* helpFile) {
    if (helpContext) *helpContext = 0;
    if (helpFile) *helpFile = nullptr;
    if (helpOut) *helpOut = nullptr;
    if (nameOut && !(*nameOut = SysAllocString(name))) return E_OUTOFMEMORY;
    if (helpOut && help && !(*helpOut = SysAllocString(help))) {
        // The caller gets both strings or neither.
        if (nameOut) SysFreeString(std::exchange(*nameOut, nullptr));
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

}  // namespace quorvel::typeinfo
