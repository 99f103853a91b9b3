#pragma once

#include "xml/dom_nodes.h"
#include "xml/host_context.h"

namespace quorvel::xml {

// The object that an element refers to, or else a new one of the element's type, loaded from it. Null when the element
// names no type. Throws.
ComPtr<IUnknown> ReadObjectFromElement(IXMLDOMNode& element, HostContext& context);

}  // namespace quorvel::xml
