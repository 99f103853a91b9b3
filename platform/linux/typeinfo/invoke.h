#pragma once

#include <quorvel_platform/dispatch_tables.h>

namespace quorvel::typeinfo {

// The arguments of ITypeInfo::Invoke. The last three may be null.
struct Invocation {
    void* instance;
    MEMBERID member;
    WORD flags;
    DISPPARAMS& arguments;
    VARIANT* result;
    EXCEPINFO* exception;
    UINT* badArgument;
};

// Throws std::bad_alloc.
HRESULT Invoke(const Library& library, TypeIndex type, const Invocation& call);

}  // namespace quorvel::typeinfo
