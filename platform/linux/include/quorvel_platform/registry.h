#pragma once

// The classes branch of the registry. It lives in memory, so each process registers the servers that it uses.

#include <quorvel_platform/status.h>

using HKEY = struct HKEY__*;
using LSTATUS = LONG;
using REGSAM = DWORD;
struct SECURITY_ATTRIBUTES;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(ULONG_PTR{0x80000000}))

// Accepted, but every handle has every right.
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
inline constexpr DWORD REG_SZ = 1;

QUORVEL_PLATFORM_API LSTATUS RegCreateKeyExW(HKEY parent, LPCWSTR path, DWORD reserved, LPWSTR keyClass, DWORD options,
                                             REGSAM access, SECURITY_ATTRIBUTES* security, HKEY* out,
                                             DWORD* disposition);
QUORVEL_PLATFORM_API LSTATUS RegOpenKeyExW(HKEY parent, LPCWSTR path, DWORD options, REGSAM access, HKEY* out);
QUORVEL_PLATFORM_API LSTATUS RegCloseKey(HKEY key);
QUORVEL_PLATFORM_API LSTATUS RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data,
                                            DWORD size);
QUORVEL_PLATFORM_API LSTATUS RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data,
                                              DWORD* size);
QUORVEL_PLATFORM_API LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* length, DWORD* reserved,
                                           LPWSTR keyClass, DWORD* classLength, FILETIME* lastWrite);

// Refuses a key that has keys below it.
QUORVEL_PLATFORM_API LSTATUS RegDeleteKeyW(HKEY parent, LPCWSTR path);

// With no path, empties the key itself and keeps it.
QUORVEL_PLATFORM_API LSTATUS RegDeleteTreeW(HKEY parent, LPCWSTR path);
