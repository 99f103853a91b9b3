/*
 * Builds, parses and prints XML documents on top of the MSXML DOM. New and Parse both start from
 * NewDocument, so they share its settings, and both hand the root element to the Document they
 * return. Print walks the tree from that root and sends each node to a Printer, which collects the
 * text.
 */
#include "host/document.h"

#include <vector>

#include "framework/items.h"
#include "framework/utf8.h"
#include "host/errors.h"
#include "host/printer.h"
#include "host/root_element.h"
#include "host/well_formed.h"
#include "host/windows/msxml.h"
#include "xml/dom_nodes.h"

namespace quorvel::host {
namespace {

// Loading is synchronous, so Parse can ask for the root as soon as load returns. Blank text stays
// in the tree as nodes, so Print can give it back.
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

void PrintStart(IXMLDOMNode& element, Printer<OLECHAR>& printer) {
    printer.StartElement(xml::NameOf(element).view());
    const auto attributes = Read(element, &IXMLDOMNode::get_attributes);
    const LONG count = Read(*attributes, &IXMLDOMNamedNodeMap::get_length);
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        Check(attributes->get_item(index, attribute.put()));
        printer.Attribute(xml::NameOf(*attribute).view(), xml::ValueOf(*attribute).view());
    }
}

// The "xml" property would change line ends.
void PrintTree(ComPtr<IXMLDOMNode> node, Printer<OLECHAR>& printer) {
    // Holds the elements whose start is printed and whose end is not, innermost last, so depth
    // costs heap and not call stack. A null node means that the innermost element has no more
    // children. For a root with an empty child followed by text, the child opens, null closes it
    // and moves on to the text, and the next null closes the root. That empties the stack and ends
    // the loop, so siblings of the root are not printed.
    std::vector<ComPtr<IXMLDOMNode>> open;
    do {
        const DOMNodeType type = node ? xml::TypeOf(*node) : NODE_INVALID;
        if (type == NODE_ELEMENT) {
            PrintStart(*node, printer);
            open.push_back(node);
            node = xml::FirstChild(*node);
        } else if (node) {
            if (type == NODE_TEXT || type == NODE_CDATA_SECTION) printer.Characters(xml::ValueOf(*node).view());
            node = xml::NextSibling(*node);
        } else {
            printer.EndElement(xml::NameOf(*open.back()).view());
            node = xml::NextSibling(*open.back());
            open.pop_back();
        }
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
        // A refused text is recognised by the missing root and not by the status of load, so that
        // ReportParseError can give the line and column.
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
