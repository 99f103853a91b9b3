/*
 * Lays out the automation data types in memory and declares the functions that make, copy, convert
 * and free them. A VARIANT is a tagged union: vt tells which member holds the value, and the flags
 * VT_BYREF and VT_ARRAY tell that the member is a pointer to it or to an array. A string's length
 * lies just before its text, so the length functions need a real BSTR, not a plain character
 * pointer.
 */
#pragma once

// Automation strings and variants.

#include <quorvel_platform/unknown.h>

struct IDispatch;
struct SAFEARRAY;

// Points just past a 32-bit byte count, at text that ends in a zero character.
using BSTR = OLECHAR*;

QUORVEL_PLATFORM_API BSTR SysAllocString(const OLECHAR* text);
QUORVEL_PLATFORM_API BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
QUORVEL_PLATFORM_API void SysFreeString(BSTR text);

// Null counts as an empty string and gives 0. The count is copied out with memcpy because reading
// it through a UINT pointer would break the aliasing rules.
inline UINT SysStringByteLen(BSTR text) {
    UINT bytes = 0;
    if (text) std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
    return bytes;
}

// In characters, without the closing zero: a count of 6 bytes gives 3. Zero characters inside the
// text are counted too.
inline UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }

using VARIANT_BOOL = SHORT;
// All 16 bits are set, so ~ turns one value into the other. A C++ true stored as a VARIANT_BOOL
// would be 1, which does not equal VARIANT_TRUE.
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// Days since 30 December 1899; the fraction is the time of day, whatever the sign.
using DATE = double;

// Ten-thousandths.
union CY {
    // The low half comes first, to line up with int64 on a little-endian processor. An amount of
    // 1.5 is held as 15000, with 15000 in Lo and 0 in Hi.
    __extension__ struct {
        ULONG Lo;
        LONG Hi;
    };
    LONGLONG int64;
};
using CURRENCY = CY;

// A 96-bit magnitude divided by ten to the power of scale.
struct DECIMAL {
    // Shares its two bytes with vt when the DECIMAL lies in a VARIANT, which keeps the tag clear
    // of the number.
    USHORT wReserved;
    BYTE scale;
    BYTE sign;
    ULONG Hi32;
    __extension__ union {
        __extension__ struct {
            ULONG Lo32;
            ULONG Mid32;
        };
        ULONGLONG Lo64;
    };
};
inline constexpr BYTE DECIMAL_NEG = 0x80;

using VARTYPE = USHORT;
enum VARENUM {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_VOID = 24,
    VT_HRESULT = 25,
    VT_PTR = 26,
    VT_USERDEFINED = 29,
    // Strips the flags: VT_ARRAY | VT_BSTR is 0x2008, which the mask turns into 8, VT_BSTR.
    VT_TYPEMASK = 0x0FFF,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

struct VARIANT {
    __extension__ union {
        __extension__ struct {
            VARTYPE vt;
            WORD wReserved1, wReserved2, wReserved3;
            union {
                LONGLONG llVal;
                LONG lVal;
                BYTE bVal;
                SHORT iVal;
                FLOAT fltVal;
                DOUBLE dblVal;
                VARIANT_BOOL boolVal;
                SCODE scode;
                CY cyVal;
                DATE date;
                BSTR bstrVal;
                IUnknown* punkVal;
                IDispatch* pdispVal;
                SAFEARRAY* parray;
                CHAR cVal;
                USHORT uiVal;
                ULONG ulVal;
                ULONGLONG ullVal;
                INT intVal;
                UINT uintVal;

                void* byref;
                LONGLONG* pllVal;
                LONG* plVal;
                BYTE* pbVal;
                SHORT* piVal;
                FLOAT* pfltVal;
                DOUBLE* pdblVal;
                VARIANT_BOOL* pboolVal;
                SCODE* pscode;
                CY* pcyVal;
                DATE* pdate;
                BSTR* pbstrVal;
                IUnknown** ppunkVal;
                IDispatch** ppdispVal;
                SAFEARRAY** pparray;
                CHAR* pcVal;
                USHORT* puiVal;
                ULONG* pulVal;
                ULONGLONG* pullVal;
                INT* pintVal;
                UINT* puintVal;
                DECIMAL* pdecVal;
                VARIANT* pvarVal;
            };
        };
        DECIMAL decVal;  // Overlays vt, so set vt after it.
    };
};
using VARIANTARG = VARIANT;

inline constexpr USHORT VARIANT_NOVALUEPROP = 0x01;  // An object does not convert through its default member.
inline constexpr USHORT VARIANT_ALPHABOOL = 0x02;    // A boolean becomes "True" or "False", not "-1" or "0".

// Sets the tag without looking at the old value, so it suits raw memory; a string or object
// already held would leak.
inline void VariantInit(VARIANT* value) { value->vt = VT_EMPTY; }
QUORVEL_PLATFORM_API HRESULT VariantClear(VARIANT* value);
QUORVEL_PLATFORM_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
QUORVEL_PLATFORM_API HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source);

// Text is always that of British English (locale 2057), whichever locale is asked for.
QUORVEL_PLATFORM_API HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type);
QUORVEL_PLATFORM_API HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID locale, USHORT flags,
                                                 VARTYPE type);

QUORVEL_PLATFORM_API INT VariantTimeToSystemTime(DATE date, SYSTEMTIME* out);
QUORVEL_PLATFORM_API INT SystemTimeToVariantTime(SYSTEMTIME* time, DATE* out);
