// The plumbing of every creatable class: one count, one identity, aggregation and the free-threaded marshaler.
#pragma once

#include <atomic>
#include <span>

#include "framework/class_info.h"
#include "framework/com_ptr.h"

namespace quorvel {

class Component;

struct InterfaceEntry {
    const IID* iid;
    IUnknown* (*cast)(Component&);  // null for IMarshal, which the marshaler answers
};

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

protected:
    Component() noexcept;
    virtual ~Component();

    virtual const ClassInfo& Info() const = 0;
    virtual std::span<const InterfaceEntry> InterfaceTable() const = 0;

    // Makes what a new object must have from the start. Throws, and the object is then not created.
    virtual void FinalConstruct() {}

    // The object's identity: the outer unknown when it is aggregated.
    IUnknown* GetControllingUnknown() { return outer_ ? outer_ : &inner_; }

    // IUnknown as every interface of the object answers it.
    HRESULT DelegateQuery(REFIID iid, void** out) {
        return outer_ ? outer_->QueryInterface(iid, out) : InnerQuery(iid, out);
    }
    ULONG DelegateAddRef() { return outer_ ? outer_->AddRef() : InnerAddRef(); }
    ULONG DelegateRelease() { return outer_ ? outer_->Release() : InnerRelease(); }

    // Finishes a newly allocated object (null when memory ran out) and hands it out, or destroys it.
    static HRESULT Activate(Component* fresh, IUnknown* outer, REFIID iid, void** out) noexcept;

private:
    // The unknown that does not delegate. It finds its object by its place in it, which spares every object a pointer.
    class InnerUnknown final : public IUnknown {
    public:
        STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;

    private:
        Component& Owner();
    };

    HRESULT InnerQuery(REFIID iid, void** out) noexcept;
    ULONG InnerAddRef() noexcept { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }
    ULONG InnerRelease() noexcept;
    void Destroy() noexcept;
    const InterfaceEntry* FindInterface(REFIID iid) const;
    HRESULT QueryMarshaler(REFIID iid, void** out) noexcept;

    InnerUnknown inner_;
    IUnknown* outer_ = nullptr;
    std::atomic<IUnknown*> marshaler_ = nullptr;
    std::atomic<ULONG> count_ = 1;
    Component* nextDoomed_ = nullptr;  // while it waits to be destroyed
};

}  // namespace quorvel
