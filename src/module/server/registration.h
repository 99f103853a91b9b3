#pragma once

#include "module/server/registrar.h"

namespace quorvel {

// Writes or removes the entries of every class, then those of the type library. The first failure is thrown.
void UpdateServerRegistry(Direction direction);

}  // namespace quorvel
