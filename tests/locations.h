// Where this build put things. Under Wine these are still Unix paths, which it accepts.
#pragma once

namespace quorvel::test {

extern const char kServerPath[];
extern const char kSiblingsPath[];
extern const char kSourceDir[];

}  // namespace quorvel::test
