// How deep objects nest. The outermost object of a document, a save, a copy or a compare is at depth 1.
#pragma once

#include "framework/com_error.h"

namespace quorvel {

// What a document may hold, on either reading road.
inline constexpr int kMaxObjectDepth = 128;

// How many levels of children an object can come to have below it without a put: those that it makes with itself, and
// those that getters make on first use, down to a formula that a collection's Formula makes. A test walks every class.
inline constexpr int kLazyChildLevels = 5;

// What saves, copies and compares go through, so that whatever loads still does after its getters have made children.
inline constexpr int kMaxNestingDepth = kMaxObjectDepth + kLazyChildLevels;

// Lives while this thread saves, copies or compares a child. Objects nested deeper than kMaxNestingDepth, as those in a
// circle are, throw E_UNEXPECTED before they can exhaust the stack.
class NestedStep {
public:
    NestedStep() {
        if (depth_ == kMaxNestingDepth) Fail(E_UNEXPECTED);
        ++depth_;
    }
    NestedStep(const NestedStep&) = delete;
    ~NestedStep() { --depth_; }

private:
    static inline thread_local int depth_ = 1;
};

}  // namespace quorvel
