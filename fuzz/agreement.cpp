#include "fuzz/agreement.h"

#include <algorithm>
#include <map>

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

// How many elements there are on each path.
using Paths = std::map<std::string, int>;

void AddPaths(IXMLDOMNode& element, std::string path, Paths& paths) {
    Bstr name;
    Check(element.get_nodeName(name.put()));
    path.append("/").append(ToUtf8(name.view()));
    ++paths[path];
    ComPtr<IXMLDOMNode> child;
    Check(element.get_firstChild(child.put()));
    while (child) {
        DOMNodeType type;
        Check(child->get_nodeType(&type));
        if (type == NODE_ELEMENT) AddPaths(*child, path, paths);
        ComPtr<IXMLDOMNode> next;
        Check(child->get_nextSibling(next.put()));
        child = std::move(next);
    }
}

Paths PathsOf(std::string_view xml) {
    Paths paths;
    AddPaths(*host::Document::Parse(xml).root(), "", paths);
    return paths;
}

// Whether the document has each element that a save of what it loaded has, as many times. A member's element that
// comes twice is read first by the DOM road and last by the event road.
bool SpellsOut(std::string_view xml, const ComPtr<IUnknown>& loaded) {
    const Paths given = PathsOf(xml);
    return std::ranges::all_of(PathsOf(host::SaveWithDom(loaded.get())), [&](const auto& saved) {
        const auto found = given.find(saved.first);
        return found != given.end() && found->second == saved.second;
    });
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
