/*
 * Carries out clone, copy and compare for a class that supplies only CopyProperties and
 * CompareProperties. Calls through IZOLObject first query the other object for this class's base
 * interface, then join the typed overloads in CopyInto and CompareWith. Those two deal with null
 * and with the object itself, so the virtual methods meet neither.
 */
#include "framework/object_base.h"

#include "framework/bstr.h"

namespace quorvel {

HRESULT ObjectBase::Clone(VARIANT_BOOL deep, IZOLObject** out) {
    if (!out) return E_POINTER;
    return Guard([&] { *out = Query<IZOLObject>(MakeClone(deep)).detach(); });
}

HRESULT ObjectBase::CopyTo(IZOLObject* target, VARIANT_BOOL deep) {
    // An object of an unrelated class yields null here, and so E_POINTER, just as a null target
    // does.
    return CopyInto(InterfaceOf(target, BaseIid()).get(), deep);
}

HRESULT ObjectBase::Equals(IZOLObject* other, VARIANT_BOOL* result) {
    return CompareWith(InterfaceOf(other, BaseIid()).get(), result);
}

HRESULT ObjectBase::InterfaceSupportsErrorInfo(REFIID iid) { return iid == DualIid() ? S_OK : S_FALSE; }

ComPtr<IUnknown> ObjectBase::MakeClone(VARIANT_BOOL deep) {
    ComPtr<IUnknown> clone;
    Check(Info().create(nullptr, DualIid(), clone.put_void()));
    CopyProperties(*clone, deep != VARIANT_FALSE);
    return clone;
}

HRESULT ObjectBase::CopyInto(IUnknown* target, VARIANT_BOOL deep) noexcept {
    if (!target) return E_POINTER;
    if (IsThisObject(target)) return S_OK;
    return Guard([&] { CopyProperties(*target, deep != VARIANT_FALSE); });
}

HRESULT ObjectBase::CompareWith(IUnknown* other, VARIANT_BOOL* result) noexcept {
    if (!other || !result) return E_POINTER;
    const HRESULT status = Guard([&] { *result = ToVariantBool(IsThisObject(other) || CompareProperties(*other)); });
    // The result is written even on failure, with a value that a derived class may override.
    if (FAILED(status)) *result = ResultOfFailedCompare();
    return status;
}

HRESULT ObjectBase::GetClassProgId(BSTR* out) const noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guard([&] { *out = Bstr(Info().progId).detach(); });
}

ComPtr<IUnknown> ObjectBase::InterfaceOf(IUnknown* object, REFIID iid) noexcept {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(iid, &found))) return nullptr;
    // The pointer is really of type iid, which lets Cloneable's callees cast it back.
    return ComPtr<IUnknown>::attach(static_cast<IUnknown*>(found));
}

bool ObjectBase::IsThisObject(IUnknown* other) noexcept {
    // COM identity holds only between IUnknown pointers, so the other object is queried before
    // comparing.
    return TryQuery<IUnknown>(other).get() == GetControllingUnknown();
}

}  // namespace quorvel
