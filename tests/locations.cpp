/*
 * Turns the build's path macros, which must be string literals, into constants.
 */
#include "tests/locations.h"

namespace quorvel::test {

const char kServerPath[] = QUORVEL_SERVER_PATH;
const char kSiblingsPath[] = QUORVEL_SIBLINGS_PATH;
const char kSourceDir[] = QUORVEL_SOURCE_DIR;

}  // namespace quorvel::test
