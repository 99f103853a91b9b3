#pragma once

// The structures that ITypeInfo hands out, each together with the memory that it points to.

#include <quorvel_platform/dispatch_tables.h>

#include <forward_list>
#include <vector>

namespace quorvel::typeinfo {

// A dual interface has two descriptions. Its dispatch side lists all members as a late-bound caller sees them, and its
// interface side lists its own as they are declared. Every other type has the one that its kind says.
struct TypeReference {
    TypeIndex type;
    bool interfaceSide = false;

    HREFTYPE Pack() const { return type << 1 | interfaceSide; }
    static TypeReference Unpack(HREFTYPE packed) { return {static_cast<TypeIndex>(packed >> 1), (packed & 1) != 0}; }
};

class FunctionDescription : public FUNCDESC {
public:
    FunctionDescription(const Member& member, UINT slot, bool dispatchSide);
    FunctionDescription(const FunctionDescription&) = delete;
    FunctionDescription& operator=(const FunctionDescription&) = delete;

private:
    TYPEDESC DescribeType(const Parameter& parameter, int pointers);
    ELEMDESC DescribeParameter(const Parameter& parameter);

    std::vector<ELEMDESC> parameters_;
    std::forward_list<TYPEDESC> pointees_;
    std::forward_list<PARAMDESCEX> defaults_;
};

class ConstantDescription : public VARDESC {
public:
    // Constants are numbered from here in the order of their declaration.
    static constexpr MEMBERID kFirstId = 0x40000000;

    ConstantDescription(const Constant& constant, UINT index);
    ConstantDescription(const ConstantDescription&) = delete;
    ConstantDescription& operator=(const ConstantDescription&) = delete;

private:
    VARIANT value_{};
};

// Fills whichever outputs of a GetDocumentation are asked for. There are no help files.
HRESULT Document(const OLECHAR* name, const OLECHAR* help, BSTR* nameOut, BSTR* helpOut, DWORD* helpContext,
                 BSTR* helpFile);

}  // namespace quorvel::typeinfo
