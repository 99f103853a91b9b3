#pragma once

#include "framework/com_error.h"
#include "framework/com_ptr.h"

namespace quorvel {

// A failure with error information for the caller. With none, the guard clears the thread's.
struct DescribedError : ComError {
    ComPtr<IErrorInfo> info;
};

}  // namespace quorvel
