#include <gtest/gtest.h>

#include <cstdio>

#include "tests/servers.h"

namespace {

bool RegisterServers() {
#ifdef _WIN32
    // The registry outlives the process, and regsvr32 has filled it.
    return true;
#else
    return SUCCEEDED(quorvel::test::SiblingServer().registerServer()) &&
           SUCCEEDED(quorvel::test::LibraryServer().registerServer());
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // First, because the lists of some parameterised tests are read from the servers.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) || !RegisterServers()) {
        std::fputs("The servers could not be registered.\n", stderr);
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SetErrorInfo(0, nullptr);
    CoUninitialize();
    return result;
}
