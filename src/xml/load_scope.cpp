#include "xml/load_scope.h"

#include <algorithm>

#include "framework/nesting.h"

namespace quorvel::xml {
namespace {

thread_local LoadScope* innermost = nullptr;

}  // namespace

LoadScope::LoadScope(IUnknown* identity, LONG id)
    : parent_(innermost),
      root_(parent_ ? parent_->root_ : *this),
      identity_(identity),
      id_(id),
      depth_(parent_ ? parent_->depth_ + 1 : 1) {
    if (depth_ > kMaxObjectDepth) Fail(E_UNEXPECTED);
    if (!parent_) heights_.emplace();
    innermost = this;
}

LoadScope::~LoadScope() { innermost = parent_; }

void LoadScope::Finish() {
    if (!parent_) return;
    parent_->height_ = std::max(parent_->height_, height_ + 1);
    if (height_ > 1) (*root_.heights_)[identity_] = height_;
}

bool LoadScope::IsInnermost(IUnknown* identity) { return innermost && innermost->identity_ == identity; }

void LoadScope::RefuseIdBeingLoaded(LONG id) {
    for (const LoadScope* scope = innermost; scope && id != 0; scope = scope->parent_) {
        if (scope->id_ == id) Fail(E_UNEXPECTED);
    }
}

void LoadScope::AdmitEarlierObject(IUnknown* identity) {
    for (const LoadScope* scope = innermost; scope; scope = scope->parent_) {
        if (scope->identity_ == identity) Fail(E_UNEXPECTED);
    }
    const int* const known = innermost->root_.heights_->Find(identity);
    const int height = known ? *known : 1;
    if (innermost->depth_ + height > kMaxObjectDepth) Fail(E_UNEXPECTED);
    innermost->height_ = std::max(innermost->height_, height + 1);
}

}  // namespace quorvel::xml
