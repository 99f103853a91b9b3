#include "fuzz/agreement.h"

#include <vector>

#include "framework/utf8.h"
#include "fuzz/allowed_differences.h"
#include "fuzz/round_trip.h"
#include "host/document.h"

namespace quorvel::fuzz {
namespace {

struct Outcome {
    ComPtr<IUnknown> object;  // null when refused
    std::string malformed;    // the message, without its column, when the document is refused as malformed XML
};

Outcome Load(Reader read, std::string_view xml) {
    try {
        return {read(xml), {}};
    } catch (const host::XmlError& error) {
        const std::string message = error.what();
        if (!message.starts_with("Malformed XML")) return {};
        const std::size_t column = message.find(", column ");
        return {nullptr, message.substr(0, column) + message.substr(message.find(':', column))};
    }
}

std::string Told(const Outcome& outcome) {
    return outcome.object ? "loaded" : outcome.malformed.empty() ? "refused its objects" : outcome.malformed;
}

// Each element's depth and name, in document order.
using Elements = std::vector<std::pair<int, std::string>>;

void AddElements(IXMLDOMNode& element, int depth, Elements& elements) {
    Bstr name;
    Check(element.get_nodeName(name.put()));
    elements.emplace_back(depth, ToUtf8(name.view()));
    ComPtr<IXMLDOMNode> child;
    Check(element.get_firstChild(child.put()));
    while (child) {
        DOMNodeType type;
        Check(child->get_nodeType(&type));
        if (type == NODE_ELEMENT) AddElements(*child, depth + 1, elements);
        ComPtr<IXMLDOMNode> next;
        Check(child->get_nextSibling(next.put()));
        child = std::move(next);
    }
}

Elements ElementsOf(std::string_view xml) {
    Elements elements;
    AddElements(*host::Document::Parse(xml).root(), 0, elements);
    return elements;
}

// Whether the document has the elements that a save of what it loaded has, in the same places. A member's element
// that comes twice is read first by the DOM road and last by the event road.
bool SpellsOut(std::string_view xml, const ComPtr<IUnknown>& loaded) {
    return ElementsOf(xml) == ElementsOf(host::SaveWithDom(loaded.get()));
}

}  // namespace

bool RoadsAgree(std::string_view xml) {
    const Outcome byDom = Load(host::LoadWithDom, xml), byEvents = Load(host::LoadWithEvents, xml);
    if (byDom.malformed != byEvents.malformed) {
        throw std::logic_error("The roads judge the XML apart:\nby DOM: " + Told(byDom) +
                               "\nby events: " + Told(byEvents));
    }
    if (!byDom.object || !byEvents.object) return false;
    if (SpellsOut(xml, byDom.object)) {
        DropEntriesWithoutFormula(byDom.object.get());
        RequireEqual("Loaded by events rather than by DOM", byDom.object, byEvents.object);
    }
    return true;
}

}  // namespace quorvel::fuzz
