#include "module/server/class_factory.h"

#include <array>
#include <atomic>

#include "framework/module.h"

namespace quorvel {
namespace {

// Lives as long as the module. The module's own reference does not lock it; every other one does.
class ClassFactory final : public IClassFactory {
public:
    void Serve(const ClassInfo& info) { info_ = &info; }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = iid == __uuidof(IClassFactory) || iid == __uuidof(IUnknown) ? this : nullptr;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override {
        module::Lock();
        return count_.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = count_.fetch_sub(1, std::memory_order_relaxed) - 1;
        module::Unlock();
        return left;
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer && iid != __uuidof(IUnknown)) return CLASS_E_NOAGGREGATION;
        return info_->create(outer, iid, out);
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? module::Lock() : module::Unlock();
        return S_OK;
    }

private:
    const ClassInfo* info_ = nullptr;
    std::atomic<ULONG> count_{1};
};

// In the order of the class-object map.
struct ClassFactories : std::array<ClassFactory, kMaxClasses> {
    ClassFactories() {
        auto factory = begin();
        for (const ClassMapEntry& entry : ThisServer().classMap) (factory++)->Serve(entry.info());
    }
};

}  // namespace

IClassFactory* FindClassFactory(REFCLSID clsid) noexcept {
    static ClassFactories factories;
    const auto position = module::FindClass(clsid);
    return position ? &factories[*position] : nullptr;
}

}  // namespace quorvel
