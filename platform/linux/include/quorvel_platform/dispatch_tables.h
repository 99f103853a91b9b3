#pragma once

// A type library as constant tables, which tools/dispatch_tables.py writes from the IDL for a server to link.

#include <oaidl.h>

#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

namespace quorvel::typeinfo {

// A position in Library::types.
using TypeIndex = WORD;
inline constexpr TypeIndex kNoType = 0xFFFF;

struct Parameter {
    const OLECHAR* name;
    VARTYPE vt;      // How the value travels in a variant: VT_I4 for an enumeration, VT_DISPATCH for a dual interface.
    TypeIndex type;  // The enumeration or interface, if it is one.
    WORD pointers;   // Not counting the one that every interface has.
    USHORT flags;
    LONG defaultValue;
};

struct Member {
    const OLECHAR* name;
    const OLECHAR* help;
    MEMBERID id;
    INVOKEKIND kind;
    WORD flags;
    std::span<const Parameter> parameters;
    // Takes one value of the exact type for each parameter. Null for a member that cannot be called late-bound.
    HRESULT (*call)(void* instance, const VARIANT* values);
};

struct Constant {
    const OLECHAR* name;
    LONG value;
    const OLECHAR* help;
};

struct ClassInterface {
    TypeIndex type;
    INT flags;
};

struct Type {
    const OLECHAR* name;
    const OLECHAR* help = nullptr;
    GUID guid;
    TYPEKIND kind;
    WORD flags = 0;
    TypeIndex base = kNoType;
    std::span<const Member> members = {};  // In slot order, without the inherited ones.
    std::span<const Constant> constants = {};
    std::span<const ClassInterface> interfaces = {};
};

struct Library {
    const OLECHAR* name;
    const OLECHAR* help;
    GUID guid;
    LCID locale;
    WORD major, minor;
    std::span<const Type> types;  // The library's own come first, then those that it imports.
    UINT ownTypeCount;
};

// The standard members keep their places in every description, but nothing calls them late-bound, so their
// parameters are left out.
constexpr Member StandardMember(const OLECHAR* name, MEMBERID id) {
    return {name, nullptr, id, INVOKE_FUNC, FUNCFLAG_FRESTRICTED, {}, nullptr};
}

constexpr Member kUnknownMembers[] = {StandardMember(u"QueryInterface", 0x60000000),
                                      StandardMember(u"AddRef", 0x60000001), StandardMember(u"Release", 0x60000002)};
constexpr Member kDispatchMembers[] = {
    StandardMember(u"GetTypeInfoCount", 0x60010000), StandardMember(u"GetTypeInfo", 0x60010001),
    StandardMember(u"GetIDsOfNames", 0x60010002), StandardMember(u"Invoke", 0x60010003)};

constexpr Type kUnknownType{
    .name = u"IUnknown", .guid = __uuidof(IUnknown), .kind = TKIND_INTERFACE, .members = kUnknownMembers};

static constexpr Type DispatchType(TypeIndex unknown) {
    return {.name = u"IDispatch",
            .guid = __uuidof(IDispatch),
            .kind = TKIND_INTERFACE,
            .base = unknown,
            .members = kDispatchMembers};
}

template <class T>
T ValueOf(const VARIANT& variant) {
    if constexpr (std::is_same_v<T, VARIANT>) {
        return variant;
    } else if constexpr (std::is_pointer_v<T>) {
        return static_cast<T>(variant.byref);
    } else {
        T value;
        std::memcpy(&value, &variant.byref, sizeof value);
        return value;
    }
}

template <class Interface, class... Parameters>
std::index_sequence_for<Parameters...> PositionsOf(HRESULT (Interface::*)(Parameters...));

// Thunk<&IFoo::Method>::Call is what Member::call points to.
template <auto method, class = decltype(method), class = decltype(PositionsOf(method))>
struct Thunk;

template <auto method, class Interface, class... Parameters, std::size_t... positions>
struct Thunk<method, HRESULT (Interface::*)(Parameters...), std::index_sequence<positions...>> {
    static HRESULT Call(void* instance, [[maybe_unused]] const VARIANT* values) {
        return (static_cast<Interface*>(instance)->*method)(ValueOf<Parameters>(values[positions])...);
    }
};

// A server exports nothing but its entry points, so it makes its library known with a static object of this class.
class QUORVEL_PLATFORM_EXPORT Announcement {
public:
    explicit Announcement(const Library& library) noexcept;
    ~Announcement();
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    // The library of the server that dlopen gave this handle for, or null.
    static const Library* Find(void* handle);

private:
    const Library& library_;
    void* linkMap_ = nullptr;
    Announcement* next_ = nullptr;
};

}  // namespace quorvel::typeinfo
