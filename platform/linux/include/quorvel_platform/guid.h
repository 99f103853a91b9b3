#pragma once

#include <quorvel_platform/types.h>

#include <type_traits>

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline bool operator==(REFGUID a, REFGUID b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

#define DEFINE_GUID(name, d1, d2, d3, ...) inline constexpr GUID name = {d1, d2, d3, {__VA_ARGS__}}

DEFINE_GUID(GUID_NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
#define IID_NULL GUID_NULL

namespace quorvel::platform {

// Specialised by __CRT_UUID_DECL for every interface and class.
template <class Type>
struct UuidOf;

}  // namespace quorvel::platform

// Generated headers use this inside extern "C".
#define __CRT_UUID_DECL(type, d1, d2, d3, ...)                      \
    extern "C++" {                                                  \
    template <>                                                     \
    struct quorvel::platform::UuidOf<::type> {                      \
        static constexpr GUID kValue = {d1, d2, d3, {__VA_ARGS__}}; \
    };                                                              \
    }

// Takes a type or an expression, or a pointer to either.
#define __uuidof(type) (::quorvel::platform::UuidOf<std::remove_cv_t<std::remove_pointer_t<__typeof__(type)>>>::kValue)

#define IID_PPV_ARGS(out) __uuidof(**(out)), reinterpret_cast<void**>(out)

#define interface struct
#define MIDL_INTERFACE(uuid) struct
#define DECLSPEC_UUID(uuid)

// Gives one of the platform's own interfaces both its IID_ constant and its __uuidof.
#define QUORVEL_PLATFORM_IID(type, ...)   \
    DEFINE_GUID(IID_##type, __VA_ARGS__); \
    __CRT_UUID_DECL(type, __VA_ARGS__)    \
    static_assert(true)
