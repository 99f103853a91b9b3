// Everything comes from operator new, so that a program which replaces it sees, and can fail, every allocation (for
// strings, with OANOCACHE set).

#include <windows.h>

#include <limits>
#include <new>
#include <string>

#include "system/string_blocks.h"

namespace {

// The byte count fills the second half of the header, which keeps the text aligned as on 64-bit Windows.
constexpr size_t kStringHeader = 8;
constexpr size_t kLongestString = (std::numeric_limits<UINT>::max() - kStringHeader) / sizeof(OLECHAR) - 1;

// The header, the text and its closing zero.
size_t BlockSize(size_t bytes) { return kStringHeader + bytes + sizeof(OLECHAR); }

BSTR AllocateString(const OLECHAR* text, size_t length) {
    if (length > kLongestString) return nullptr;
    const auto bytes = static_cast<UINT>(length * sizeof(OLECHAR));
    auto* block = static_cast<char*>(quorvel::platform::NewStringBlock(BlockSize(bytes)));
    if (!block) return nullptr;
    std::memcpy(block + kStringHeader - sizeof bytes, &bytes, sizeof bytes);
    auto* result = reinterpret_cast<BSTR>(block + kStringHeader);
    if (text) std::memcpy(result, text, bytes);  // else the caller fills it, as on Windows
    result[length] = 0;
    return result;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
    return text ? AllocateString(text, std::char_traits<OLECHAR>::length(text)) : nullptr;
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) { return AllocateString(text, length); }

void SysFreeString(BSTR text) {
    if (!text) return;
    quorvel::platform::DeleteStringBlock(reinterpret_cast<char*>(text) - kStringHeader,
                                         BlockSize(SysStringByteLen(text)));
}

void* CoTaskMemAlloc(SIZE_T size) { return ::operator new(size, std::nothrow); }

void CoTaskMemFree(void* memory) { ::operator delete(memory); }

HLOCAL LocalFree(HLOCAL memory) {
    CoTaskMemFree(memory);
    return nullptr;
}
