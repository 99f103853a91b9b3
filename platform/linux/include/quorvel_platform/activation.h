/*
 * Declares the path from a class name to a live object. A thread calls CoInitializeEx first, turns
 * a ProgID or a GUID string into a CLSID, and passes that to CoCreateInstance, which stands for
 * getting the class's IClassFactory and calling CreateInstance on it. The server's side of that
 * path is DllGetClassObject, which hands out the factory.
 */
#pragma once

// Creating objects from their registered classes. Every thread is in the one free-threaded apartment.

#include <quorvel_platform/unknown.h>

// An incomplete type is enough, since IMarshal uses streams through pointers.
struct IStream;

struct IClassFactory : IUnknown {
    // A non-null outer asks for aggregation. COM then requires iid to be IUnknown's, and a class
    // that can't be aggregated answers CLASS_E_NOAGGREGATION.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;
};
QUORVEL_PLATFORM_IID(IClassFactory, 0x00000001, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

struct IMarshal : IUnknown {
    virtual HRESULT GetUnmarshalClass(REFIID iid, void* object, DWORD context, void* contextData, DWORD flags,
                                      CLSID* out) = 0;
    virtual HRESULT GetMarshalSizeMax(REFIID iid, void* object, DWORD context, void* contextData, DWORD flags,
                                      DWORD* out) = 0;
    virtual HRESULT MarshalInterface(IStream* stream, REFIID iid, void* object, DWORD context, void* contextData,
                                     DWORD flags) = 0;
    virtual HRESULT UnmarshalInterface(IStream* stream, REFIID iid, void** out) = 0;
    virtual HRESULT ReleaseMarshalData(IStream* stream) = 0;
    virtual HRESULT DisconnectObject(DWORD reserved) = 0;
};
QUORVEL_PLATFORM_IID(IMarshal, 0x00000003, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

DEFINE_GUID(CLSID_InProcFreeMarshaler, 0x0000033A, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

enum COINIT { COINIT_MULTITHREADED = 0, COINIT_APARTMENTTHREADED = 2 };
// These are bits: 23 is 16 + 4 + 2 + 1 and so includes CLSCTX_INPROC_SERVER. Test a context with
// &, not with ==.
enum CLSCTX { CLSCTX_INPROC_SERVER = 1, CLSCTX_ALL = 23 };

// COM counts these calls: each one that succeeds, S_FALSE included, needs its own CoUninitialize.
QUORVEL_PLATFORM_API HRESULT CoInitializeEx(void* reserved, DWORD model);
QUORVEL_PLATFORM_API void CoUninitialize();

// A server loaded by these stays loaded until the process ends.
QUORVEL_PLATFORM_API HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* server, REFIID iid, void** out);
QUORVEL_PLATFORM_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out);

// The result is the marshaler's own IUnknown. The outer object keeps it, forwards queries for
// IMarshal to it and releases it when destroyed.
QUORVEL_PLATFORM_API HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** out);

QUORVEL_PLATFORM_API HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* out);
QUORVEL_PLATFORM_API HRESULT CLSIDFromString(LPCOLESTR text, CLSID* out);
// Capacity counts characters, not bytes, and includes the terminator: a GUID in braces takes 38 +
// 1 = 39. The result is 0 if the buffer is too small.
QUORVEL_PLATFORM_API int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int capacity);

QUORVEL_PLATFORM_API void* CoTaskMemAlloc(SIZE_T size);
QUORVEL_PLATFORM_API void CoTaskMemFree(void* memory);

// A server defines these four. Declaring them here is what keeps them visible in a server that hides its symbols.
QUORVEL_PLATFORM_API HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out);
// Answers S_OK for yes and S_FALSE for no. Both pass SUCCEEDED, so compare with S_OK.
QUORVEL_PLATFORM_API HRESULT DllCanUnloadNow();
QUORVEL_PLATFORM_API HRESULT DllRegisterServer();
QUORVEL_PLATFORM_API HRESULT DllUnregisterServer();

using LPFNGETCLASSOBJECT = HRESULT (*)(REFCLSID, REFIID, void**);
