#pragma once

#include <windows.h>

namespace quorvel::platform {

// Records why a function failed and gives its failure result, which is zero or null.
template <class Result>
Result Fail(DWORD error) {
    SetLastError(error);
    return Result{};
}

}  // namespace quorvel::platform
