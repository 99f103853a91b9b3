// The four operations that every class has, under its dual interface and under IZOLObject.
#pragma once

#include "framework/children.h"
#include "framework/component.h"
#include "framework/dispatch.h"

namespace quorvel {

// The part that does not depend on the class. An `IUnknown` argument here is the other object's base interface.
class ObjectBase : public Component, public IZOLObject, public ISupportErrorInfo {
public:
    STDMETHODIMP Clone(VARIANT_BOOL deep, IZOLObject** out) override;
    STDMETHODIMP CopyTo(IZOLObject* target, VARIANT_BOOL deep) override;
    STDMETHODIMP Equals(IZOLObject* other, VARIANT_BOOL* result) override;

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override;

protected:
    virtual const IID& DualIid() const = 0;
    virtual const IID& BaseIid() const = 0;

    // Both throw. The other object is never null and never this one.
    virtual void CopyProperties(IUnknown& target, bool deep) = 0;
    virtual bool CompareProperties(IUnknown& other) = 0;

    // What the caller of a compare that fails is left with.
    virtual VARIANT_BOOL ResultOfFailedCompare() const { return VARIANT_TRUE; }

    // A copy, as its dual interface. Throws.
    ComPtr<IUnknown> MakeClone(VARIANT_BOOL deep);
    HRESULT CopyInto(IUnknown* target, VARIANT_BOOL deep) noexcept;
    HRESULT CompareWith(IUnknown* other, VARIANT_BOOL* result) noexcept;
    HRESULT GetClassProgId(BSTR* out) const noexcept;

    // Null when there is no object or it lacks the interface.
    static ComPtr<IUnknown> InterfaceOf(IUnknown* object, REFIID iid) noexcept;

private:
    bool IsThisObject(IUnknown* other) noexcept;
};

// Joins the dual interface I to Base, which is ObjectBase or derives from it.
template <class I, class Base>
class Cloneable : public DispatchImpl<I>, public Base {
public:
    using Interface = I;
    using BaseInterface = BaseInterfaceOf<I>;

    using Base::Clone;
    using Base::CopyTo;
    using Base::Equals;

    STDMETHODIMP Clone(VARIANT_BOOL deep, BaseInterface** out) final {
        if (!out) return E_POINTER;
        return Guard([&] { *out = static_cast<I*>(this->MakeClone(deep).detach()); });
    }
    STDMETHODIMP CopyTo(BaseInterface* target, VARIANT_BOOL deep) final { return this->CopyInto(target, deep); }
    STDMETHODIMP Equals(BaseInterface* other, VARIANT_BOOL* result) final { return this->CompareWith(other, result); }
    STDMETHODIMP get_ClassName(BSTR* out) final { return this->GetClassProgId(out); }

private:
    const IID& DualIid() const final { return __uuidof(I); }
    const IID& BaseIid() const final { return __uuidof(BaseInterface); }
};

}  // namespace quorvel
