#pragma once

#include <ole2.h>
#include <quorvel_platform/fonts.h>
