/*
 * Builds a COM object at run time that stands in for an interface known only from its type
 * library. The AnySpy constructor fills the proxy's function table, one Forward for each described
 * slot. A call then enters Forward, which has Record log the name, run an action and look up a
 * failure; unless a status is set, CallSlot passes the arguments to the same slot of the real
 * object. Tests hold the proxy through proxy_, which is the Proxy itself seen as an IUnknown.
 */
#include "tests/support/spy.h"

#include <algorithm>
#include <array>
#include <map>

#include "tests/support/type_library.h"

namespace quorvel::test {
namespace {

// Bounds the table, and also the number of Forward functions instantiated for each argument shape.
constexpr std::size_t kMostSlots = 128;

// Laid out as an interface pointer expects, with a table of functions that is put together at run time.
struct Proxy {
    // Must stay the first member, because a caller finds the function table through the first
    // pointer of the object.
    const void* const* slots = table.slots;
    ULONG count = 1;
    ComPtr<IUnknown> real;
    const Interface* description = nullptr;
    std::vector<std::string> calls;
    std::map<std::string, HRESULT> failures;
    std::map<std::string, std::function<void()>> actions;

    // The sanitizers look for the dynamic type in front of the slots.
    struct {
        // These two must stay directly before the slots, where the Itanium C++ ABI keeps them for
        // a class with virtual functions.
        std::ptrdiff_t offsetToTop = 0;
        const std::type_info* type = nullptr;
        const void* slots[kMostSlots] = {};
    } table;
    // The first three slots have no name because their functions do not go through Record.
    std::string names[kMostSlots] = {"", "", "", "GetTypeInfoCount", "GetTypeInfo", "GetIDsOfNames", "Invoke"};
};

ULONG STDMETHODCALLTYPE AddRef(Proxy* proxy) { return ++proxy->count; }

ULONG STDMETHODCALLTYPE Release(Proxy* proxy) {
    // The count is kept in a local since the proxy may be gone by the return. Deleting it also
    // lets go of the real object.
    const ULONG left = --proxy->count;
    if (left == 0) delete proxy;
    return left;
}

HRESULT STDMETHODCALLTYPE QueryInterface(Proxy* proxy, REFIID iid, void** out) {
    const Interface& own = *proxy->description;
    const bool answers = iid == __uuidof(IUnknown) || iid == own.iid || std::ranges::count(own.bases, iid);
    *out = answers ? proxy : nullptr;
    if (answers) AddRef(proxy);
    return answers ? S_OK : E_NOINTERFACE;
}

// An action may call this spy again, or release it.
HRESULT Record(Proxy* proxy, std::size_t slot) {
    // A copy, because an action that calls the spy again can make the vector reallocate and move
    // its strings.
    const std::string name = proxy->calls.emplace_back(proxy->names[slot]);
    if (const auto action = proxy->actions.find(name); action != proxy->actions.end()) {
        // Running a copy keeps the function alive even if the action replaces itself through
        // DoFirstOn.
        const std::function<void()> run = action->second;
        run();
    }
    // Looked up after the action, so a failure that the action itself sets already applies to this
    // call.
    const auto failure = proxy->failures.find(name);
    return failure == proxy->failures.end() ? S_OK : failure->second;
}

template <std::size_t slot, class... Arguments>
HRESULT STDMETHODCALLTYPE Forward(Proxy* proxy, Arguments... arguments) {
    const HRESULT status = Record(proxy, slot);
    // Any status but S_OK stops the call, S_FALSE included, and leaves the out arguments
    // untouched. FailOn with S_OK lets calls through again.
    return status != S_OK ? status : CallSlot(proxy->real.get(), slot, arguments...);
}

// Forward needs its slot at compile time, but the slot is known only at run time. So this
// instantiates Forward for every slot below kMostSlots and picks one by index; at() throws for a
// slot beyond the table.
template <class... Arguments>
const void* Forwarder(std::size_t slot) {
    return [slot]<std::size_t... slots>(std::index_sequence<slots...>) {
        return reinterpret_cast<const void*>(std::array{&Forward<slots, Arguments...>...}.at(slot));
    }
    (std::make_index_sequence<kMostSlots>());
}

// Pointers and whole numbers all travel alike.
using Word = void*;

// Out comes first, since an out argument is a pointer whatever it points to: an out double is "w",
// a double by value "d". The others get letters of their own because the calling convention may
// pass them differently from a pointer. A VARIANT followed by an out argument makes "vw".
char ShapeOf(const Parameter& parameter) {
    if (parameter.out) return 'w';
    if (parameter.type == VT_R8 || parameter.type == VT_DATE) return 'd';
    if (parameter.type == VT_CY) return 'c';
    return parameter.type == VT_VARIANT ? 'v' : 'w';
}

const void* ForwarderOf(const Operation& operation) {
    static const std::map<std::string, const void* (*)(std::size_t)> kForwarders = {
        {"", Forwarder<>},
        {"w", Forwarder<Word>},
        {"ww", Forwarder<Word, Word>},
        {"www", Forwarder<Word, Word, Word>},
        {"d", Forwarder<double>},
        {"c", Forwarder<CY>},
        {"v", Forwarder<VARIANT>},
        {"vw", Forwarder<VARIANT, Word>},
        {"wv", Forwarder<Word, VARIANT>},
    };
    std::string shape;
    for (const Parameter& parameter : operation.parameters) shape += ShapeOf(parameter);
    const auto found = kForwarders.find(shape);
    // An operation with a new combination of arguments needs an entry in the map above.
    if (found == kForwarders.end()) Abandon(operation.name + " needs a forwarder of the shape " + shape);
    return found->second(operation.slot);
}

Proxy& ProxyOf(const ComPtr<IUnknown>& object) { return *reinterpret_cast<Proxy*>(object.get()); }

Proxy& ProxyWith(const ComPtr<IUnknown>& object, const std::string& operation) {
    // Without this check a misspelt name would be stored and never match a call.
    if (!std::ranges::count(ProxyOf(object).names, operation)) Abandon("there is no operation " + operation);
    return ProxyOf(object);
}

// Slots are called on this pointer, so it must be the one QueryInterface gives for the interface:
// the identity pointer may have another table.
ComPtr<IUnknown> FacetOf(const AnyObject& real, const IID& iid) {
    ComPtr<IUnknown> facet;
    if (!real.identity()) Abandon("the object is null", real.where());
    Require(real.identity()->QueryInterface(iid, facet.put_void()), "QueryInterface", real.where());
    return facet;
}

}  // namespace

AnySpy::AnySpy(ComPtr<IUnknown> real, const IID& iid, const std::type_info& type) {
    auto* proxy = new Proxy;
    proxy->real = std::move(real);
    proxy->table.type = &type;
    // IDispatch's four functions are set here because the description leaves them out. Their
    // argument counts must match the real signatures.
    const void* standard[] = {
        reinterpret_cast<const void*>(&QueryInterface),
        reinterpret_cast<const void*>(&AddRef),
        reinterpret_cast<const void*>(&Release),
        reinterpret_cast<const void*>(&Forward<3, Word>),
        reinterpret_cast<const void*>(&Forward<4, Word, Word, Word>),
        reinterpret_cast<const void*>(&Forward<5, Word, Word, Word, Word, Word>),
        reinterpret_cast<const void*>(&Forward<6, Word, Word, Word, Word, Word, Word, Word, Word>),
    };
    std::ranges::copy(standard, proxy->table.slots);
    // From here proxy_ owns the proxy, so an Abandon further down does not leak it.
    proxy_ = ComPtr<IUnknown>::attach(reinterpret_cast<IUnknown*>(proxy));

    proxy->description = FindInterface(iid);
    if (!proxy->description) Abandon("the interface is in neither type library");
    for (const Operation& operation : proxy->description->operations) {
        const char* prefix = operation.kind == INVOKE_FUNC          ? ""
                             : operation.kind == INVOKE_PROPERTYGET ? "get_"
                                                                    : "put_";
        // ForwarderOf runs before the assignment, so a slot beyond the table throws before
        // anything is written there.
        proxy->table.slots[operation.slot] = ForwarderOf(operation);
        proxy->names[operation.slot] = prefix + operation.name;
    }
}

void AnySpy::FailOn(const std::string& operation, HRESULT status) {
    ProxyWith(proxy_, operation).failures[operation] = status;
}

void AnySpy::DoFirstOn(const std::string& operation, std::function<void()> action) {
    ProxyWith(proxy_, operation).actions[operation] = std::move(action);
}

const std::vector<std::string>& AnySpy::calls() const { return ProxyOf(proxy_).calls; }

// Queries once, so that the private constructor can use the same pointer for forwarding and for
// typeid.
SpyOn::SpyOn(const AnyObject& real, const IID& iid) : SpyOn(FacetOf(real, iid), iid) {}

// The sanitizers are shown the real object's type, which derives from the interface.
SpyOn::SpyOn(const ComPtr<IUnknown>& facet, const IID& iid) : AnySpy(facet, iid, typeid(*facet)) {}

}  // namespace quorvel::test
