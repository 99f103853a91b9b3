// All that a test of a class usually needs.
#pragma once

#include <gtest/gtest.h>

#include "quorvel.h"
#include "tests/support/assertions.h"
#include "tests/support/calls.h"
#include "tests/support/class_facts.h"
#include "tests/support/error_info.h"
#include "tests/support/objects.h"
#include "tests/support/roads.h"
#include "tests/support/spy.h"
#include "tests/support/unregistered.h"
