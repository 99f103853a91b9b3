/*
 * Allocates, compares and copies automation strings, turning a failed allocation into an exception
 * or, in CopyStringToBSTR, an HRESULT.
 */
#include "framework/bstr.h"

#include "framework/com_error.h"

namespace quorvel {
namespace {

// The length prefix counts bytes in 32 bits.
constexpr std::size_t kMaxLength = 0x3FFFFFF0;

}  // namespace

Bstr::Bstr(TextView text) {
    // The size is tested before the cast, which would cut a length of 0x100000001 down to 1. Text
    // that is too long leaves text_ null and fails like a lack of memory.
    if (text.size() <= kMaxLength) text_ = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!text_) Fail(E_OUTOFMEMORY);
}

Bstr Bstr::OfLength(std::size_t length) {
    Bstr text;
    if (length <= kMaxLength) text.text_ = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (!text) Fail(E_OUTOFMEMORY);
    return text;
}

bool CompareBSTR(BSTR a, BSTR b, CompareOption option) {
    return option == CompareOption::kCaseSensitive ? ViewOf(a) == ViewOf(b) : EqualIgnoringCase(ViewOf(a), ViewOf(b));
}

bool StrictEqualBSTR(BSTR a, BSTR b) { return !a == !b && CompareBSTR(a, b); }

HRESULT CopyStringToBSTR(const OLECHAR* text, BSTR* out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Empty text succeeds with null, so null alone does not mean failure.
    if (!text || !*text) return S_OK;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace quorvel
