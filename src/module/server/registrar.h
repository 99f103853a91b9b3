// Runs the part of the registry-script language that our scripts use.
#pragma once

#include <span>

#include "framework/text.h"

namespace quorvel {

enum class Direction { kRegister, kUnregister };

// What "%name%" stands for in a script.
struct Replacement {
    TextView name;
    TextView value;
};

// Unregistering removes every key that is not marked NoRemove, and minds none being gone already. Throws.
void RunRegistryScript(TextView script, std::span<const Replacement> replacements, Direction direction);

}  // namespace quorvel
