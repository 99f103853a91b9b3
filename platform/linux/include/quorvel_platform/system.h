#pragma once

// Loading servers, message texts and language.

#include <quorvel_platform/status.h>

#include <cstdarg>

using HINSTANCE = struct HINSTANCE__*;
using HMODULE = HINSTANCE;
using HLOCAL = HANDLE;
using FARPROC = INT_PTR (*)();

inline constexpr DWORD MAX_PATH = 260;

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;

// Why the calling thread's last call to a function of this header failed.
QUORVEL_PLATFORM_API DWORD GetLastError();
QUORVEL_PLATFORM_API void SetLastError(DWORD error);

// A module's handle is the dynamic loader's, so it also works with dlsym and dlinfo.
QUORVEL_PLATFORM_API HMODULE LoadLibraryW(LPCWSTR path);
QUORVEL_PLATFORM_API BOOL FreeLibrary(HMODULE module);
QUORVEL_PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);

// The full path of a module, or of the program for a null module.
QUORVEL_PLATFORM_API DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD capacity);

// Threads are never announced to a module here, so there is nothing to switch off.
inline BOOL DisableThreadLibraryCalls(HMODULE) { return TRUE; }

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x0100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x0200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

// System texts only, in English whatever the language. Each ends in a carriage return and a line feed.
QUORVEL_PLATFORM_API DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD message, DWORD language, LPWSTR buffer,
                                          DWORD capacity, va_list* arguments);
QUORVEL_PLATFORM_API HLOCAL LocalFree(HLOCAL memory);

QUORVEL_PLATFORM_API DWORD CharUpperBuffW(LPWSTR text, DWORD length);

// From LC_ALL, LC_MESSAGES or LANG, the first that is set.
QUORVEL_PLATFORM_API LANGID GetUserDefaultLangID();
