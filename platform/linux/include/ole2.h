#pragma once

#include <oaidl.h>
#include <quorvel_platform/activation.h>
