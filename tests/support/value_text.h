#pragma once

#include <string>

#include "framework/variant.h"

namespace quorvel::test {

// Type and value, such as: long 5, double 2.5, bool -1, string "a", date 36526.5, empty. A null string reads as "".
std::string ValueText(const VARIANT& value);

}  // namespace quorvel::test
