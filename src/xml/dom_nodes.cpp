/*
 * Wraps the DOM calls that the reader needs and gathers an element's leading text from its nodes.
 * ReadNodeText walks the children through the small accessors, and ReadNodeString builds on it,
 * turning to the nil attribute when no text was found. ReadAttribute asks the DOM by name first
 * and falls back on a walk of the attributes for prefixed names.
 */
#include "xml/dom_nodes.h"

#include "framework/items.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {
namespace {

Bstr WalkAttributesFor(IXMLDOMElement& element, Name name) {
    const auto attributes = Read(element, &IXMLDOMNode::get_attributes);
    const LONG count = attributes ? Read(*attributes, &IXMLDOMNamedNodeMap::get_length) : 0;
    for (LONG index = 0; index < count; ++index) {
        ComPtr<IXMLDOMNode> attribute;
        Check(attributes->get_item(index, attribute.put()));
        // Compares the whole name, prefix included, so the same namespace under another prefix
        // does not match.
        if (attribute && NameOf(*attribute).view() == name.view()) return ValueOf(*attribute);
    }
    return {};
}

}  // namespace

DOMNodeType TypeOf(IXMLDOMNode& node) { return Read(node, &IXMLDOMNode::get_nodeType); }

Bstr NameOf(IXMLDOMNode& node) { return Read(node, &IXMLDOMNode::get_nodeName); }

Bstr ValueOf(IXMLDOMNode& node) { return Read(node, &IXMLDOMNode::get_nodeValue).detach_text(); }

ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode& node) { return Read(node, &IXMLDOMNode::get_firstChild); }

ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode& node) { return Read(node, &IXMLDOMNode::get_nextSibling); }

Bstr ReadAttribute(IXMLDOMElement& element, Name name) {
    Variant value;
    const HRESULT status = element.getAttribute(name.bstr(), value.put());
    // The type is tested before the status, since a value that arrived as text settles the matter.
    if (value.type() == VT_BSTR) return value.detach_text();

    // Some DOMs do not find a prefixed attribute by name in a tree that was built in memory.
    if (status != E_OUTOFMEMORY && name.view().find(':') != TextView::npos) return WalkAttributesFor(element, name);
    // Reached for a lack of memory or for a name without a prefix. A failure throws here;
    // otherwise the attribute is absent and the result null.
    Check(status);
    return {};
}

// A parser may leave one text in several nodes: around a comment or a CDATA section, for instance.
Bstr ReadNodeText(IXMLDOMNode& element) {
    Bstr first;
    Text rest;
    for (auto node = FirstChild(element); node; node = NextSibling(*node)) {
        const DOMNodeType type = TypeOf(*node);
        // Text after the first child element is left out: for the children x, element b, y the
        // result is x.
        if (type == NODE_ELEMENT) break;
        if (type != NODE_TEXT && type != NODE_CDATA_SECTION) continue;
        // The first piece is kept as it came, so an element with a single text node needs no
        // joining. Empty pieces before it are passed over.
        if (first.empty()) {
            first = ValueOf(*node);
        } else {
            rest += ValueOf(*node).view();
        }
    }
    if (first.empty()) return {};
    return rest.empty() ? std::move(first) : Bstr(rest.insert(0, first.view()));
}

Bstr ReadNodeString(IXMLDOMNode& element) {
    if (Bstr text = ReadNodeText(element)) return text;
    // Asked for only when there is no text, so a nil mark on an element that has text is ignored.
    const Bstr nil = ReadAttribute(*Query<IXMLDOMElement>(&element), kNilAttribute);
    return TextToBool(nil.view()) ? Bstr() : Bstr(""_name);
}

}  // namespace quorvel::xml
