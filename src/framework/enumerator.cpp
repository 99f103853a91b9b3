#include "framework/enumerator.h"

#include <algorithm>
#include <memory>

#include "framework/com_object.h"
#include "framework/module.h"

namespace quorvel {
namespace {

class Enumerator final : public ComObject<IEnumVARIANT> {
public:
    using Items = std::vector<ComPtr<IDispatch>>;

    Enumerator(std::shared_ptr<const Items> items, std::size_t position)
        : items_(std::move(items)), position_(position) {
        module::Lock();
    }
    ~Enumerator() override {
        items_.reset();
        module::Unlock();
    }

    STDMETHODIMP Next(ULONG wanted, VARIANT* values, ULONG* fetched) override {
        if (fetched) *fetched = 0;
        if (!values) return E_POINTER;
        const ULONG count = Available(wanted);
        for (ULONG i = 0; i < count; ++i) {
            values[i].vt = VT_DISPATCH;
            values[i].pdispVal = ComPtr<IDispatch>((*items_)[position_++]).detach();
        }
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG wanted) override {
        const ULONG count = Available(wanted);
        position_ += count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(IEnumVARIANT** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Guard([&] { *out = MakeObject<Enumerator>(items_, position_).detach(); });
    }

private:
    ULONG Available(ULONG wanted) const {
        return static_cast<ULONG>(std::min<std::size_t>(wanted, items_->size() - position_));
    }

    std::shared_ptr<const Items> items_;
    std::size_t position_;
};

}  // namespace

ComPtr<IEnumVARIANT> MakeEnumerator(std::vector<ComPtr<IDispatch>> items) {
    return MakeObject<Enumerator>(std::make_shared<const Enumerator::Items>(std::move(items)), 0);
}

}  // namespace quorvel
