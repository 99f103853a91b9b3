// Making, copying and comparing objects. A failure ends the test.
#pragma once

#include "quorvel.h"
#include "quorvel_persistence.h"
#include "tests/support/calls.h"

namespace quorvel::test {

inline constexpr bool kDeep = true;
inline constexpr bool kShallow = false;

// New<IZOLBorder, Border>()
template <class I, class Coclass>
ComPtr<I> New(Where where = Where::current()) {
    ComPtr<I> created;
    Require(CreateInstance(__uuidof(Coclass), created), "CoCreateInstance", where);
    return created;
}

// The interface that has an object's base operations.
template <class I>
using BaseOperations = std::conditional_t < requires {
    &I::Equals;
}
, I, IZOLObject > ;

template <class I>
ComPtr<I> Clone(const ComPtr<I>& object, bool deep = kDeep, Where where = Where::current()) {
    return As<I>({Get({object, where}, &BaseOperations<I>::Clone, deep), where});
}

template <class I>
void CopyTo(const ComPtr<I>& source, const AnyObject& target, bool deep = kDeep) {
    Put({source, target.where()}, &BaseOperations<I>::CopyTo, target, deep);
}

// What the first says of the second.
template <class I>
bool AreEqual(const ComPtr<I>& a, const AnyObject& b) {
    return Get({a, b.where()}, &BaseOperations<I>::Equals, b) != VARIANT_FALSE;
}

inline bool IsSame(const AnyObject& a, const AnyObject& b) { return a.identity() == b.identity(); }

// "VelloraReports.Border"
inline std::string ClassNameOf(const AnyObject& object) { return ToUtf8(Get(object, &ISPersistXml::GetProgID).view()); }

}  // namespace quorvel::test
