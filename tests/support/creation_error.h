#pragma once

#include "tests/support/assertions.h"
#include "tests/support/calls.h"
#include "tests/support/error_info.h"
#include "tests/support/unregistered.h"

namespace quorvel::test {

// Expects a getter to fail while its child's class cannot be created. Gives the name at the end of the error
// information, or "" when there is none.
template <class Coclass, class I, class Made>
std::string NameInCreationError(const AnyObject& owner, HRESULT (STDMETHODCALLTYPE I::*getter)(Made**)) {
    const Unregistered missing(__uuidof(Coclass));
    TakeError();
    ComPtr<Made> child;
    EXPECT_STATUS(Try(owner, getter, child.put()), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(child);
    const auto error = TakeError();
    return error ? error->description.substr(error->description.rfind(" - ") + 3) : "";
}

}  // namespace quorvel::test
