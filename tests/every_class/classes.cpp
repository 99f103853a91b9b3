#include "tests/every_class/classes.h"

#include <algorithm>

#include "tests/support/objects.h"

namespace quorvel::test {
namespace {

void AddInterfaces(Class& info, const ComPtr<IUnknown>& object) {
    ULONG count = 0;
    IID* ids = nullptr;
    Require(As<ISPersistXml>(object)->GetInterfaceIIDs(&count, &ids), info.name + ".GetInterfaceIIDs");
    info.listed.assign(ids, ids + count);
    CoTaskMemFree(ids);

    info.interfaces = {FindInterface(info.defaultInterface)};
    for (const IID& iid : info.listed) {
        const Interface* found = FindInterface(iid);
        if (found && iid != info.defaultInterface) info.interfaces.push_back(found);
    }
}

void AddProperties(Class& info) {
    for (const Interface* each : info.interfaces) {
        for (const Operation& getter : each->operations) {
            if (getter.kind != INVOKE_PROPERTYGET || getter.parameters.size() != 1) continue;
            const auto isNamesake = [&](const Property& known) { return SameName(known.name(), getter.name); };
            if (std::ranges::any_of(info.properties, isNamesake)) continue;
            info.properties.push_back({info.name + "." + getter.name, each, &getter,
                                       each->Find(getter.name, INVOKE_PROPERTYPUT), info.ExceptionFor(getter.name)});
        }
    }
}

std::vector<Class> FindClasses() {
    std::vector<Class> classes;
    for (const Coclass& coclass : Coclasses()) {
        // The flag in the type library does not tell which classes a server has.
        ComPtr<IClassFactory> factory;
        if (FAILED(CoGetClassObject(coclass.clsid, CLSCTX_INPROC_SERVER, nullptr, __uuidof(IClassFactory),
                                    factory.put_void()))) {
            continue;
        }
        Class info{coclass, {}, {}, {}, {}};
        const ComPtr<IUnknown> object = info.New();
        if (coclass.sibling && !TryQuery<IZOLObject>(object)) continue;
        info.progId = ClassNameOf(object);
        AddInterfaces(info, object);
        AddProperties(info);
        classes.push_back(std::move(info));
    }
    return classes;
}

}  // namespace

Variant Property::Get(const AnyObject& object) const {
    Variant value;
    VARIANT* raw = value.put();
    void* out = type().type == VT_VARIANT ? static_cast<void*>(raw) : &raw->llVal;
    Require(CallSlot(As(object, declaredIn->iid).get(), getter->slot, out), "the get of " + path);
    if (type().type != VT_VARIANT) raw->vt = type().type;
    return value;
}

HRESULT Property::TryPut(const AnyObject& object, const Variant& value) const {
    const ComPtr<IUnknown> self = As(object, declaredIn->iid);
    const auto put = [&](auto argument) { return CallSlot(self.get(), putter->slot, argument); };
    const VARIANT& raw = value.get();
    switch (type().type) {
        case VT_I2:
        case VT_BOOL:
            return put(raw.iVal);
        case VT_I4:
        case VT_UI4:
            return put(raw.lVal);
        case VT_R8:
        case VT_DATE:
            return put(raw.dblVal);
        case VT_CY:
            return put(raw.cyVal);
        case VT_BSTR:
            return put(raw.bstrVal);
        case VT_VARIANT:
            return put(raw);
        case VT_UNKNOWN:
            return put(raw.punkVal ? As(raw.punkVal, type().iid).get() : nullptr);
    }
    Abandon(path + " is of the unexpected type " + std::to_string(type().type));
}

void Property::Put(const AnyObject& object, const Variant& value) const {
    Require(TryPut(object, value), "the put of " + path);
}

ComPtr<IUnknown> Class::New() const {
    ComPtr<IUnknown> created;
    Require(CreateInstance(clsid, created), "creating " + name);
    return created;
}

bool Class::Lists(const IID& iid) const { return std::ranges::count(listed, iid) != 0; }

Exception Class::ExceptionFor(std::string_view member) const {
    Exception inherited;
    for (const Exception& row : Exceptions()) {
        if (!SameName(row.member, member)) continue;
        if (SameName(row.owner, name)) return row;
        for (const Interface* each : interfaces) {
            if (SameName(row.owner, each->name)) inherited = row;
        }
    }
    return inherited;
}

const Property& Class::PropertyNamed(std::string_view member) const {
    for (const Property& property : properties) {
        if (SameName(property.name(), member)) return property;
    }
    Abandon(name + " has no property " + std::string(member));
}

const Parameter* Class::ItemType() const {
    const Operation* item = primary().Find("Item", INVOKE_PROPERTYGET);
    return item && primary().Find("FindIndexOf") ? &item->parameters.back() : nullptr;
}

const Parameter* Class::FormulaKindType() const {
    const Operation* remove = primary().Find("RemoveFormula");
    return remove ? &remove->parameters.front() : nullptr;
}

const std::vector<Class>& Classes() {
    static const std::vector<Class> classes = FindClasses();
    return classes;
}

const Class& ClassOfObject(const AnyObject& object) {
    const std::string progId = ClassNameOf(object);
    const auto found = std::ranges::find(Classes(), progId, &Class::progId);
    if (found == Classes().end()) Abandon(progId + " has no coclass in the type libraries");
    return *found;
}

ComPtr<IUnknown> As(const AnyObject& object, const IID& iid) {
    if (!object.identity()) Abandon("the object is null", object.where());
    ComPtr<IUnknown> found;
    Require(object.identity()->QueryInterface(iid, found.put_void()), "QueryInterface", object.where());
    return found;
}

}  // namespace quorvel::test
