/*
 * Lays out a small built-in type library for the font's dispatch interface as compile-time tables,
 * and makes an ITypeInfo over them. Each entry of kProperties becomes a getter and a setter with
 * the same id. The members carry no function to call, so they serve for description and look-up,
 * not for Invoke.
 */
#include <quorvel_platform/fonts.h>

#include <array>

#include "typeinfo/type_info.h"

namespace quorvel::typeinfo {
namespace {

// One array for each variant type, with static storage, so the spans in Property can point to it
// for good. The single pointer level is what the getter writes through.
template <VARTYPE vt>
constexpr Parameter kResult[] = {{u"value", vt, kNoType, 1, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, 0}};

template <VARTYPE vt>
constexpr Parameter kNewValue[] = {{u"value", vt, kNoType, 0, PARAMFLAG_FIN, 0}};

struct Property {
    const OLECHAR* name;
    DISPID id;
    std::span<const Parameter> get, put;
};

template <VARTYPE vt>
constexpr Property PropertyOf(const OLECHAR* name, DISPID id) {
    return {name, id, kResult<vt>, kNewValue<vt>};
}

constexpr Property kProperties[] = {
    PropertyOf<VT_BSTR>(u"Name", DISPID_FONT_NAME),       PropertyOf<VT_CY>(u"Size", DISPID_FONT_SIZE),
    PropertyOf<VT_BOOL>(u"Bold", DISPID_FONT_BOLD),       PropertyOf<VT_BOOL>(u"Italic", DISPID_FONT_ITALIC),
    PropertyOf<VT_BOOL>(u"Underline", DISPID_FONT_UNDER), PropertyOf<VT_BOOL>(u"Strikethrough", DISPID_FONT_STRIKE),
    PropertyOf<VT_I2>(u"Weight", DISPID_FONT_WEIGHT),     PropertyOf<VT_I2>(u"Charset", DISPID_FONT_CHARSET),
};

// Eight properties give sixteen members in pairs: Name's getter is at 0 and its setter at 1.
constexpr auto kMembers = [] {
    std::array<Member, 2 * std::size(kProperties)> members{};
    auto next = members.begin();
    for (const Property& property : kProperties) {
        *next++ = {property.name, nullptr, property.id, INVOKE_PROPERTYGET, 0, property.get, nullptr};
        *next++ = {property.name, nullptr, property.id, INVOKE_PROPERTYPUT, 0, property.put, nullptr};
    }
    return members;
}();

// These index kTypes, so both must keep the same order.
enum : TypeIndex { kFont, kDispatch, kUnknown };

constexpr Type kTypes[] = {
    {.name = u"Font",
     .guid = IID_IFontDisp,
     .kind = TKIND_DISPATCH,
     .flags = TYPEFLAG_FDISPATCHABLE,
     .base = kDispatch,
     .members = kMembers},
    DispatchType(kUnknown),
    kUnknownType,
};

constexpr Library kLibrary{u"stdole", nullptr, GUID_NULL, LOCALE_NEUTRAL, 2, 0, kTypes, 1};

}  // namespace

HRESULT CreateFontTypeInfo(ITypeInfo** out) noexcept {
    // The platform is never unloaded, so these tables need no owner.
    return CreateTypeInfo(LibraryPtr(LibraryPtr(), &kLibrary), {kFont}, out);
}

}  // namespace quorvel::typeinfo
