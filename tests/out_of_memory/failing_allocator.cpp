/*
 * Sends operator new and pugixml through Allocate, which asks the living allocator whether to
 * grant the request and otherwise uses malloc directly.
 */
#include "tests/out_of_memory/failing_allocator.h"

#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace quorvel::test {
namespace {

// One pointer for the process, without a lock, so allocators must not overlap or nest.
FailingAllocator* living = nullptr;

}  // namespace

FailingAllocator::FailingAllocator(std::size_t granted, Shortage shortage) : granted_(granted), shortage_(shortage) {
    // This stays installed after the destructor, which clears only the pointer. Blocks come from
    // malloc in either state, so std::free fits them whenever they are released.
    pugi::set_memory_management_functions(Allocate, std::free);
    living = this;
}

FailingAllocator::~FailingAllocator() { living = nullptr; }

void* FailingAllocator::Allocate(std::size_t size) noexcept {
    return !living || living->Grants() ? std::malloc(size) : nullptr;
}

bool FailingAllocator::Grants() {
    // Indexes start at zero. With 2 granted, 0 and 1 pass and 2 is refused; a lasting shortage
    // refuses 3 as well, a passing one grants it.
    const std::size_t index = asked_++;
    return shortage_ == Shortage::kLasting ? index < granted_ : index != granted_;
}

}  // namespace quorvel::test

using quorvel::test::FailingAllocator;

// Every form, since a sanitizer supplies those that are left out.
void* operator new(std::size_t size) {
    void* const block = FailingAllocator::Allocate(size);
    return block ? block : throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return FailingAllocator::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return FailingAllocator::Allocate(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
