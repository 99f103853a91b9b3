// The DOM road: the host makes the root element, and the library does the rest.

#include "framework/utf8.h"
#include "host/context.h"
#include "host/document.h"
#include "host/errors.h"
#include "host/root_element.h"
#include "xml/dom_nodes.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::host {

Document SaveToDocument(IUnknown* object, const Options& options) {
    return Explained("Cannot save the object", [&] {
        // Checked inside the body, so that a null object is reported as an XmlError like any other
        // failure.
        if (!object) Fail(E_POINTER);
        const auto persistent = Query<ISPersistXml>(object);
        // The writer meets the same text, and refuses it.
        if (Document::AltersInvalidText()) SaveWithWriter(object);

        Bstr progId;
        Check(persistent->GetProgID(progId.put()));
        Document document = Document::New(ToUtf8(RootNameOf(progId.view())));
        // LoadFromDocument reads this attribute to know which class to create when it gets no
        // target.
        Check(document.root()->setAttribute(xml::kTypeAttribute.bstr(), BorrowedVariant(progId.get())));
        const auto context = MakeObject<Context>(options);
        // Has to come before Save: asked about a child first, the index would not yet know of
        // other holders elsewhere in the tree.
        context->PrepareToSave(object);
        Check(persistent->Save(document.root(), TRUE, context.get()));
        return document;
    });
}

ComPtr<IUnknown> LoadFromDocument(const Document& document, IUnknown* target) {
    return Explained("Cannot load the document", [&] {
        IXMLDOMElement& root = *document.root();
        const auto context = MakeObject<Context>();
        // A document without a parsed size has nothing to measure references against, so its load
        // has no limit.
        if (const auto size = document.parsedSize()) context->LimitReferences(*size);
        // Set before the load starts, so that any object asking the context for the version gets
        // this document's.
        Check(context->PutXmlVersion(xml::ReadAttribute(root, xml::kVersionAttribute).get()));
        const auto persistent =
            target ? Query<ISPersistXml>(target)
                   : context->factory().Create<ISPersistXml>(xml::ReadAttribute(root, xml::kTypeAttribute).view());
        context->PrepareToLoad(persistent.get(), xml::TextToLong(xml::ReadAttribute(root, xml::kIdAttribute).view()));
        // Not checked at once: a refused reference must fail the load even if this status is a
        // success.
        const HRESULT loaded = persistent->Load(&root, context.get());
        context->CheckReferences();
        Check(loaded);
        return Query<IUnknown>(persistent);
    });
}

std::string SaveWithDom(IUnknown* object, const Options& options) {
    // Indenting concerns only the printed text, so the tree is the same with or without it.
    return SaveToDocument(object, options).Print(options.indent);
}

ComPtr<IUnknown> LoadWithDom(std::string_view xml) { return LoadFromDocument(Document::Parse(xml)); }

void LoadWithDom(std::string_view xml, IUnknown* target) {
    // Without this check a null target would mean creating a new object, which the caller would
    // never receive.
    if (!target) FailWith(E_POINTER, "Cannot load the document");
    LoadFromDocument(Document::Parse(xml), target);
}

}  // namespace quorvel::host
