#pragma once

#include "framework/com_error.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {

// Lives while this thread is inside a child. A tree deeper than a document may be, as one that holds itself is, throws
// E_UNEXPECTED before it can exhaust the stack.
class NestedStep {
public:
    NestedStep() {
        if (depth_ == kMaxObjectDepth) Fail(E_UNEXPECTED);
        ++depth_;
    }
    NestedStep(const NestedStep&) = delete;
    ~NestedStep() { --depth_; }

private:
    static inline thread_local int depth_ = 1;
};

}  // namespace quorvel::xml
