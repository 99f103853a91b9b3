// Inside an operation a failure is an exception; Guard turns it back into a status at the interface.
#pragma once

#include <type_traits>

#include "framework/platform.h"

namespace quorvel {

// A failing status on its way to the operation's guard. The thread's error information stays as it is.
struct ComError {
    HRESULT status;
};

[[noreturn]] void Fail(HRESULT status);

inline HRESULT Check(HRESULT status) {
    if (FAILED(status)) Fail(status);
    return status;
}

// The status of the exception being handled; error information that it carries goes to the thread.
HRESULT ComErrorToHResult() noexcept;

// Runs the body of an interface operation. A body that returns nothing gives S_OK.
template <class Body>
HRESULT Guard(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return ComErrorToHResult();
    }
}

}  // namespace quorvel
