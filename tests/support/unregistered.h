#pragma once

#include "framework/text.h"

namespace quorvel::test {

// While one lives, creating the class by its identifier fails with REGDB_E_CLASSNOTREG, in this process only.
class Unregistered {
public:
    explicit Unregistered(const CLSID& clsid);
    ~Unregistered();
    Unregistered(const Unregistered&) = delete;
    Unregistered& operator=(const Unregistered&) = delete;

private:
#ifdef _WIN32
    DWORD registration_ = 0;
#else
    CLSID clsid_;
    Text server_;
#endif
};

}  // namespace quorvel::test
