// Turns a class into something that a class factory can make. Until then it is abstract.
#pragma once

#include <array>
#include <new>
#include <type_traits>

#include "framework/component.h"

namespace quorvel {

// The interfaces that a class answers, in the order in which it reports them. Lists may be nested.
template <class... Interfaces>
struct InterfaceList {};

// In a list: an interface that the class's IDispatch stands in for.
template <class Dispinterface>
struct AsDispatch {};

namespace detail {

template <class C, class I>
IUnknown* CastTo(Component& object) {
    return static_cast<I*>(&static_cast<C&>(object));
}

template <class C, class I>
struct Entries {
    static constexpr std::size_t kCount = 1;
    static constexpr void Append(InterfaceEntry*& next) { *next++ = {&__uuidof(I), &CastTo<C, I>}; }
};

template <class C>
struct Entries<C, IMarshal> {
    static constexpr std::size_t kCount = 1;
    static constexpr void Append(InterfaceEntry*& next) { *next++ = {&__uuidof(IMarshal), nullptr}; }
};

template <class C, class I>
struct Entries<C, AsDispatch<I>> {
    static constexpr std::size_t kCount = 1;
    static constexpr void Append(InterfaceEntry*& next) { *next++ = {&__uuidof(I), &CastTo<C, IDispatch>}; }
};

template <class C, class... Interfaces>
struct Entries<C, InterfaceList<Interfaces...>> {
    static constexpr std::size_t kCount = (Entries<C, Interfaces>::kCount + ...);
    static constexpr void Append(InterfaceEntry*& next) { (Entries<C, Interfaces>::Append(next), ...); }
};

template <class C>
constexpr auto MakeInterfaceTable() {
    using All = Entries<C, typename C::Interfaces>;
    std::array<InterfaceEntry, All::kCount> table{};
    InterfaceEntry* next = table.data();
    All::Append(next);
    return table;
}

}  // namespace detail

// C derives from Component and names its InterfaceList `Interfaces`.
template <class C, class Coclass>
class Instance final : public C {
public:
    static HRESULT Create(IUnknown* outer, REFIID iid, void** out) noexcept {
        return Guard([&] { return Component::Activate(new (std::nothrow) Instance(), outer, iid, out); });
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override { return this->DelegateQuery(iid, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return this->DelegateAddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return this->DelegateRelease(); }

private:
    Instance() = default;

    const ClassInfo& Info() const override { return ClassOf<Coclass>(); }

    std::span<const InterfaceEntry> InterfaceTable() const override {
        static constexpr auto kTable = detail::MakeInterfaceTable<C>();
        return kTable;
    }
};

}  // namespace quorvel

// Says which class stands behind a type-library class. Goes after the class, in namespace quorvel.
#define QV_IMPLEMENTS(Class, Coclass)                                                                                \
    template <>                                                                                                      \
    const ClassInfo& ClassOf<::Coclass>() {                                                                          \
        static constexpr ClassInfo kInfo{&__uuidof(::Coclass), #Coclass ""_name, "VelloraReports." #Coclass ""_name, \
                                         &Instance<Class, ::Coclass>::Create};                                       \
        return kInfo;                                                                                                \
    }
