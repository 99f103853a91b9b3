// What every fuzzer does before its first input.
#include "host/servers.h"
#include "host/xml.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quorvel::Check(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    quorvel::host::RegisterServers();
    return 0;
}
