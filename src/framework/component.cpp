#include "framework/component.h"

#include <cstddef>

#include "framework/module.h"

namespace quorvel {
namespace {

// Holds the count far from zero while an object is destroyed, so that no call made meanwhile destroys it again.
constexpr ULONG kPinnedCount = 1u << 30;

// The objects whose last references went while this thread was destroying another, in the order in which they went,
// and whether the thread is destroying one.
struct Doomed {
    Component* first = nullptr;
    Component* last = nullptr;
    bool destroying = false;
};
thread_local Doomed doomed;

}  // namespace

Component::Component() noexcept { module::Lock(); }

// Component is not standard layout, so the standard leaves offsetof of it to the compiler. GCC and Clang give the
// place of the member in a class without virtual bases.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
Component& Component::InnerUnknown::Owner() {
    return *reinterpret_cast<Component*>(reinterpret_cast<std::byte*>(this) - offsetof(Component, inner_));
}
#pragma GCC diagnostic pop

HRESULT Component::InnerUnknown::QueryInterface(REFIID iid, void** out) { return Owner().InnerQuery(iid, out); }

ULONG Component::InnerUnknown::AddRef() { return Owner().InnerAddRef(); }

ULONG Component::InnerUnknown::Release() { return Owner().InnerRelease(); }

Component::~Component() { module::Unlock(); }

HRESULT Component::Activate(Component* fresh, IUnknown* outer, REFIID iid, void** out) noexcept {
    if (!fresh) return E_OUTOFMEMORY;
    fresh->outer_ = outer;
    HRESULT status = Guard([&] { fresh->FinalConstruct(); });
    if (SUCCEEDED(status)) {
        // The usual case hands over the first reference as it is.
        if (const InterfaceEntry* entry = fresh->FindInterface(iid); entry && entry->cast && !outer) {
            *out = entry->cast(*fresh);
            return S_OK;
        }
        status = fresh->InnerQuery(iid, out);
    }
    fresh->InnerRelease();
    return status;
}

const InterfaceEntry* Component::FindInterface(REFIID iid) const {
    for (const InterfaceEntry& entry : InterfaceTable()) {
        if (entry.iid->Data1 == iid.Data1 && *entry.iid == iid) return &entry;
    }
    return nullptr;
}

HRESULT Component::InnerQuery(REFIID iid, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == __uuidof(IUnknown)) {
        InnerAddRef();
        *out = &inner_;
        return S_OK;
    }
    const InterfaceEntry* entry = FindInterface(iid);
    if (!entry) return E_NOINTERFACE;
    if (!entry->cast) return QueryMarshaler(iid, out);
    DelegateAddRef();
    *out = entry->cast(*this);
    return S_OK;
}

ULONG Component::InnerRelease() noexcept {
    const ULONG left = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left != 0) return left;
    count_.store(kPinnedCount, std::memory_order_relaxed);
    Destroy();
    return 0;
}

// A destructor releases children, and a chain of children may be as long as a host makes it. So an object whose last
// reference goes while another is being destroyed waits, and the outermost destruction goes on to it afterwards: to
// the children that each destructor released, in order and before the rest, as a recursion would.
void Component::Destroy() noexcept {
    Doomed& released = doomed;
    (released.last ? released.last->nextDoomed_ : released.first) = this;
    released.last = this;
    if (released.destroying) return;
    released.destroying = true;
    Component* waiting = nullptr;
    for (;;) {
        if (released.first) {
            released.last->nextDoomed_ = waiting;
            waiting = released.first;
            released.first = released.last = nullptr;
        }
        if (!waiting) break;
        Component* const next = waiting;
        waiting = next->nextDoomed_;
        if (IUnknown* marshaler = next->marshaler_.load(std::memory_order_relaxed)) {
            next->marshaler_.store(nullptr, std::memory_order_relaxed);
            marshaler->Release();
        }
        delete next;
    }
    released.destroying = false;
}

// Few objects ever cross an apartment, so the marshaler is made when it is first asked for.
HRESULT Component::QueryMarshaler(REFIID iid, void** out) noexcept {
    IUnknown* marshaler = marshaler_.load(std::memory_order_acquire);
    if (!marshaler) {
        ComPtr<IUnknown> made;
        const HRESULT status = CoCreateFreeThreadedMarshaler(GetControllingUnknown(), made.put());
        if (FAILED(status)) return status;
        if (marshaler_.compare_exchange_strong(marshaler, made.get())) marshaler = made.detach();
    }
    return marshaler->QueryInterface(iid, out);
}

}  // namespace quorvel
