#include "platform/support/assertions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvel {

bool ShouldAssert(const char* file) noexcept {
    const char* wanted = std::getenv("QUORVEL_ASSERT");
    return wanted && *wanted && (std::strcmp(wanted, "*") == 0 || std::strstr(file, wanted));
}

void SAssert(const char* file, unsigned line, const char* condition) noexcept {
    std::fprintf(stderr, "%s:%u: assertion failed: %s\n", file, line, condition);
}

}  // namespace quorvel
