// Cloning and comparing an object that another one holds. It may be foreign, so only its interfaces are used.
#pragma once

#include "framework/com_ptr.h"
#include "framework/nesting.h"
#include "framework/signature.h"
#include "quorvel_siblings.h"

namespace quorvel {

constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// COM identity; two nulls are the same.
bool IsSameObject(IUnknown* a, IUnknown* b) noexcept;

// The first object's Equals decides, and its failure is thrown.
template <class I>
bool ObjectsEqual(I* a, I* b) {
    if (!a || !b) return a == b;
    if (IsSameObject(a, b)) return true;
    const NestedStep step;
    VARIANT_BOOL equal = VARIANT_FALSE;
    Check(a->Equals(b, &equal));
    return equal != VARIANT_FALSE;
}

// What a copy puts into its target: a clone when it is deep, else the child itself. The child is held while it clones
// itself, since a host's child may meanwhile release whatever else holds it. Declared inline: a deep copy calls it for
// every child, and a call would cost as much as its body.
template <class I>
inline ComPtr<I> ChildForCopy(I* child, bool deep) {
    ComPtr<I> held = child;
    if (!held || !deep) return held;
    const NestedStep step;
    ComPtr<BaseInterfaceOf<I>> clone;
    Check(held->Clone(VARIANT_TRUE, clone.put()));
    if constexpr (std::is_same_v<I, BaseInterfaceOf<I>>) {
        return clone;
    } else {
        return Query<I>(clone);
    }
}

}  // namespace quorvel
