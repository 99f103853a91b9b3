#include "system/string_blocks.h"

#include <sanitizer/asan_interface.h>

#include <cstdlib>
#include <new>
#include <span>
#include <utility>

namespace quorvel::platform {
namespace {

// Small sizes are rounded up to a multiple of the step, whether blocks are kept or not, so that a block that one thread
// kept can serve any string of its class.
constexpr std::size_t kStep = 16;
constexpr std::size_t kClasses = 16;
constexpr std::size_t kKeptPerClass = 8;

std::size_t ClassOf(std::size_t size) { return (size - 1) / kStep; }
std::size_t SizeOfClass(std::size_t sizeClass) { return (sizeClass + 1) * kStep; }

// A kept block is poisoned, so that the address sanitizer still sees a string used after it was freed.
struct Shelves {
    void* blocks[kClasses][kKeptPerClass];
    unsigned char counts[kClasses] = {};

    ~Shelves() {
        for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
            for (void* block : std::span(blocks[sizeClass], counts[sizeClass])) {
                ASAN_UNPOISON_MEMORY_REGION(block, SizeOfClass(sizeClass));
                ::operator delete(block);
            }
        }
    }
};

// Plain thread-local variables, which cost nothing to reach. The shelves go when the thread ends; strings freed after
// that, by later destructors, go straight back to the allocator.
thread_local constinit Shelves* shelves = nullptr;
thread_local constinit bool hasAsked = false;

struct FreeAtThreadExit {
    ~FreeAtThreadExit() { delete std::exchange(shelves, nullptr); }
};

[[gnu::noinline]] Shelves* FirstShelves() {
    hasAsked = true;
    static const bool caching = !std::getenv("OANOCACHE");
    if (!caching) return nullptr;
    thread_local FreeAtThreadExit freeAtThreadExit;
    shelves = new (std::nothrow) Shelves;
    return shelves;
}

// Null when the thread keeps no blocks.
Shelves* ShelvesOfThread() { return shelves || hasAsked ? shelves : FirstShelves(); }

}  // namespace

void* NewStringBlock(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size, std::nothrow);
    Shelves* const kept = ShelvesOfThread();
    if (!kept || kept->counts[sizeClass] == 0) return ::operator new(SizeOfClass(sizeClass), std::nothrow);
    void* const block = kept->blocks[sizeClass][--kept->counts[sizeClass]];
    ASAN_UNPOISON_MEMORY_REGION(block, SizeOfClass(sizeClass));
    return block;
}

void DeleteStringBlock(void* block, std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    Shelves* const kept = sizeClass < kClasses ? ShelvesOfThread() : nullptr;
    if (!kept || kept->counts[sizeClass] == kKeptPerClass) return ::operator delete(block);
    ASAN_POISON_MEMORY_REGION(block, SizeOfClass(sizeClass));
    kept->blocks[sizeClass][kept->counts[sizeClass]++] = block;
}

}  // namespace quorvel::platform
