// The helpers end a test by throwing, so that a value they return can be used without a check.
#pragma once

#include <source_location>
#include <string>

#include "framework/platform.h"

namespace quorvel::test {

using Where = std::source_location;

// "0x80004003 (E_POINTER)"
std::string StatusText(HRESULT status);

[[noreturn]] void Abandon(const std::string& why, Where where = Where::current());
void Require(HRESULT status, const std::string& what, Where where = Where::current());

}  // namespace quorvel::test
