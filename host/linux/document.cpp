/*
 * Makes, parses and prints documents on a pugixml tree. New and Parse each set up a PugiDocument
 * and hand its root element to a Document. Print goes from that element back to the pugixml node
 * and walks the tree directly, without a DOM wrapper for each node.
 */
#include "host/document.h"

#include "framework/utf8.h"
#include "framework/variant.h"
#include "host/errors.h"
#include "host/linux/pugi_dom.h"
#include "host/linux/pugi_tree.h"
#include "host/printer.h"
#include "host/root_element.h"

namespace quorvel::host {
namespace {

void PrintStart(pugi::xml_node element, Printer<char>& printer) {
    printer.StartElement(element.name());
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        printer.Attribute(attribute.name(), attribute.value());
    }
}

// Walks without recursion, so the depth of a document costs no stack. A null node means that
// parent has no children left and can be closed. For a root a that holds b and then the text x,
// the calls are start a, start b, end b, text x, end a.
void PrintTree(pugi::xml_node root, Printer<char>& printer) {
    PrintStart(root, printer);
    pugi::xml_node parent = root;
    pugi::xml_node node = root.first_child();
    while (true) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_element) {
            PrintStart(node, printer);
            parent = std::exchange(node, node.first_child());
        } else if (type != pugi::node_null) {
            printer.Characters(node.value());
            node = node.next_sibling();
        } else {
            printer.EndElement(parent.name());
            // Tested before the step to a sibling, so nothing outside the root is printed.
            if (parent == root) return;
            node = parent.next_sibling();
            parent = parent.parent();
        }
    }
}

}  // namespace

Document Document::New(std::string_view rootName) {
    return Explained("Cannot make a document", [&] {
        const auto document = PugiDocument::New();
        ComPtr<IXMLDOMElement> root;
        Check(document->createElement(BstrFromUtf8(rootName).get(), root.put()));
        Check(root->setAttribute(kInstanceNamespaceAttribute.bstr(), BorrowedVariant(kInstanceNamespace.bstr())));
        // A new element hangs under the document's holding node until this moves it to the top of
        // the tree.
        if (!document->tree().append_move(static_cast<PugiNode&>(*root).node())) Fail(E_FAIL);
        return Document(root);
    });
}

Document Document::Parse(std::string_view xml) {
    const auto document = PugiDocument::New();
    ParseTree(xml, document->tree());
    // Wrap has already counted the reference, so attach takes it over without adding another.
    return Document(ComPtr<IXMLDOMElement>::attach(document->Wrap(document->tree().document_element())), xml.size());
}

bool Document::AltersInvalidText() { return false; }

std::string Document::Print(bool indent) const {
    return Explained("Cannot print the document", [&] {
        Printer<char> printer(indent);
        PrintTree(static_cast<PugiNode&>(*root_).node(), printer);
        return printer.Finish();
    });
}

}  // namespace quorvel::host
