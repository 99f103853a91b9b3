// What the module and the object base need to know about a class.
#pragma once

#include "framework/text.h"

namespace quorvel {

struct ClassInfo {
    const CLSID* clsid;
    Name name;    // "Border"
    Name progId;  // "VelloraReports.Border", registered or not

    // Makes an object, aggregated when there is an outer unknown.
    HRESULT (*create)(IUnknown* outer, REFIID iid, void** out) noexcept;
};

// Defined beside each class, for its type-library class.
template <class Coclass>
const ClassInfo& ClassOf();

}  // namespace quorvel
