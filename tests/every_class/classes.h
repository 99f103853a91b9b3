// The classes of both servers and their properties, reached by slot so that hidden interfaces are covered too.
#pragma once

#include <string>
#include <vector>

#include "tests/every_class/exceptions.h"
#include "tests/support/calls.h"
#include "tests/support/type_library.h"

namespace quorvel::test {

struct Property {
    std::string path;  // "Border.BorderColor"
    const Interface* declaredIn;
    const Operation* getter;
    const Operation* putter;  // may be null
    Exception exception;

    const std::string& name() const { return getter->name; }
    const Parameter& type() const { return getter->parameters.back(); }
    bool Is(unsigned traits) const { return (exception.traits & traits) != 0; }
    bool HoldsObject() const { return type().type == VT_UNKNOWN; }

    // Whether it is a piece of the object's state that a put sets.
    bool IsStored() const { return putter && !Is(kView | kPutIgnored); }

    // An object travels as VT_UNKNOWN. A failure ends the test.
    Variant Get(const AnyObject& object) const;
    void Put(const AnyObject& object, const Variant& value) const;
    HRESULT TryPut(const AnyObject& object, const Variant& value) const;
};

struct Class : Coclass {
    std::string progId;
    std::vector<IID> listed;                   // by GetInterfaceIIDs
    std::vector<const Interface*> interfaces;  // those of them that a type library has, the default one first
    std::vector<Property> properties;          // without arguments, in slot order

    ComPtr<IUnknown> New() const;
    bool Lists(const IID& iid) const;
    Exception ExceptionFor(std::string_view member) const;
    bool Is(Trait trait) const { return (ExceptionFor("").traits & trait) != 0; }
    const Interface& primary() const { return *interfaces.front(); }
    const Property& PropertyNamed(std::string_view member) const;

    // The type of the items of a list, and of the kinds of a formula collection. Null for any other class.
    const Parameter* ItemType() const;
    const Parameter* FormulaKindType() const;
};

// Every coclass that can be created and answers IZOLObject.
const std::vector<Class>& Classes();

const Class& ClassOfObject(const AnyObject& object);

// The object's pointer for an interface.
ComPtr<IUnknown> As(const AnyObject& object, const IID& iid);

}  // namespace quorvel::test
