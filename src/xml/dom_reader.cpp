#include "xml/dom_reader.h"

#include "framework/variant_util.h"
#include "xml/object_reader.h"
#include "xml/password_scrambler.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {

DomReader::DomReader(IXMLDOMNode& element, HostContext& context) : context_(context) {
    constexpr std::size_t kUsualChildCount = 20;
    children_.reserve(kUsualChildCount);
    for (auto node = FirstChild(element); node;) {
        auto next = NextSibling(*node);
        if (TypeOf(*node) == NODE_ELEMENT) children_.push_back({NameOf(*node), std::move(node)});
        node = std::move(next);
    }
}

IXMLDOMNode* DomReader::FindChildElement(Name name) const {
    for (const Child& child : children_) {
        if (child.name.view() == name.view()) return child.node.get();
    }
    return nullptr;
}

Bstr DomReader::ReadTextElement(Name name) const {
    IXMLDOMNode* child = FindChildElement(name);
    return child ? ReadNodeText(*child) : Bstr();
}

Bstr DomReader::ReadStringElement(Name name) const {
    IXMLDOMNode* child = FindChildElement(name);
    return child ? ReadNodeString(*child) : Bstr(""_name);
}

Bstr DomReader::ReadEncryptedStringElement(Name name) const {
    const Bstr scrambled = ReadTextElement(name);
    return scrambled ? Bstr::CopyOf(DecryptPasswordString(scrambled.view()).get()) : Bstr();
}

Variant DomReader::ReadVariantElement(Name name) const {
    const auto child = Query<IXMLDOMElement>(FindChildElement(name));
    if (!child) return {};
    const VARTYPE type = VariantTypeOfElement(ReadAttribute(*child, kVariantTypeAttribute).get(),
                                              ReadAttribute(*child, kTypeAttribute).get());
    if (IsObjectVarType(type)) return Variant(ReadObjectFromElement(*child, context_));
    return TextToVariant(ReadNodeText(*child).view(), type);
}

ComPtr<IUnknown> DomReader::ReadChildObjectElement(Name name) const {
    IXMLDOMNode* child = FindChildElement(name);
    return child ? ReadObjectFromElement(*child, context_) : nullptr;
}

}  // namespace quorvel::xml
