#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quorvel {

using SWCharString = std::basic_string<WCHAR>;
using SWCharView = std::basic_string_view<WCHAR>;

}  // namespace quorvel
