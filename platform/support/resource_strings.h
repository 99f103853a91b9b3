#pragma once

#include <initializer_list>
#include <memory>

#include "platform/support/wide_string.h"

namespace quorvel {

// The pattern with its insertions ("%1" to "%9", given '%') filled in. An argument is never itself taken as a pattern.
SWCharString SResString(SWCharView pattern, WCHAR insertion, std::initializer_list<SWCharView> arguments);

// Where a module's translated texts are to be found. None are shipped: every text is built in.
struct SResCollection {
    SWCharString name;
    SWCharString directory;
    HINSTANCE instance;
};

namespace SResManager {

void Initialize() noexcept;
void Terminate() noexcept;

// Null unless the manager is running.
std::unique_ptr<SResCollection> GetCollection(SWCharView name, SWCharView directory, HINSTANCE instance);

}  // namespace SResManager
}  // namespace quorvel
