// Reads the children of one element of the host's document. Everything here throws on a failure.
#pragma once

#include <algorithm>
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
        const std::uint32_t key = KeyOf(name);
        for (const Child& child : children_) {
            if (child.Is(name, key)) visit(*child.node);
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
    // Most names differ in their length or first letter, which the key holds, so a search seldom reads a name.
    static std::uint32_t KeyOf(TextView name) {
        return static_cast<std::uint32_t>(name.size() << 16) ^ (name.empty() ? 0 : name.front());
    }

    struct Child {
        bool Is(TextView wanted, std::uint32_t wantedKey) const {
            return key == wantedKey && std::ranges::equal(name.view(), wanted);
        }

        Bstr name;
        ComPtr<IXMLDOMNode> node;
        std::uint32_t key;
    };

    // A few children are compared with those before them as they come; many at once, when all have come.
    static constexpr std::size_t kFewChildren = 32;
    bool Repeats(const Child& child) const;
    bool AnyNameRepeats() const;

    std::vector<Child> children_;
    // Rows are read in the order in which they were written, so while no name repeats, a search starts after the
    // child found last, and mostly ends there.
    bool namesRepeat_ = false;
    mutable std::size_t next_ = 0;
    HostContext& context_;
};

}  // namespace quorvel::xml
