#include "host/document.h"

#include <vector>

#include "framework/utf8.h"
#include "host/errors.h"
#include "host/printer.h"
#include "host/root_element.h"
#include "host/well_formed.h"
#include "host/windows/msxml.h"

namespace quorvel::host {
namespace {

ComPtr<IXMLDOMDocument> NewDocument() {
    auto document = CreateMsxml<IXMLDOMDocument>(L"Msxml2.DOMDocument.3.0");
    Check(document->put_async(VARIANT_FALSE));
    Check(document->put_preserveWhiteSpace(VARIANT_TRUE));
    return document;
}

[[noreturn]] void ReportParseError(IXMLDOMDocument& document) {
    ComPtr<IXMLDOMParseError> error;
    Check(document.get_parseError(error.put()));
    LONG line = 0;
    LONG column = 0;
    error->get_line(&line);
    error->get_linepos(&column);
    FailMalformed(line, column, "MSXML refuses the document");
}

Bstr NameOf(IXMLDOMNode& node) {
    Bstr name;
    Check(node.get_nodeName(name.put()));
    return name;
}

Bstr ValueOf(IXMLDOMNode& node) {
    Variant value;
    Check(node.get_nodeValue(value.put()));
    return value.detach_text();
}

void PrintStart(IXMLDOMNode& element, Printer<OLECHAR>& printer) {
    printer.StartElement(NameOf(element).view());
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    Check(element.get_attributes(attributes.put()));
    LONG count = 0;
    Check(attributes->get_length(&count));
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        Check(attributes->get_item(index, attribute.put()));
        printer.Attribute(NameOf(*attribute).view(), ValueOf(*attribute).view());
    }
}

// The "xml" property would change line ends.
void PrintTree(ComPtr<IXMLDOMNode> node, Printer<OLECHAR>& printer) {
    std::vector<ComPtr<IXMLDOMNode>> open;
    do {
        DOMNodeType type = NODE_INVALID;
        if (node) Check(node->get_nodeType(&type));
        ComPtr<IXMLDOMNode> next;
        if (type == NODE_ELEMENT) {
            PrintStart(*node, printer);
            open.push_back(node);
            Check(node->get_firstChild(next.put()));
        } else if (node) {
            if (type == NODE_TEXT || type == NODE_CDATA_SECTION) printer.Characters(ValueOf(*node).view());
            Check(node->get_nextSibling(next.put()));
        } else {
            printer.EndElement(NameOf(*open.back()).view());
            Check(open.back()->get_nextSibling(next.put()));
            open.pop_back();
        }
        node = next;
    } while (!open.empty());
}

}  // namespace

Document Document::New(std::string_view rootName) {
    return Explained("Cannot make a document", [&] {
        const auto document = NewDocument();
        ComPtr<IXMLDOMElement> root;
        Check(document->createElement(BstrFromUtf8(rootName).get(), root.put()));
        Check(document->putref_documentElement(root.get()));
        Check(root->setAttribute(kInstanceNamespaceAttribute.bstr(), BorrowedVariant(kInstanceNamespace.bstr())));
        return Document(root);
    });
}

Document Document::Parse(std::string_view xml) {
    CheckWellFormed(xml);
    return Explained("Cannot parse the document", [&] {
        const auto document = NewDocument();
        VARIANT_BOOL loaded = VARIANT_FALSE;
        document->load(ByteArrayOf(xml).get(), &loaded);
        ComPtr<IXMLDOMElement> root;
        if (loaded) Check(document->get_documentElement(root.put()));
        if (!root) ReportParseError(*document);
        return Document(root, xml.size());
    });
}

// Wine's keeps UTF-8: it ends text at a zero and replaces a lone surrogate.
bool Document::AltersInvalidText() { return true; }

std::string Document::Print(bool indent) const {
    return Explained("Cannot print the document", [&] {
        Printer<OLECHAR> printer(indent);
        PrintTree(root_, printer);
        return printer.Finish();
    });
}

}  // namespace quorvel::host
