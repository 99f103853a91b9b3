// Writes into one element of the host's document. Everything here throws on a failure.
#pragma once

#include "xml/host_context.h"

#include <msxml2.h>

namespace quorvel::xml {

class DomWriter {
public:
    DomWriter(ComPtr<IXMLDOMElement> element, IXMLDOMDocument& document, HostContext& context)
        : element_(std::move(element)), document_(document), context_(context) {}

    // A child joins the document only once `fill` has written it, so that a failed save leaves no half of one.
    void AppendElement(Name name, auto fill) {
        DomWriter child = NewElement(name);
        fill(child);
        Check(element_->appendChild(child.element_.get(), nullptr));
    }

    void SetAttribute(Name name, BSTR value);
    void WriteVersionAttribute();

    // These fill the element itself. Null text is marked nil; a null object leaves the element empty.
    void WriteNodeText(BSTR text);
    void WriteObjectToElement(IUnknown* object);

    // These append a child element; for a null value, none when the context omits them.
    void WriteStringElement(Name name, BSTR text);
    void WriteEncryptedStringElement(Name name, BSTR password);
    void WriteChildObjectElement(Name name, IUnknown* object);

    void WriteLongElement(Name name, LONG value);
    void WriteDoubleElement(Name name, double value);
    void WriteBoolElement(Name name, bool value);
    void WriteVariantElement(Name name, const VARIANT& value);

private:
    DomWriter NewElement(Name name);
    void AppendText(BSTR text);
    void AppendTextElement(Name name, BSTR text);
    void WriteObject(ISPersistXml& object);
    void WriteVariantValue(const VARIANT& value);

    ComPtr<IXMLDOMElement> element_;
    IXMLDOMDocument& document_;
    HostContext& context_;
};

}  // namespace quorvel::xml
