#pragma once

#include <vector>

#include "framework/com_ptr.h"

namespace quorvel {

// Hands out the items as VT_DISPATCH variants.
ComPtr<IEnumVARIANT> MakeEnumerator(std::vector<ComPtr<IDispatch>> items);

}  // namespace quorvel
