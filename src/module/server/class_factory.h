#pragma once

#include "framework/platform.h"

namespace quorvel {

// The one factory of a class in this server's map, with no reference added; null for any other class.
IClassFactory* FindClassFactory(REFCLSID clsid) noexcept;

}  // namespace quorvel
