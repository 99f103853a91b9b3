// A serializer moves one kind of member over the three roads:
//   Save, Load        the DOM road; an absent element gives the type's empty value
//   Write             the writer road
//   kType, SetValue   the event road; an absent element leaves the member alone
// A container also has Reset, which empties it before the events arrive. One whose element has parts has Announce in
// place of kType.
#pragma once

#include "framework/items.h"
#include "framework/members.h"
#include "quorvel.h"
#include "xml/dom_reader.h"
#include "xml/dom_writer.h"
#include "xml/map_writer.h"
#include "xml/sax_value.h"
#include "xml/tag_map.h"
#include "xml/value_text.h"

namespace quorvel::xml {

// The serializer that a stored type gets unless its row names another.
template <class T>
struct Serializer;

// Colours are unsigned in the interfaces and signed in XML.
template <class T>
struct NumberSerializer {
    static constexpr SAXValueType kType = SAXValueLong;
    static void Save(T value, DomWriter& dom, Name name) { dom.WriteLongElement(name, static_cast<LONG>(value)); }
    static void Load(T& value, DomReader& dom, Name name) {
        const Bstr text = dom.ReadTextElement(name);
        value = static_cast<T>(std::is_same_v<T, SHORT> ? TextToShort(text.view()) : TextToLong(text.view()));
    }
    static void Write(T value, MapWriter& writer, Name name) { writer.WriteLong(name, static_cast<LONG>(value)); }
    static void SetValue(T& value, const SaxValue& given) { value = static_cast<T>(Expect<LONG>(given)); }
};

template <class T>
requires std::is_integral_v<T>
struct Serializer<T> : NumberSerializer<T> {
};

template <>
struct Serializer<double> {
    static constexpr SAXValueType kType = SAXValueDouble;
    static void Save(double value, DomWriter& dom, Name name) { dom.WriteDoubleElement(name, value); }
    static void Load(double& value, DomReader& dom, Name name) {
        value = TextToDouble(dom.ReadTextElement(name).view());
    }
    static void Write(double value, MapWriter& writer, Name name) { writer.WriteDouble(name, value); }
    static void SetValue(double& value, const SaxValue& given) { value = Expect<double>(given); }
};

template <class T>
struct BoolSerializer {
    static constexpr SAXValueType kType = SAXValueBool;
    static void Save(T value, DomWriter& dom, Name name) { dom.WriteBoolElement(name, bool(value)); }
    static void Load(T& value, DomReader& dom, Name name) {
        value = From(TextToBool(dom.ReadTextElement(name).view()));
    }
    static void Write(T value, MapWriter& writer, Name name) { writer.WriteBool(name, bool(value)); }
    static void SetValue(T& value, const SaxValue& given) { value = From(Expect<bool>(given)); }

private:
    static T From(bool value) { return T(ToVariantBool(value)); }
};

template <>
struct Serializer<bool> : BoolSerializer<bool> {};

template <>
struct Serializer<BoolWord> : BoolSerializer<BoolWord> {};

// On both reading roads, a tag that the map lacks leaves the value as it is.
template <class Enum>
requires std::is_enum_v<Enum>
struct Serializer<Enum> {
    static constexpr SAXValueType kType = SAXValueString;
    static void Save(Enum value, DomWriter& dom, Name name) { dom.WriteStringElement(name, TagOf(value)); }
    static void Load(Enum& value, DomReader& dom, Name name) { SetValue(value, dom.ReadTextElement(name).get()); }
    static void Write(Enum value, MapWriter& writer, Name name) { writer.WriteString(name, TagOf(value)); }
    static void SetValue(Enum& value, const SaxValue& given) {
        value = static_cast<Enum>(LookupEnumValue(TagMapOf<Enum>(), ViewUpToZero(Expect<BSTR>(given)), value));
    }

private:
    static BSTR TagOf(Enum value) { return LookupEnumTag(TagMapOf<Enum>(), value).bstr(); }
};

template <>
struct Serializer<Bstr> {
    static constexpr SAXValueType kType = SAXValueString;
    static void Save(const Bstr& value, DomWriter& dom, Name name) { dom.WriteStringElement(name, value.get()); }
    static void Load(Bstr& value, DomReader& dom, Name name) { value = dom.ReadStringElement(name); }
    static void Write(const Bstr& value, MapWriter& writer, Name name) { writer.WriteString(name, value.get()); }
    static void SetValue(Bstr& value, const SaxValue& given) { value = Bstr::CopyOf(Expect<BSTR>(given)); }
};

// The library scrambles on the DOM road; on the other two the host does.
struct EncryptedStringSerializer : Serializer<Bstr> {
    static constexpr SAXValueType kType = SAXValueEncryptedString;
    static void Save(const Bstr& value, DomWriter& dom, Name name) {
        dom.WriteEncryptedStringElement(name, value.get());
    }
    static void Load(Bstr& value, DomReader& dom, Name name) { value = dom.ReadEncryptedStringElement(name); }
    static void Write(const Bstr& value, MapWriter& writer, Name name) {
        writer.WriteEncryptedString(name, value.get());
    }
};

template <>
struct Serializer<Variant> {
    static constexpr SAXValueType kType = SAXValueVariant;
    static void Save(const Variant& value, DomWriter& dom, Name name) { dom.WriteVariantElement(name, value.get()); }
    static void Load(Variant& value, DomReader& dom, Name name) { value = dom.ReadVariantElement(name); }
    static void Write(const Variant& value, MapWriter& writer, Name name) { writer.WriteVariant(name, value.get()); }
    static void SetValue(Variant& value, const SaxValue& given) {
        if (IUnknown* const* object = std::get_if<IUnknown*>(&given)) {
            value = *object ? Variant(ComPtr<IUnknown>(*object)) : Variant();
        } else {
            value = Variant::CopyOf(*Expect<const VARIANT*>(given));
        }
    }
};

// An object of the wrong class is an absent child on the DOM road, and an error on the event road.
template <class Holder, class I>
struct ChildSerializer {
    static constexpr SAXValueType kType = SAXValueObject;
    static void Save(const Holder& child, DomWriter& dom, Name name) {
        dom.WriteChildObjectElement(name, Written(child.get()).get());
    }
    static void Load(Holder& child, DomReader& dom, Name name) {
        child = nullptr;
        child = TryQuery<I>(dom.ReadChildObjectElement(name));
    }
    static void Write(const Holder& child, MapWriter& writer, Name name) {
        writer.WriteObject(name, Written(child.get()).get());
    }
    static void SetValue(Holder& child, const SaxValue& given) {
        IUnknown* object = Expect<IUnknown*>(given);
        const auto replaced = ComPtr<I>::attach(child.detach());
        child = Query<I>(object);
    }

private:
    // Merely reading an owner's formulas makes the collection, so an empty one is written as none. The child is held,
    // since a host's collection may take itself out of its owner while it counts.
    static ComPtr<I> Written(ComPtr<I> child) {
        if constexpr (std::is_base_of_v<IZOLConditionFormulas, I>) {
            if (child && CountOf(*child) < 1) return nullptr;
        }
        return child;
    }
};

template <class I>
struct Serializer<ComPtr<I>> : ChildSerializer<ComPtr<I>, I> {};

template <class I>
struct Serializer<AtomicChild<I>> : ChildSerializer<AtomicChild<I>, I> {};

}  // namespace quorvel::xml
