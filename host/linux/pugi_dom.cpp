/*
 * Presents a pugixml tree through the DOM interfaces. PugiDocument owns the tree and a pool of
 * wrappers; Wrap points one at a node or an attribute, and its last Release puts it on the free
 * list for the next Wrap. Text leaves as BSTRs made from UTF-8 and enters through Narrow, whose
 * single buffer is shared by the whole document. New elements wait under a holding node inside the
 * tree, while new text waits in its wrapper.
 */
#include "host/linux/pugi_dom.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "framework/com_object.h"
#include "framework/utf8.h"
#include "framework/variant.h"
#include "host/errors.h"

namespace quorvel::host {
namespace {

// Counts every node that exists and is no element, whatever its type.
bool IsText(pugi::xml_node node) { return node && node.type() != pugi::node_element; }

void CheckAllocated(bool succeeded) {
    if (!succeeded) Fail(E_OUTOFMEMORY);
}

// PugiNode has two IXMLDOMNode bases, so the conversion has to name one. QueryInterface takes the
// same one.
IXMLDOMNode* AsNode(PugiNode* node) { return static_cast<IXMLDOMElement*>(node); }

// A getter answers S_FALSE when there is nothing to hand out.
template <class Out, class Make>
HRESULT HandOut(Out* out, bool exists, Make make) {
    if (!out) return E_INVALIDARG;
    *out = Out{};
    if constexpr (std::is_same_v<Out, VARIANT>) out->vt = VT_NULL;
    // make runs only if exists is true, so it needs no check of its own.
    return exists ? Guard([&] { *out = make(); }) : S_FALSE;
}

// The names that a reader asks for are ASCII, and are compared without a conversion.
bool IsAsciiName(TextView name) {
    return std::ranges::all_of(name, [](OLECHAR unit) { return unit > 0 && unit < 0x80; });
}

// Stops at the name's zero, which no character of an ASCII name equals.
bool IsNamed(const char* name, TextView asciiName) {
    for (const OLECHAR unit : asciiName) {
        if (static_cast<unsigned char>(*name++) != unit) return false;
    }
    // The loop proves only that the name starts this way. Asked for "id", it also gets through
    // "idref", which is refused here because "r" follows.
    return *name == 0;
}

VARIANT TextVariant(std::string_view text) { return Variant(BstrFromUtf8(text)).detach(); }

// A snapshot taken when the map is made: an attribute added later does not appear in it. It holds
// the document, so the handles stay usable after the element's wrapper is released.
class AttributeMap final : public ComObject<IXMLDOMNamedNodeMap> {
public:
    AttributeMap(PugiDocument& document, pugi::xml_node element) : document_(&document) {
        for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            attributes_.push_back(attribute);
        }
    }

    HRESULT get_item(LONG index, IXMLDOMNode** item) override {
        return HandOut(item, index >= 0 && index < std::ssize(attributes_),
                       [&] { return AsNode(document_->Wrap(attributes_[index])); });
    }
    HRESULT get_length(LONG* length) override {
        return HandOut(length, true, [&] { return static_cast<LONG>(attributes_.size()); });
    }

private:
    ComPtr<PugiDocument> document_;
    std::vector<pugi::xml_attribute> attributes_;
};

}  // namespace

