/*
 * Provides the default GUI font as a stock object and creates font objects that can be queried for
 * type information. The stock handle is simply the address of a constant LOGFONTW, which
 * GetObjectW recognises by comparing pointers and copies out.
 */
#include <windows.h>

#include <algorithm>
#include <new>

#include "system/counted.h"
#include "typeinfo/type_info.h"

namespace {

// Windows describes its default GUI font so, whichever face stands in for it.
constexpr LOGFONTW kDefaultGuiFont = {-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"MS Shell Dlg"};

class Font final : public quorvel::platform::Counted<Font, IFontDisp> {
public:
    // The three interfaces form a single chain of inheritance, so one pointer serves them all.
    IUnknown* Find(REFIID iid) {
        return iid == IID_IFontDisp || iid == IID_IDispatch || iid == IID_IUnknown ? this : nullptr;
    }

    HRESULT GetTypeInfoCount(UINT* out) override {
        if (!out) return E_POINTER;
        *out = 1;
        return S_OK;
    }

    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        return index == 0 ? quorvel::typeinfo::CreateFontTypeInfo(out) : DISP_E_BADINDEX;
    }

    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        ITypeInfo* type = nullptr;
        HRESULT status = GetTypeInfo(0, locale, &type);
        if (FAILED(status)) return status;
        // The names are looked up in the type information, whose reference is released whether or
        // not they are found.
        status = type->GetIDsOfNames(names, count, ids);
        type->Release();
        return status;
    }

    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
};

}  // namespace

HGDIOBJ GetStockObject(int which) {
    return which == DEFAULT_GUI_FONT ? const_cast<LOGFONTW*>(&kDefaultGuiFont) : nullptr;
}

// Returns the number of bytes copied, or the size needed when `out` is null. A size of 10 copies
// the first ten bytes, and a negative one is raised to 0 before memcpy could take it as huge.
int GetObjectW(HANDLE object, int size, void* out) {
    constexpr int kSize = sizeof kDefaultGuiFont;
    if (object != &kDefaultGuiFont) return 0;
    if (!out) return kSize;
    size = std::clamp(size, 0, kSize);
    std::memcpy(out, &kDefaultGuiFont, size);
    return size;
}

HRESULT OleCreateFontIndirect(FONTDESC*, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    Font* font = new (std::nothrow) Font;
    if (!font) return E_OUTOFMEMORY;
    const HRESULT status = font->QueryInterface(iid, out);
    // Drops the creator's reference, leaving the one that a successful query gave the caller.
    font->Release();
    return status;
}
