// Replaces the allocator of the whole process: operator new, which the servers and the platform layer use for objects,
// strings and task memory, and the allocator of pugixml.
#pragma once

#include <cstddef>

namespace quorvel::test {

enum class Shortage {
    kPassing,  // shows a failure that is swallowed
    kLasting,  // shows an error path that needs memory itself
};

// While one lives, the given number of allocations succeed and the next one fails. For one thread only.
class FailingAllocator {
public:
    FailingAllocator(std::size_t granted, Shortage shortage);
    ~FailingAllocator();
    FailingAllocator(const FailingAllocator&) = delete;

    bool HasRefused() const { return asked_ > granted_; }

    // Null when the living allocator refuses.
    static void* Allocate(std::size_t size) noexcept;

private:
    bool Grants();

    std::size_t granted_;
    Shortage shortage_;
    std::size_t asked_ = 0;
};

}  // namespace quorvel::test
