/*
 * Describes a server's interfaces, enumerations and classes at run time. A caller loads an
 * ITypeLib by file or by registered id, picks an ITypeInfo by index or GUID, reads the counts in
 * its TYPEATTR and then walks functions, constants and implemented interfaces by index.
 * Descriptions are lent out as pointers, and each goes back through the matching Release method of
 * the object that gave it.
 */
#pragma once

// Type libraries and type information.

#include <quorvel_platform/automation.h>

using MEMBERID = LONG;
using HREFTYPE = DWORD;

// Passed to GetDocumentation, it asks about the type itself rather than one of its members.
inline constexpr MEMBERID MEMBERID_NIL = -1;

inline constexpr HRESULT TYPE_E_LIBNOTREGISTERED = static_cast<HRESULT>(0x8002801D);
inline constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = static_cast<HRESULT>(0x8002802B);
inline constexpr HRESULT TYPE_E_CANTLOADLIBRARY = static_cast<HRESULT>(0x80029C4A);

// Loads a library without registering it.
enum REGKIND { REGKIND_NONE = 2 };
enum SYSKIND { SYS_WIN32 = 1, SYS_WIN64 = 3 };
enum TYPEKIND { TKIND_ENUM = 0, TKIND_INTERFACE = 3, TKIND_DISPATCH = 4, TKIND_COCLASS = 5 };
enum FUNCKIND { FUNC_PUREVIRTUAL = 1, FUNC_DISPATCH = 4 };
// The first three values equal DISPATCH_METHOD, DISPATCH_PROPERTYGET and DISPATCH_PROPERTYPUT, so
// a member's kind can be masked against the flags given to Invoke. Keep the two sets in step.
enum INVOKEKIND { INVOKE_FUNC = 1, INVOKE_PROPERTYGET = 2, INVOKE_PROPERTYPUT = 4, INVOKE_PROPERTYPUTREF = 8 };
enum VARKIND { VAR_CONST = 2 };

enum TYPEFLAGS {
    TYPEFLAG_FCANCREATE = 0x2,
    TYPEFLAG_FHIDDEN = 0x10,
    TYPEFLAG_FDUAL = 0x40,
    TYPEFLAG_FNONEXTENSIBLE = 0x80,
    TYPEFLAG_FOLEAUTOMATION = 0x100,
    TYPEFLAG_FRESTRICTED = 0x200,
    TYPEFLAG_FDISPATCHABLE = 0x1000,
};
enum FUNCFLAGS { FUNCFLAG_FRESTRICTED = 0x1, FUNCFLAG_FHIDDEN = 0x40 };

inline constexpr INT IMPLTYPEFLAG_FDEFAULT = 0x1;

// Bits that combine: a return value is FOUT | FRETVAL, 0xA, and an optional input with a default
// is FIN | FOPT | FHASDEFAULT, 0x31.
inline constexpr USHORT PARAMFLAG_FIN = 0x1;
inline constexpr USHORT PARAMFLAG_FOUT = 0x2;
inline constexpr USHORT PARAMFLAG_FRETVAL = 0x8;
inline constexpr USHORT PARAMFLAG_FOPT = 0x10;
inline constexpr USHORT PARAMFLAG_FHASDEFAULT = 0x20;

// vt says which union member is valid; for a simple type such as VT_I4 neither is. Pointers nest:
// a pointer to an enumeration is VT_PTR, whose lptdesc leads to a VT_USERDEFINED with the
// hreftype.
struct TYPEDESC {
    union {
        TYPEDESC* lptdesc;  // VT_PTR
        HREFTYPE hreftype;  // VT_USERDEFINED
    };
    VARTYPE vt;
};

struct PARAMDESCEX {
    ULONG cBytes;
    VARIANT varDefaultValue;
};

struct PARAMDESC {
    // Meaningful if wParamFlags has PARAMFLAG_FHASDEFAULT; check that bit before following it.
    PARAMDESCEX* pparamdescex;
    USHORT wParamFlags;
};

struct ELEMDESC {
    TYPEDESC tdesc;
    PARAMDESC paramdesc;
};

