#pragma once

#include <optional>
#include <string>

#include "framework/platform.h"

namespace quorvel::test {

struct TakenError {
    std::string description, source;

    // Only the extended error object has these.
    HRESULT status = S_OK;
    std::string file;
    LONG line = 0;
    bool hasInner = false;
};

// Takes the thread's error information away, if it has any.
std::optional<TakenError> TakeError();

}  // namespace quorvel::test
