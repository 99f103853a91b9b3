/*
 * Carries a rich error description beside an HRESULT, one per thread. The failing side fills an
 * object through ICreateErrorInfo, queries it for IErrorInfo and hands that to SetErrorInfo. The
 * caller collects it with GetErrorInfo.
 */
#pragma once

#include <quorvel_platform/variant.h>

struct IErrorInfo : IUnknown {
    virtual HRESULT GetGUID(GUID* out) = 0;
    virtual HRESULT GetSource(BSTR* out) = 0;
    virtual HRESULT GetDescription(BSTR* out) = 0;
    virtual HRESULT GetHelpFile(BSTR* out) = 0;
    virtual HRESULT GetHelpContext(DWORD* out) = 0;
};
QUORVEL_PLATFORM_IID(IErrorInfo, 0x1CF2B120, 0x547D, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19);

struct ICreateErrorInfo : IUnknown {
    virtual HRESULT SetGUID(REFGUID guid) = 0;
    virtual HRESULT SetSource(LPOLESTR source) = 0;
    virtual HRESULT SetDescription(LPOLESTR description) = 0;
    virtual HRESULT SetHelpFile(LPOLESTR helpFile) = 0;
    virtual HRESULT SetHelpContext(DWORD helpContext) = 0;
};
QUORVEL_PLATFORM_IID(ICreateErrorInfo, 0x22F03340, 0x547D, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19);

struct ISupportErrorInfo : IUnknown {
    // S_OK for an interface whose failures leave error information, S_FALSE for others. Without
    // this check a caller may read information left by an earlier, unrelated call.
    virtual HRESULT InterfaceSupportsErrorInfo(REFIID iid) = 0;
};
QUORVEL_PLATFORM_IID(ISupportErrorInfo, 0xDF0B3D60, 0x548F, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19);

QUORVEL_PLATFORM_API HRESULT CreateErrorInfo(ICreateErrorInfo** out);
// Null clears the thread's current information.
QUORVEL_PLATFORM_API HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);

// Takes the calling thread's error information away from it; S_FALSE when there is none.
QUORVEL_PLATFORM_API HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** out);
