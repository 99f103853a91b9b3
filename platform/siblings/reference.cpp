#include "reference.h"

#include <vector>

#include "framework/nesting.h"

namespace quorvel {
namespace {

// From one outermost reference. Fields that each refer twice to the next double the walk at every level.
constexpr int kMaxSteps = 10'000;

thread_local int depth = 0;
thread_local int steps = 0;

// What the outermost release on this thread has still to release.
thread_local std::vector<ComPtr<IUnknown>>* postponed = nullptr;

}  // namespace

ReferenceStep::ReferenceStep() {
    if (depth == 0) steps = 0;
    if (depth == kMaxObjectDepth || ++steps > kMaxSteps) Fail(E_UNEXPECTED);
    ++depth;
}

ReferenceStep::~ReferenceStep() { --depth; }

void ReleaseWithoutRecursion(ComPtr<IUnknown> object) noexcept {
    if (!object) return;
    if (postponed) {
        // Without the memory to postpone it, the object is released here.
        Guard([&] { postponed->push_back(std::move(object)); });
        return;
    }
    std::vector<ComPtr<IUnknown>> rest;
    postponed = &rest;
    object = nullptr;
    while (!rest.empty()) {
        object = std::move(rest.back());
        rest.pop_back();
        object = nullptr;
    }
    postponed = nullptr;
}

}  // namespace quorvel
