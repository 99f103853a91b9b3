#pragma once

// The arrays that a variant can hold. These have one dimension.

#include <quorvel_platform/variant.h>

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

struct SAFEARRAY {
    USHORT cDims;
    ULONG cbElements;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};

// Every element starts as zero, null or empty. The array owns the strings, objects and variants put into it.
QUORVEL_PLATFORM_API SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);
QUORVEL_PLATFORM_API HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);
QUORVEL_PLATFORM_API HRESULT SafeArrayDestroy(SAFEARRAY* array);
