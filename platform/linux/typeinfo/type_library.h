#pragma once

#include "typeinfo/type_info.h"

namespace quorvel::typeinfo {

inline constexpr SYSKIND kSystem = SYS_WIN64;

// Loads a server for the sake of its tables; null when it cannot be loaded or has none. Throws std::bad_alloc.
LibraryPtr LoadTables(const OLECHAR* file);

// Every type library here comes from LoadTypeLibEx.
const Library& TablesOf(ITypeLib& library);

}  // namespace quorvel::typeinfo
