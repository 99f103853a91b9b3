#pragma once

#include "tests/support/assertions.h"
#include "tests/support/calls.h"
#include "tests/support/error_info.h"
#include "tests/support/unregistered.h"

namespace quorvel::test {

// Expects a getter, called by `get`, to fail while its child's class cannot be created. Gives the name at the end of
// the error information, or "" when there is none.
template <class Get>
std::string NameInCreationError(REFCLSID child, Get get) {
    const Unregistered missing(child);
    TakeError();
    EXPECT_STATUS(get(), REGDB_E_CLASSNOTREG);
    const auto error = TakeError();
    if (!error) return "";
    const std::size_t dash = error->description.rfind(" - ");
    return dash == std::string::npos ? "no name in: " + error->description : error->description.substr(dash + 3);
}

template <class Coclass, class I, class Made>
std::string NameInCreationError(const AnyObject& owner, HRESULT (STDMETHODCALLTYPE I::*getter)(Made**)) {
    ComPtr<Made> child;
    const std::string name = NameInCreationError(__uuidof(Coclass), [&] { return Try(owner, getter, child.put()); });
    EXPECT_FALSE(child);
    return name;
}

// With a null out-parameter, for a getter that makes its child before it looks at that.
template <class Coclass, class Getter>
std::string NameInEarlyCreationError(const AnyObject& owner, Getter getter) {
    return NameInCreationError(__uuidof(Coclass), [&] { return Try(owner, getter, nullptr); });
}

}  // namespace quorvel::test
