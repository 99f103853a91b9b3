// The XML DOM operations that the library calls on a host's document.
#pragma once

#include <ole2.h>

// The numbers jump from 4 to 9, so code that branches on a node type needs a default case for
// values without a name.
enum DOMNodeType {
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_DOCUMENT = 9,
};

struct IXMLDOMDocument;
struct IXMLDOMNamedNodeMap;

// A getter that has nothing to hand out answers S_FALSE and null.
struct IXMLDOMNode : IUnknown {
    // Declaration order fixes each method's vtable slot after IUnknown's three. A host's
    // implementation and the library must be compiled with the same order, or calls land in the
    // wrong method.
    virtual HRESULT get_nodeName(BSTR* name) = 0;
    virtual HRESULT get_nodeValue(VARIANT* value) = 0;
    // By COM convention the caller still owns what the variant holds, so an implementation copies
    // whatever it wants to keep.
    virtual HRESULT put_nodeValue(VARIANT value) = 0;
    virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
    virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
    virtual HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) = 0;
    virtual HRESULT appendChild(IXMLDOMNode* child, IXMLDOMNode** appended) = 0;
    virtual HRESULT get_ownerDocument(IXMLDOMDocument** document) = 0;
};
// Must stay at global scope, because the macro specialises a template of another namespace. It
// serves __uuidof and, unlike QUORVEL_PLATFORM_IID, defines no IID_ constant.
__CRT_UUID_DECL(IXMLDOMNode, 0x2933bf80, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)

struct IXMLDOMNamedNodeMap : IUnknown {
    // Indexes start at 0, so a map of length 3 is read with 0, 1 and 2.
    virtual HRESULT get_item(LONG index, IXMLDOMNode** item) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
};
__CRT_UUID_DECL(IXMLDOMNamedNodeMap, 0x2933bf83, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)

struct IXMLDOMElement : IXMLDOMNode {
    virtual HRESULT getAttribute(BSTR name, VARIANT* value) = 0;
    virtual HRESULT setAttribute(BSTR name, VARIANT value) = 0;
};
__CRT_UUID_DECL(IXMLDOMElement, 0x2933bf86, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)

struct IXMLDOMText : IXMLDOMNode {};
__CRT_UUID_DECL(IXMLDOMText, 0x2933bf87, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)

struct IXMLDOMDocument : IXMLDOMNode {
    // The new element belongs to the document but stays outside its tree until appendChild puts it
    // under a node.
    virtual HRESULT createElement(BSTR name, IXMLDOMElement** element) = 0;
    virtual HRESULT createTextNode(BSTR data, IXMLDOMText** text) = 0;
};
__CRT_UUID_DECL(IXMLDOMDocument, 0x2933bf81, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
