/*
 * Reads a repository file whole, with the path taken relative to kSourceDir. Binary mode keeps
 * line endings as stored; an unreadable file throws.
 */
#include "tests/support/files.h"

#include <fstream>
#include <sstream>

#include "tests/locations.h"
#include "tests/support/failure.h"

namespace quorvel::test {

std::string ReadSourceFile(const std::string& path) {
    std::ifstream file(std::string(kSourceDir) + '/' + path, std::ios::binary);
    if (!file) Abandon("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace quorvel::test
