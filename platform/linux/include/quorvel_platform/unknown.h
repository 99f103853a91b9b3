/*
 * Declares COM's root interface; the order of its three methods fixes their virtual table slots.
 */
#pragma once

#include <quorvel_platform/guid.h>
#include <quorvel_platform/status.h>

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};
QUORVEL_PLATFORM_IID(IUnknown, 0x00000000, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
