#pragma once

#include "platform/support/wide_string.h"

// Decimal text, the same in every locale: a point for the fraction and no grouping. Blanks around it are allowed.
// Text that is not a number, or does not fit, gives false and leaves the result as it was.
namespace quorvel::NeutralString {

bool ToNumber(SWCharView text, LONG& result);
bool ToNumber(SWCharView text, double& result);

}  // namespace quorvel::NeutralString
