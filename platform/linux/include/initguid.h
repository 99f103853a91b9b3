#pragma once

// On Windows this header turns DEFINE_GUID from a declaration into a definition. Here it always is one.
#include <quorvel_platform/guid.h>
