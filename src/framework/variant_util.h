// Reading and comparing variants of any type.
#pragma once

#include "framework/platform.h"

namespace quorvel {

bool IsNumericVarType(VARTYPE type);
bool IsObjectVarType(VARTYPE type);

namespace VariantUtil {

// The value without indirection. It owns nothing and must not be cleared.
VARIANT Dereference(const VARIANT& value);

}  // namespace VariantUtil

// A type that has no number leaves the result as it was. A fraction is cut off; what then does not fit
// a LONG is DISP_E_OVERFLOW.
HRESULT VariantToLong(const VARIANT& value, LONG& result);
HRESULT VariantToDouble(const VARIANT& value, double& result);

bool VariantsEqual(const VARIANT& a, const VARIANT& b);

}  // namespace quorvel
