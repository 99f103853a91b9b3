#pragma once

#include <string>

namespace quorvel::test {

// The bytes of a file in the repository: "examples/sales_report.xml".
std::string ReadSourceFile(const std::string& path);

}  // namespace quorvel::test
