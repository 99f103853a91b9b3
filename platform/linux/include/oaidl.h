#pragma once

#include <quorvel_platform/automation.h>
#include <quorvel_platform/error_info.h>
#include <quorvel_platform/safe_array.h>
#include <quorvel_platform/type_info.h>
