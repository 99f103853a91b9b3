// Failures that reach the caller with error information: description, source, file, line and inner error.
#pragma once

#include <source_location>

#include "framework/com_error.h"
#include "framework/text.h"

namespace quorvel {

// Throws for a failing status, described as "<system text> - <name>".
void ThrowIfFailed(HRESULT status, TextView name, std::source_location where = std::source_location::current());

// Throws for a failing status, chaining the error information that the failed call left.
void CheckHResult(HRESULT status, std::source_location where = std::source_location::current());

// Sets the thread's error information to the system's text for the status, and returns the status.
HRESULT ReportSystemError(HRESULT status, std::source_location where = std::source_location::current()) noexcept;

}  // namespace quorvel
