/*
 * Turns failing statuses into XmlError exceptions with a readable message. Code below throws a
 * bare ComError or a Refusal, and FailWithCurrent, called while that is being handled, picks the
 * refusal's own reason or else the system's text for the status.
 */
#include "host/errors.h"

#include <cstdio>
#include <iterator>

#include "framework/utf8.h"

namespace quorvel::host {
namespace {

// "<what>: <reason> (0x<status>)".
[[noreturn]] void FailWith(HRESULT status, std::string_view what, std::string_view reason) {
    // The longest code, such as " (0x8000FFFF)", takes 13 characters and the closing null.
    char code[16];
    std::snprintf(code, sizeof code, " (0x%08X)", static_cast<unsigned>(status));
    throw XmlError(status, std::string(what) + ": " + std::string(reason) + code);
}

}  // namespace

void Refuse(std::string_view reason) { throw Refusal{{E_UNEXPECTED}, reason}; }

void FailWith(HRESULT status, std::string_view what) {
    OLECHAR buffer[256];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, status, 0,
                                        buffer, std::size(buffer), nullptr);
    const std::string text = length ? ToUtf8({buffer, length}) : "Failure";
    // System texts end in a period or a line break, which would stand in the middle of the
    // message.
    FailWith(status, what, text.substr(0, text.find_first_of(".\r\n")));
}

void FailWithCurrent(std::string_view what) {
    // Rethrows to sort by type, so this may be called only from within a handler. Refusal comes
    // first because it is a ComError too. Any other exception passes through.
    try {
        throw;
    } catch (const Refusal& refusal) {
        FailWith(refusal.status, what, refusal.reason);
    } catch (const ComError& error) {
        FailWith(error.status, what);
    }
}

void FailMalformed(std::size_t line, std::size_t column, std::string_view reason) {
    // Only the first line of the reason is kept, so that the message stays on one line.
    throw XmlError(kMalformedXml, "Malformed XML at line " + std::to_string(line) + ", column " +
                                      std::to_string(column) + ": " +
                                      std::string(reason.substr(0, reason.find_first_of("\r\n"))));
}

}  // namespace quorvel::host
