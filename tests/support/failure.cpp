/*
 * Turns failing HRESULTs into exceptions whose message opens with the caller's file and line.
 * Require checks a status and passes failures to Abandon, which throws.
 */
#include "tests/support/failure.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace quorvel::test {

std::string StatusText(HRESULT status) {
    static constexpr std::pair<HRESULT, const char*> kNames[] = {
        {S_OK, "S_OK"},
        {S_FALSE, "S_FALSE"},
        {E_FAIL, "E_FAIL"},
        {E_INVALIDARG, "E_INVALIDARG"},
        {E_NOINTERFACE, "E_NOINTERFACE"},
        {E_NOTIMPL, "E_NOTIMPL"},
        {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
        {E_POINTER, "E_POINTER"},
        {E_UNEXPECTED, "E_UNEXPECTED"},
        {CO_E_CLASSSTRING, "CO_E_CLASSSTRING"},
        {DISP_E_BADINDEX, "DISP_E_BADINDEX"},
        {DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH"},
        {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
    };
    char digits[16];
    // The cast keeps the bits of a negative HRESULT: E_FAIL prints as 0x80004005, ten characters
    // that fit the buffer with their terminator.
    std::snprintf(digits, sizeof digits, "0x%08X", static_cast<unsigned>(status));
    for (const auto& [value, name] : kNames) {
        if (value == status) return std::string(digits) + " (" + name + ")";
    }
    return digits;
}

void Abandon(const std::string& why, Where where) {
    throw std::runtime_error(std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": " + why);
}

// FAILED looks only at the sign bit, so S_FALSE passes just as S_OK does.
void Require(HRESULT status, const std::string& what, Where where) {
    if (FAILED(status)) Abandon(what + " failed with " + StatusText(status), where);
}

}  // namespace quorvel::test
