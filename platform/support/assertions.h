// Reports of cases that should not happen. A report never stops the caller.
#pragma once

#include <source_location>

namespace quorvel {

// Whether the environment variable QUORVEL_ASSERT asks for this file's reports: it is "*" or a part of the file's path.
bool ShouldAssert(const char* file) noexcept;

// Writes a report to the standard error stream.
void SAssert(const char* file, unsigned line, const char* condition) noexcept;

inline void AssertUnreachable(std::source_location where = std::source_location::current()) noexcept {
    if (ShouldAssert(where.file_name())) SAssert(where.file_name(), where.line(), "false");
}

}  // namespace quorvel
