#pragma once

#include <windows.h>

namespace quorvel::platform {

// 0 for a type that neither a reference nor an array can hold.
size_t ValueSize(VARTYPE type);

bool IsValidVariantType(VARTYPE type);

// The value that a variant holds or refers to. `view` owns nothing and must not be cleared.
HRESULT ViewValue(const VARIANT& source, VARIANT& view);

// Clears the target and hands it an owned value, which is cleared instead if that fails.
HRESULT MoveInto(VARIANT& target, VARIANT& value);

}  // namespace quorvel::platform
