#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvel::platform {

// Rises with every change to the registry, so a cache can tell that it is still right. Never 0.
std::uint64_t RegistryGeneration();

// The unnamed text value of the key that the names lead to from the root; empty when there is none.
std::u16string ReadDefaultText(std::initializer_list<std::u16string_view> names);

}  // namespace quorvel::platform
