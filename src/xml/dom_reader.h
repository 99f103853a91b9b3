// Reads the children of one element of the host's document. Everything here throws on a failure.
#pragma once

#include <vector>

#include "framework/variant.h"
#include "xml/dom_nodes.h"
#include "xml/host_context.h"

namespace quorvel::xml {

// The children are listed once, so that a load walks the host's nodes once however many rows it has.
class DomReader {
public:
    DomReader(IXMLDOMNode& element, HostContext& context);

    HostContext& context() const { return context_; }

    // The first child element of that name, or null.
    IXMLDOMNode* FindChildElement(Name name) const;

    void ForEachChildElement(Name name, auto visit) const {
        for (const Child& child : children_) {
            if (child.name.view() == name.view()) visit(*child.node);
        }
    }

    // Null when the element is absent or has no text.
    Bstr ReadTextElement(Name name) const;

    // Empty when the element is absent, null when it is marked nil.
    Bstr ReadStringElement(Name name) const;

    Bstr ReadEncryptedStringElement(Name name) const;
    Variant ReadVariantElement(Name name) const;
    ComPtr<IUnknown> ReadChildObjectElement(Name name) const;

private:
    struct Child {
        Bstr name;
        ComPtr<IXMLDOMNode> node;
    };

    std::vector<Child> children_;
    HostContext& context_;
};

}  // namespace quorvel::xml
