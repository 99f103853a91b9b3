// The component system, under its own header names on both targets.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <olectl.h>
