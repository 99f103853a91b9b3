#pragma once

// Between the platform and the start-up code that is linked into every server. Not for hosts.

#include <quorvel_platform/system.h>

using QuorvelServerEntry = BOOL (*)(HINSTANCE instance, DWORD reason);

// Called while the server that holds `entry` is being loaded, and while it is being unloaded.
QUORVEL_PLATFORM_API void QuorvelAnnounceServer(QuorvelServerEntry entry);
QUORVEL_PLATFORM_API void QuorvelWithdrawServer(QuorvelServerEntry entry);
