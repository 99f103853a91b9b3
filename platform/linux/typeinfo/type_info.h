#pragma once

#include <memory>

#include "typeinfo/descriptions.h"

namespace quorvel::typeinfo {

// Holding one keeps the tables in memory.
using LibraryPtr = std::shared_ptr<const Library>;

HRESULT CreateTypeInfo(LibraryPtr library, TypeReference reference, ITypeInfo** out) noexcept;

// The dispatch properties of the standard font. Names and descriptions only: nothing can be invoked through it.
HRESULT CreateFontTypeInfo(ITypeInfo** out) noexcept;

}  // namespace quorvel::typeinfo
