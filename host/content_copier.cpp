/*
 * Copies an object by replaying what it writes as load events on a new object of the same class.
 * CopyContent creates and opens the new object, then has the source write its element map to a
 * Copier, which turns each value into a start, a value and an end event at the current path. A
 * child goes through CopyContent first, so the copy reaches all the way down, and a child that is
 * held twice comes out as two objects.
 */
#include "host/content_copier.h"

#include "framework/variant.h"
#include "host/writer_base.h"

namespace quorvel::host {
namespace {

// Hands what one object writes to another as events.
class Copier final : public WriterBase {
public:
    Copier(IVQSAXEventHandler& target, ObjectFactory& factory) : target_(target), factory_(factory) {}

    STDMETHODIMP WriteStartElement(BSTR name, ISXmlContext*, LONG) override {
        return Guard([&] { Start(name); });
    }
    STDMETHODIMP WriteEndElement(BSTR name, ISXmlContext*) override {
        return Guard([&] { End(name); });
    }
    STDMETHODIMP WriteString(BSTR name, BSTR value, ISXmlContext*, LONG) override {
        return Deliver(name, &IVQSAXEventHandler::OnStringValue, value);
    }
    // The event driver also hands over a decrypted string through the plain string event, so the
    // value goes on as it is.
    STDMETHODIMP WriteEncryptedString(BSTR name, BSTR value, ISXmlContext*, LONG) override {
        return Deliver(name, &IVQSAXEventHandler::OnStringValue, value);
    }
    STDMETHODIMP WriteLong(BSTR name, LONG value, ISXmlContext*, LONG) override {
        return Deliver(name, &IVQSAXEventHandler::OnLongValue, value);
    }
    STDMETHODIMP WriteULong(BSTR name, ULONG value, ISXmlContext*, LONG) override {
        return Deliver(name, &IVQSAXEventHandler::OnULongValue, value);
    }
    STDMETHODIMP WriteDouble(BSTR name, double value, ISXmlContext*, LONG) override {
        return Deliver(name, &IVQSAXEventHandler::OnDoubleValue, value);
    }
    STDMETHODIMP WriteBool(BSTR name, VARIANT_BOOL value, ISXmlContext*, LONG) override {
        return Deliver(name, &IVQSAXEventHandler::OnBoolValue, value);
    }
    STDMETHODIMP WriteObject(BSTR name, IVQXmlSerialize* value, ISXmlContext*, LONG) override {
        return Guard(
            [&] { return Deliver(name, &IVQSAXEventHandler::OnObjectValue, CopyContent(value, factory_).get()); });
    }
    STDMETHODIMP WriteVariant(BSTR name, VARIANT value, ISXmlContext*, LONG) override {
        return Guard([&] {
            // Kept in a local, since the target is handed a bare VARIANT whose content must last
            // through the call.
            const Variant copy =
                IsObjectVarType(value.vt) ? Variant(CopyContent(value.punkVal, factory_)) : Variant::CopyOf(value);
            return Deliver(name, &IVQSAXEventHandler::OnVariantValue, copy.get());
        });
    }

private:
    // Whether the target knows the element.
    bool Start(BSTR name) {
        // The slash goes only between names: A, and then B inside it, give A/B.
        if (!path_.empty()) path_.push_back('/');
        path_.append(ViewOf(name));
        SAXValueType type = SAXValueNone;
        // Another success code than S_OK makes Deliver leave out the value, while a failure throws
        // and ends the copy.
        return Check(target_.OnStartElement(path_.c_str(), nullptr, &type)) == S_OK;
    }

    void End(BSTR name) {
        Check(target_.OnEndElement(path_.c_str()));
        // Cuts the name and the slash before it, so A/B becomes A. The outermost name has no
        // slash, and there the minimum keeps the subtraction from wrapping below zero.
        path_.resize(path_.size() - std::min<std::size_t>(path_.size(), SysStringLen(name) + 1));
    }

    template <class Event, class Value>
    HRESULT Deliver(BSTR name, Event event, Value value) {
        return Guard([&] {
            if (Start(name)) Check((target_.*event)(path_.c_str(), value));
            End(name);
        });
    }

    IVQSAXEventHandler& target_;
    ObjectFactory& factory_;
    Text path_;
};

}  // namespace

ComPtr<IUnknown> CopyContent(IUnknown* source, ObjectFactory& factory) {
    const auto serializable = Query<IVQXmlSerialize>(source);
    if (!serializable) return nullptr;
    Bstr progId;
    Check(serializable->GetProgID(progId.put()));
    const auto copy = factory.Create<IVQSAXEventHandler>(progId.view());

    SAXValueType type = SAXValueNone;
    // The empty path stands for the object itself. Its members have to come between this event and
    // the closing one below.
    Check(copy->OnStartElement(OLESTR(""), nullptr, &type));
    Copier copier(*copy, factory);
    Check(serializable->WriteElementMap(&copier, nullptr));
    Check(copy->OnEndElement(OLESTR("")));
    return Query<IUnknown>(copy);
}

}  // namespace quorvel::host
