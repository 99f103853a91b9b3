#pragma once

#include "host/factory.h"

namespace quorvel::host {

// A deep copy of all that an object writes, made as a load would make it. CloneContent would go through the puts,
// which refuse or adjust some values that a document can hold.
ComPtr<IUnknown> CopyContent(IUnknown* source, ObjectFactory& factory);

}  // namespace quorvel::host
