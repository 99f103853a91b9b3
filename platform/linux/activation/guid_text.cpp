/*
 * Converts between GUIDs and their braced text and finds the class ID registered for a ProgID.
 * Both directions pass through one 128-bit number and follow the same pattern for braces and
 * hyphens. The text found in the registry goes through the same Parse as text from a caller.
 */
#include <windows.h>

#include "system/registry.h"
#include "system/text.h"

using namespace quorvel::platform;

namespace {

constexpr std::u16string_view kPattern = u"{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";

// A GUID as one number, whose hexadecimal digits are those of its text.
using GuidBits = __uint128_t;

GuidBits ToBits(REFGUID guid) {
    // These three fields make 64 bits, which the eight bytes of Data4 then push into the upper
    // half.
    GuidBits bits = ULONGLONG{guid.Data1} << 32 | ULONG{guid.Data2} << 16 | guid.Data3;
    for (const BYTE byte : guid.Data4) bits = bits << 8 | byte;
    return bits;
}

GUID FromBits(GuidBits bits) {
    GUID guid = {static_cast<DWORD>(bits >> 96), static_cast<WORD>(bits >> 80), static_cast<WORD>(bits >> 64), {}};
    for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<BYTE>(bits >> (56 - 8 * i));
    return guid;
}

// The length is checked first, so the loop can index both texts alike. `out` is written only on
// success.
HRESULT Parse(std::u16string_view text, GUID& out) {
    if (text.size() != kPattern.size()) return CO_E_CLASSSTRING;
    GuidBits bits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (kPattern[i] == u'x') {
            const unsigned digit = HexDigitValue(text[i]);
            if (digit > 15) return CO_E_CLASSSTRING;
            bits = bits << 4 | digit;
        } else if (text[i] != kPattern[i]) {
            return CO_E_CLASSSTRING;
        }
    }
    out = FromBits(bits);
    return S_OK;
}

}  // namespace

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int capacity) {
    constexpr int kSize = kPattern.size() + 1;
    if (!buffer || capacity < kSize) return 0;
    const GuidBits bits = ToBits(guid);
    int shift = 128;
    // The shift is lowered before use: the first digit takes bits 124 to 127, and the last of the
    // 32 uses a shift of 0.
    for (const char16_t c : kPattern) *buffer++ = c == u'x' ? u"0123456789ABCDEF"[bits >> (shift -= 4) & 15] : c;
    *buffer = 0;
    return kSize;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* out) try {
    if (!progId || !out) return E_INVALIDARG;
    *out = GUID_NULL;
    // An empty text fails on its length, so the answer is then CO_E_CLASSSTRING and `out` stays
    // GUID_NULL.
    return Parse(ReadDefaultText({progId, u"CLSID"}), *out);
} catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* out) {
    if (!out) return E_INVALIDARG;
    *out = GUID_NULL;
    // A null text is no error and gives the null GUID.
    if (!text) return S_OK;
    return *text == u'{' ? Parse(text, *out) : CLSIDFromProgID(text, out);
}