struct FUNCDESC {
    MEMBERID memid;
    // An array of cParams elements. The return type is apart from it, in elemdescFunc.
    ELEMDESC* lprgelemdescParam;
    FUNCKIND funckind;
    INVOKEKIND invkind;
    SHORT cParams;
    SHORT cParamsOpt;
    // The method's offset in the vtable in bytes, not its slot number: with 8-byte pointers, slot
    // 7 is at 56.
    SHORT oVft;
    ELEMDESC elemdescFunc;
    WORD wFuncFlags;
};

struct VARDESC {
    MEMBERID memid;
    VARIANT* lpvarValue;
    ELEMDESC elemdescVar;
    VARKIND varkind;
};

struct TYPEATTR {
    GUID guid;
    LCID lcid;
    TYPEKIND typekind;
    // The three counts bound the indexes for GetFuncDesc, GetVarDesc and GetRefTypeOfImplType, in
    // that order.
    WORD cFuncs;
    WORD cVars;
    WORD cImplTypes;
    WORD wTypeFlags;
};

struct TLIBATTR {
    GUID guid;
    LCID lcid;
    SYSKIND syskind;
    WORD wMajorVerNum;
    WORD wMinorVerNum;
};

struct ITypeInfo : IUnknown {
    virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
    virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** function) = 0;
    virtual HRESULT GetVarDesc(UINT index, VARDESC** variable) = 0;
    // The member's own name comes first, then those of its parameters. count tells how many
    // strings were stored, and the caller frees them.
    virtual HRESULT GetNames(MEMBERID member, BSTR* names, UINT capacity, UINT* count) = 0;
    // The reference has meaning for this type information alone; resolve it with GetRefTypeInfo on
    // the same object.
    virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* reference) = 0;
    virtual HRESULT GetImplTypeFlags(UINT index, INT* flags) = 0;
    virtual HRESULT GetIDsOfNames(OLECHAR** names, UINT count, MEMBERID* ids) = 0;
    // instance must point to the very interface that this information describes, since the call
    // goes through that interface's vtable and a void pointer can't be checked.
    virtual HRESULT Invoke(void* instance, MEMBERID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                           EXCEPINFO* exception, UINT* badArgument) = 0;
    virtual HRESULT GetDocumentation(MEMBERID member, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) = 0;
    virtual HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) = 0;
    virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
    virtual void ReleaseFuncDesc(FUNCDESC* function) = 0;
    virtual void ReleaseVarDesc(VARDESC* variable) = 0;
};
QUORVEL_PLATFORM_IID(ITypeInfo, 0x00020401, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

struct ITypeLib : IUnknown {
    // Returns the count itself, not a status, so don't test it with FAILED.
    virtual UINT GetTypeInfoCount() = 0;
    virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
    virtual HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) = 0;
    virtual HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
    virtual HRESULT GetLibAttr(TLIBATTR** attributes) = 0;
    // Index -1 asks about the library itself.
    virtual HRESULT GetDocumentation(INT index, BSTR* name, BSTR* help, DWORD* helpContext, BSTR* helpFile) = 0;
    virtual void ReleaseTLibAttr(TLIBATTR* attributes) = 0;
};
QUORVEL_PLATFORM_IID(ITypeLib, 0x00020402, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);

// A type library lives in its server, which stays loaded while the library or one of its types is in use.
QUORVEL_PLATFORM_API HRESULT LoadTypeLibEx(LPCOLESTR file, REGKIND kind, ITypeLib** library);

// Keeps the server loaded until the process ends, as creating one of its objects does.
QUORVEL_PLATFORM_API HRESULT LoadRegTypeLib(REFGUID id, WORD major, WORD minor, LCID locale, ITypeLib** library);

QUORVEL_PLATFORM_API HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR file, LPCOLESTR helpDirectory);
// TLIBATTR holds all five of these values, so read them with GetLibAttr to name exactly the
// library that was registered.
QUORVEL_PLATFORM_API HRESULT UnRegisterTypeLib(REFGUID id, WORD major, WORD minor, LCID locale, SYSKIND system);
