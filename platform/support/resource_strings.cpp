#include "platform/support/resource_strings.h"

#include <atomic>

namespace quorvel {

SWCharString SResString(SWCharView pattern, WCHAR insertion, std::initializer_list<SWCharView> arguments) {
    SWCharString text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool inserts = pattern[i] == insertion && i + 1 < pattern.size();
        const std::size_t index = inserts ? static_cast<std::size_t>(pattern[i + 1] - '1') : arguments.size();
        if (index < arguments.size()) {
            text += arguments.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

namespace SResManager {
namespace {

constinit std::atomic<int> users{0};

}  // namespace

void Initialize() noexcept { ++users; }
void Terminate() noexcept { --users; }

std::unique_ptr<SResCollection> GetCollection(SWCharView name, SWCharView directory, HINSTANCE instance) {
    if (users <= 0) return nullptr;
    return std::make_unique<SResCollection>(SResCollection{SWCharString(name), SWCharString(directory), instance});
}

}  // namespace SResManager
}  // namespace quorvel
