// A pugixml tree behind the DOM interfaces. Like the tree, they are for one thread at a time.
#pragma once

#include <msxml2.h>

#include <deque>
#include <pugixml.hpp>

#include "framework/com_ptr.h"
#include "framework/text.h"

namespace quorvel::host {

class PugiDocument;

// An element, an attribute, or a run of text and CDATA seen as one text node. Recycled by its document. A new text
// node holds its text until it is appended, and then joins the tree where it belongs, without a move.
class PugiNode final : public IXMLDOMElement, public IXMLDOMText {
public:
    explicit PugiNode(PugiDocument& document) : document_(document) {}

    pugi::xml_node node() const { return node_; }

    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override { return ++count_; }
    ULONG Release() override;

    HRESULT get_nodeName(BSTR* name) override;
    HRESULT get_nodeValue(VARIANT* value) override;
    HRESULT put_nodeValue(VARIANT) override { return E_NOTIMPL; }
    HRESULT get_nodeType(DOMNodeType* type) override;
    HRESULT get_firstChild(IXMLDOMNode** child) override;
    HRESULT get_nextSibling(IXMLDOMNode** sibling) override;
    HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) override;
    HRESULT appendChild(IXMLDOMNode* child, IXMLDOMNode** appended) override;
    HRESULT get_ownerDocument(IXMLDOMDocument** document) override;
    HRESULT getAttribute(BSTR name, VARIANT* value) override;
    HRESULT setAttribute(BSTR name, VARIANT value) override;

private:
    friend class PugiDocument;

    pugi::xml_attribute FindAttribute(TextView name) const;
    HRESULT AppendNewText(PugiNode& text);

    PugiDocument& document_;
    pugi::xml_node node_;
    pugi::xml_attribute attribute_;
    std::string newText_;
    bool isNewText_ = false;  // then node_ is null; a flag, since testing node_ would call into pugixml
    DOMNodeType type_ = NODE_INVALID;
    ULONG count_ = 0;
    PugiNode* nextFree_ = nullptr;
};

// Every node in use holds a reference to its document.
class PugiDocument final : public IXMLDOMDocument {
public:
    static ComPtr<PugiDocument> New() { return new PugiDocument; }

    pugi::xml_document& tree() { return tree_; }

    // Each hands out a counted reference.
    PugiNode* Wrap(pugi::xml_node node);
    PugiNode* Wrap(pugi::xml_attribute attribute);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override { return ++count_; }
    ULONG Release() override;

    HRESULT get_nodeName(BSTR*) override { return E_NOTIMPL; }
    HRESULT get_nodeValue(VARIANT*) override { return E_NOTIMPL; }
    HRESULT put_nodeValue(VARIANT) override { return E_NOTIMPL; }
    HRESULT get_nodeType(DOMNodeType* type) override;
    HRESULT get_firstChild(IXMLDOMNode**) override { return E_NOTIMPL; }
    HRESULT get_nextSibling(IXMLDOMNode**) override { return E_NOTIMPL; }
    HRESULT get_attributes(IXMLDOMNamedNodeMap**) override { return E_NOTIMPL; }
    HRESULT appendChild(IXMLDOMNode*, IXMLDOMNode**) override { return E_NOTIMPL; }
    HRESULT get_ownerDocument(IXMLDOMDocument**) override { return E_NOTIMPL; }
    HRESULT createElement(BSTR name, IXMLDOMElement** element) override;
    HRESULT createTextNode(BSTR data, IXMLDOMText** text) override;

private:
    friend class PugiNode;

    PugiDocument() = default;

    PugiNode* Acquire(DOMNodeType type);
    pugi::xml_node NewNode(pugi::xml_node_type type);

    // Valid until the next call, and ends in a zero.
    std::string_view Narrow(TextView text);
    std::string_view NarrowWithCheck(TextView text);

    pugi::xml_document tree_;
    pugi::xml_node unattached_;  // holds new nodes until they are appended, since pugixml has no loose ones
    std::deque<PugiNode> nodes_;
    PugiNode* firstFree_ = nullptr;
    std::string narrow_;
    ULONG count_ = 0;
};

}  // namespace quorvel::host
