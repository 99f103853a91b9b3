// The DOM road: the host makes the root element, and the library does the rest.

#include "framework/utf8.h"
#include "host/context.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/root_element.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::host {
namespace {

// Walks the attributes, because Wine's getAttribute misses a prefixed one that was set rather than parsed.
Bstr AttributeOf(IXMLDOMElement& element, Name name) {
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    Check(element.get_attributes(attributes.put()));
    LONG count = 0;
    Check(attributes->get_length(&count));
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        Check(attributes->get_item(index, attribute.put()));
        Bstr attributeName;
        Check(attribute->get_nodeName(attributeName.put()));
        if (attributeName.view() != name.view()) continue;
        Variant value;
        Check(attribute->get_nodeValue(value.put()));
        return value.detach_text();
    }
    return {};
}

}  // namespace

Document SaveToDocument(IUnknown* object, const Options& options) {
    return Explained("Cannot save the object", [&] {
        if (!object) Fail(E_POINTER);
        const auto persistent = Query<ISPersistXml>(object);
        // The writer meets the same text, and refuses it.
        if (Document::AltersInvalidText()) SaveWithWriter(object);

        Bstr progId;
        Check(persistent->GetProgID(progId.put()));
        Document document = Document::New(ToUtf8(RootNameOf(progId.view())));
        Check(document.root()->setAttribute(xml::kTypeAttribute.bstr(), BorrowedVariant(progId.get())));
        const auto context = MakeObject<Context>(options);
        context->PrepareToSave(object);
        Check(persistent->Save(document.root(), TRUE, context.get()));
        return document;
    });
}

ComPtr<IUnknown> LoadFromDocument(const Document& document, IUnknown* target) {
    return Explained("Cannot load the document", [&] {
        IXMLDOMElement& root = *document.root();
        const auto context = MakeObject<Context>();
        if (const auto size = document.parsedSize()) context->LimitReferences(*size);
        Check(context->PutXmlVersion(AttributeOf(root, xml::kVersionAttribute).get()));
        const auto persistent =
            target ? Query<ISPersistXml>(target)
                   : context->factory().Create<ISPersistXml>(AttributeOf(root, xml::kTypeAttribute).view());
        context->PrepareToLoad(persistent.get(), xml::TextToLong(AttributeOf(root, xml::kIdAttribute).view()));
        Check(persistent->Load(&root, context.get()));
        Check(context->referenceStatus());
        return Query<IUnknown>(persistent);
    });
}

std::string SaveWithDom(IUnknown* object, const Options& options) {
    return SaveToDocument(object, options).Print(options.indent);
}

ComPtr<IUnknown> LoadWithDom(std::string_view xml) { return LoadFromDocument(Document::Parse(xml)); }

void LoadWithDom(std::string_view xml, IUnknown* target) {
    if (!target) FailWith(E_POINTER, "Cannot load the document");
    LoadFromDocument(Document::Parse(xml), target);
}

}  // namespace quorvel::host
