/*
 * Tells whether two interface pointers belong to one COM object.
 */
#include "framework/children.h"

namespace quorvel {

bool IsSameObject(IUnknown* a, IUnknown* b) noexcept {
    if (a == b) return true;
    if (!a || !b) return false;
    // Only IUnknown has a stable pointer per object, so both sides are queried for it.
    const ComPtr<IUnknown> identity = TryQuery<IUnknown>(a);
    return identity && identity.get() == TryQuery<IUnknown>(b).get();
}

}  // namespace quorvel
