#pragma once

#include "quorvel_siblings.h"

namespace quorvel {

// Fills a new, empty data definition so that its field references point at its own fields and at those of `database`,
// never at the source's. Throws, with error information.
void CopyDataDefinition(IZOLDataDefinition& source, IZOLDataDefinition& target, IZOLDatabase* database);

}  // namespace quorvel
