#pragma once

#include "host/xml.h"

namespace quorvel::host {

inline constexpr HRESULT kMalformedXml = E_UNEXPECTED;
inline constexpr HRESULT kUnwritableCharacter = E_INVALIDARG;

// What the event driver refuses of its own.
inline constexpr std::string_view kObjectsNestTooDeep = "objects nest too deep";
inline constexpr std::string_view kObjectWouldHoldItself = "an object would hold itself";

// A refusal by a limit of the host's own, which the system's text for its status would not name.
struct Refusal : ComError {
    std::string_view reason;  // static text
};

// Throws a Refusal with E_UNEXPECTED.
[[noreturn]] void Refuse(std::string_view reason);

// "<what>: <the system's text> (0x<status>)".
[[noreturn]] void FailWith(HRESULT status, std::string_view what);

// The same, with the reason of the ComError or Refusal being handled.
[[noreturn]] void FailWithCurrent(std::string_view what);

// Lines and columns count from 1.
[[noreturn]] void FailMalformed(std::size_t line, std::size_t column, std::string_view reason);

// Runs the body, turning a bare failing status into an XmlError.
template <class Body>
auto Explained(std::string_view what, Body&& body) {
    try {
        return body();
    } catch (const ComError&) {
        FailWithCurrent(what);
    }
}

}  // namespace quorvel::host
