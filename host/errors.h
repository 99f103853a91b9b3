#pragma once

#include "host/xml.h"

namespace quorvel::host {

inline constexpr HRESULT kMalformedXml = E_UNEXPECTED;
inline constexpr HRESULT kUnwritableCharacter = E_INVALIDARG;

// "<what>: <the system's text> (0x<status>)".
[[noreturn]] void FailWith(HRESULT status, std::string_view what);

// Lines and columns count from 1.
[[noreturn]] void FailMalformed(std::size_t line, std::size_t column, std::string_view reason);

// Runs the body, turning a bare failing status into an XmlError.
template <class Body>
auto Explained(std::string_view what, Body&& body) {
    try {
        return body();
    } catch (const ComError& error) {
        FailWith(error.status, what);
    }
}

}  // namespace quorvel::host