HRESULT PugiNode::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The class implements the element and text interfaces for every kind of node, so type_
    // decides which one is offered. IUnknown has the same address whichever interface is asked, as
    // COM's identity rule demands.
    if ((iid == __uuidof(IXMLDOMElement) && type_ == NODE_ELEMENT) || iid == __uuidof(IXMLDOMNode) ||
        iid == __uuidof(IUnknown)) {
        *out = static_cast<IXMLDOMElement*>(this);
    } else if (iid == __uuidof(IXMLDOMText) && type_ == NODE_TEXT) {
        *out = static_cast<IXMLDOMText*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG PugiNode::Release() {
    if (--count_ > 0) return count_;
    nextFree_ = std::exchange(document_.firstFree_, this);
    // Must come last, since it may delete the document and this wrapper with it. No member may be
    // touched afterwards.
    document_.Release();
    return 0;
}

HRESULT PugiNode::get_nodeName(BSTR* name) {
    return HandOut(name, true, [&] {
        return BstrFromUtf8(type_ == NODE_ELEMENT ? node_.name()
                            : type_ == NODE_TEXT  ? "#text"
                                                  : attribute_.name())
            .detach();
    });
}

HRESULT PugiNode::get_nodeValue(VARIANT* value) {
    return HandOut(value, type_ != NODE_ELEMENT, [&] {
        if (type_ == NODE_ATTRIBUTE) return TextVariant(attribute_.value());
        if (isNewText_) return TextVariant(newText_);
        // The usual single piece is converted without being joined first. Otherwise the loop below
        // collects the run, so the text "a" followed by a CDATA section "b" gives "ab".
        if (!IsText(node_.next_sibling())) return TextVariant(node_.value());
        std::string text;
        for (pugi::xml_node piece = node_; IsText(piece); piece = piece.next_sibling()) text += piece.value();
        return TextVariant(text);
    });
}

HRESULT PugiNode::get_nodeType(DOMNodeType* type) {
    return HandOut(type, true, [&] { return type_; });
}

HRESULT PugiNode::get_firstChild(IXMLDOMNode** child) {
    const pugi::xml_node first = node_.first_child();
    return HandOut(child, first.internal_object(), [&] { return AsNode(document_.Wrap(first)); });
}

HRESULT PugiNode::get_nextSibling(IXMLDOMNode** sibling) {
    // A text wrapper stands for its whole run, so the rest of the run is passed over: from "a",
    // past a CDATA section "b", to the element behind it. Attributes and new text have a null
    // node_ and so get S_FALSE.
    pugi::xml_node next = node_.next_sibling();
    while (type_ == NODE_TEXT && IsText(next)) next = next.next_sibling();
    return HandOut(sibling, next.internal_object(), [&] { return AsNode(document_.Wrap(next)); });
}

HRESULT PugiNode::get_attributes(IXMLDOMNamedNodeMap** attributes) {
    return HandOut(attributes, type_ == NODE_ELEMENT, [&] { return new AttributeMap(document_, node_); });
}

HRESULT PugiNode::appendChild(IXMLDOMNode* child, IXMLDOMNode** appended) {
    if (appended) *appended = nullptr;
    if (!child || typeid(*child) != typeid(PugiNode)) return E_INVALIDARG;
    // The static_cast from void* needs the start of the whole object, and dynamic_cast to void*
    // finds it from either IXMLDOMNode base.
    auto& node = *static_cast<PugiNode*>(dynamic_cast<void*>(child));
    if (node.isNewText_) {
        if (const HRESULT status = AppendNewText(node); FAILED(status)) return status;
    } else if (!node_.append_move(node.node_)) {
        // pugixml moves nothing if the child is in another document or contains this node, or if
        // its node_ is null, as an attribute's is.
        return E_FAIL;
    }
    if (appended) *appended = ComPtr(child).detach();
    return S_OK;
}

HRESULT PugiNode::AppendNewText(PugiNode& text) {
    if (&text.document_ != &document_ || type_ != NODE_ELEMENT) return E_FAIL;
    pugi::xml_node node = node_.append_child(pugi::node_pcdata);
    if (!node) return E_OUTOFMEMORY;
    if (!node.set_value(text.newText_.data(), text.newText_.size())) {
        // Takes the empty node back, so the tree is as before and the wrapper still holds its
        // text.
        node_.remove_child(node);
        return E_OUTOFMEMORY;
    }
    text.node_ = node;
    text.isNewText_ = false;
    return S_OK;
}

HRESULT PugiNode::get_ownerDocument(IXMLDOMDocument** document) {
    return HandOut(document, true, [&] { return ComPtr(&document_).detach(); });
}

HRESULT PugiNode::getAttribute(BSTR name, VARIANT* value) {
    return Guard([&] {
        const pugi::xml_attribute attribute = FindAttribute(ViewOf(name));
        return HandOut(value, !attribute.empty(), [&] { return TextVariant(attribute.value()); });
    });
}

HRESULT PugiNode::setAttribute(BSTR name, VARIANT value) {
    return Guard([&] {
        Variant converted;
        if (value.vt != VT_BSTR) Check(VariantChangeType(converted.put(), &value, 0, VT_BSTR));
        // A BSTR is used in place. Anything else is read from converted, which must live until the
        // text has been narrowed.
        const BSTR text = value.vt == VT_BSTR ? value.bstrVal : converted.get().bstrVal;
        const char* const narrowName = document_.Narrow(ViewOf(name)).data();
        pugi::xml_attribute attribute = node_.attribute(narrowName);
        if (!attribute) attribute = node_.append_attribute(narrowName);
        // Overwrites the buffer that narrowName points into, so the attribute has to be found or
        // added first. By now pugixml has its own copy of the name.
        const std::string_view value = document_.Narrow(ViewOf(text));
        // The name is empty both when there is no attribute and when there was no memory to copy
        // its name.
        CheckAllocated(*attribute.name() && attribute.set_value(value.data(), value.size()));
    });
}

pugi::xml_attribute PugiNode::FindAttribute(TextView name) const {
    if (!IsAsciiName(name)) return node_.attribute(document_.Narrow(name).data());
    for (auto attribute = node_.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (IsNamed(attribute.name(), name)) return attribute;
    }
    return {};
}

PugiNode* PugiDocument::Wrap(pugi::xml_node node) {
    PugiNode* const wrapper = Acquire(node.type() == pugi::node_element ? NODE_ELEMENT : NODE_TEXT);
    wrapper->node_ = node;
    return wrapper;
}

PugiNode* PugiDocument::Wrap(pugi::xml_attribute attribute) {
    PugiNode* const wrapper = Acquire(NODE_ATTRIBUTE);
    // Clears what the wrapper's last use left, because get_firstChild and others read node_
    // without asking for the type. A stale attribute_ does no harm in the other Wrap, as it is
    // read only for attributes.
    wrapper->node_ = {};
    wrapper->attribute_ = attribute;
    return wrapper;
}

PugiNode* PugiDocument::Acquire(DOMNodeType type) {
    PugiNode* const wrapper =
        firstFree_ ? std::exchange(firstFree_, firstFree_->nextFree_) : &nodes_.emplace_back(*this);
    wrapper->type_ = type;
    wrapper->isNewText_ = false;
    wrapper->AddRef();
    // Matched by the document_.Release() at the end of PugiNode::Release.
    AddRef();
    return wrapper;
}

HRESULT PugiDocument::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    const bool known = iid == __uuidof(IXMLDOMDocument) || iid == __uuidof(IXMLDOMNode) || iid == __uuidof(IUnknown);
    *out = known ? ComPtr<IXMLDOMDocument>(this).detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

ULONG PugiDocument::Release() {
    if (--count_ > 0) return count_;
    delete this;
    return 0;
}

HRESULT PugiDocument::get_nodeType(DOMNodeType* type) {
    return HandOut(type, true, [] { return NODE_DOCUMENT; });
}

HRESULT PugiDocument::createElement(BSTR name, IXMLDOMElement** element) {
    if (ViewOf(name).empty()) return E_INVALIDARG;
    return HandOut(element, true, [&] {
        pugi::xml_node node = NewNode(pugi::node_element);
        CheckAllocated(node.set_name(Narrow(ViewOf(name)).data()));
        return Wrap(node);
    });
}

HRESULT PugiDocument::createTextNode(BSTR data, IXMLDOMText** text) {
    return HandOut(text, true, [&] {
        const std::string_view value = Narrow(ViewOf(data));
        // Owned at once, so the wrapper goes back to the pool if the copy below throws.
        auto node = ComPtr<PugiNode>::attach(Acquire(NODE_TEXT));
        node->node_ = {};
        node->newText_.assign(value);
        node->isNewText_ = true;
        return static_cast<IXMLDOMText*>(node.detach());
    });
}

pugi::xml_node PugiDocument::NewNode(pugi::xml_node_type type) {
    // Placed in front, so it is never the next sibling of the root. From then on
    // document_element() would find this node first, so the root must be looked up earlier, as
    // Document::Parse does.
    if (!unattached_) unattached_ = tree_.prepend_child(pugi::node_element);
    return unattached_.append_child(type);
}

std::string_view PugiDocument::Narrow(TextView text) {
    // The buffer keeps its largest size, so that it is not filled before each text is written over it.
    if (narrow_.size() <= text.size()) narrow_.resize(text.size() + 1);
    char* const out = narrow_.data();
    std::size_t count = 0;
    for (const OLECHAR unit : text) {
        // One comparison covers both ends: 0 wraps round to the largest unsigned value and 0x80
        // gives 0x7F, so both leave, while 0x7F gives 0x7E and stays.
        if (unit - 1U >= 0x7FU) return NarrowWithCheck(text);  // neither ASCII nor a zero
        out[count++] = static_cast<char>(unit);
    }
    out[count] = 0;
    return {out, count};
}

std::string_view PugiDocument::NarrowWithCheck(TextView text) {
    // Starts over from the first character, since AppendUtf8 adds to what is there and Narrow may
    // have written part of the text.
    narrow_.clear();
    AppendUtf8(narrow_, text);
    // pugixml would cut the text short at a zero, which only a zero character becomes.
    if (narrow_.find('\0') != std::string::npos) Fail(kUnwritableCharacter);
    return narrow_;
}

}  // namespace quorvel::host
