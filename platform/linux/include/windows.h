#pragma once

// As on Windows, this one header brings in the whole platform.
#include <ole2.h>
#include <quorvel_platform/fonts.h>
#include <quorvel_platform/registry.h>
#include <quorvel_platform/system.h>
