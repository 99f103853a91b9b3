#pragma once

#include "framework/com_ptr.h"

namespace quorvel {

// A server's registered type library, in the version and locale that the IDL of both servers declares. Throws.
inline ComPtr<ITypeLib> LoadTypeLibrary(REFGUID libraryId) {
    constexpr WORD kMajorVersion = 1;
    constexpr WORD kMinorVersion = 0;
    constexpr LCID kLocale = 0x409;
    ComPtr<ITypeLib> library;
    Check(LoadRegTypeLib(libraryId, kMajorVersion, kMinorVersion, kLocale, library.put()));
    return library;
}

}  // namespace quorvel
