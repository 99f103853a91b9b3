/*
 * Lets code written for the Windows headers compile on Linux with data of the same size and
 * layout. LONG and DWORD are fixed at 32 bits, because long has 64 bits on 64-bit Linux, and WCHAR
 * is char16_t, because wchar_t has 32 bits there. The calling-convention macros expand to nothing,
 * and QUORVEL_PLATFORM_API gives a function an unmangled, exported name.
 */
#pragma once

// The basic types, with the widths that they have on Windows.

#include <cstddef>
#include <cstdint>
#include <cstring>

#define QUORVEL_PLATFORM_EXPORT __attribute__((visibility("default")))
#define QUORVEL_PLATFORM_API extern "C" QUORVEL_PLATFORM_EXPORT

// There is one calling convention here.
#define WINAPI
#define STDMETHODCALLTYPE

#define STDAPI extern "C" HRESULT
#define STDMETHODIMP HRESULT
#define STDMETHODIMP_(type) type

#define TRUE 1
#define FALSE 0

using CHAR = char;
using BYTE = std::uint8_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using WORD = std::uint16_t;
using INT = int;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using FLOAT = float;
using DOUBLE = double;
using BOOL = int;
using HRESULT = LONG;
using SCODE = LONG;
using LCID = DWORD;
using LANGID = WORD;
using OLE_COLOR = DWORD;

using LPCVOID = const void*;
using LPCSTR = const char*;
using HANDLE = void*;

using WCHAR = char16_t;
using OLECHAR = WCHAR;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
// Pastes on the u prefix, so that a literal has the 16-bit characters of OLECHAR.
#define OLESTR(text) u##text

struct FILETIME {
    DWORD dwLowDateTime, dwHighDateTime;
};

struct SYSTEMTIME {
    WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD LANG_ENGLISH = 0x09;
inline constexpr WORD LANG_JAPANESE = 0x11;
inline constexpr WORD SUBLANG_DEFAULT = 1;
inline constexpr WORD SUBLANG_ENGLISH_US = 1;
inline constexpr LCID LOCALE_NEUTRAL = 0x0000;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

// Puts the sublanguage above the ten bits of the primary language: LANG_ENGLISH with
// SUBLANG_ENGLISH_US is 1 << 10 | 0x09 = 0x0409, from which PRIMARYLANGID gets 0x09 back.
constexpr LANGID MAKELANGID(WORD primary, WORD sublanguage) { return static_cast<LANGID>(sublanguage << 10 | primary); }
constexpr WORD PRIMARYLANGID(LANGID language) { return language & 0x3FF; }
