// Reading single nodes of the host's document. Everything here throws on a failure.
#pragma once

#include "framework/bstr.h"
#include "framework/com_ptr.h"

#include <msxml2.h>

namespace quorvel::xml {

DOMNodeType TypeOf(IXMLDOMNode& node);
Bstr NameOf(IXMLDOMNode& node);
Bstr ValueOf(IXMLDOMNode& node);
ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode& node);
ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode& node);

// Null when the element has no such attribute.
Bstr ReadAttribute(IXMLDOMElement& element, Name name);

// The text that an element starts with; null when there is none, or it is empty.
Bstr ReadNodeText(IXMLDOMNode& element);

// The same, but null only for an element marked nil.
Bstr ReadNodeString(IXMLDOMNode& element);

}  // namespace quorvel::xml
