#pragma once

#include <cstddef>
#include <new>

namespace quorvel::platform {

// The process's one object of a type. It is never destroyed, because servers and hosts call the platform from their own
// static destructors.
template <class Type>
Type& Immortal() {
    alignas(Type) static std::byte storage[sizeof(Type)];
    static Type* const object = new (storage) Type;
    return *object;
}

}  // namespace quorvel::platform
