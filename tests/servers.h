// The two servers under test, reached as a host's loader reaches them.
#pragma once

#include "framework/platform.h"

namespace quorvel::test {

struct Server {
    HMODULE module;
    decltype(&DllGetClassObject) getClassObject;
    decltype(&DllCanUnloadNow) canUnloadNow;
    decltype(&DllRegisterServer) registerServer;
    decltype(&DllUnregisterServer) unregisterServer;
};

const Server& LibraryServer();
const Server& SiblingServer();

}  // namespace quorvel::test
