/*
 * Sends objects through the host's two ways of writing XML and its two ways of reading it, and
 * looks into the text in between. Each step runs inside OnRoute, which turns an XmlError into the
 * end of the test, or inside StatusOf, which turns it into a return value. RoundTrips joins both
 * writers with both readers. The lookups by path rest on ElementsIn, whose results are views into
 * the text they were given, so that text must outlive them.
 */
#include "tests/support/roads.h"

#include <algorithm>
#include <string_view>

namespace quorvel::test {
namespace {

// Runs a save or a load, and names the route when it fails.
template <class Step>
auto OnRoute(const std::string& route, const AnyObject& object, Step step) {
    // Only XmlError gains the route and the place of the object; other exceptions pass through
    // unchanged.
    try {
        return step();
    } catch (const host::XmlError& error) {
        Abandon(route + ": " + error.what() + ": " + StatusText(error.status), object.where());
    }
}

// The step's result is dropped, and a step that does not throw counts as S_OK.
template <class Step>
HRESULT StatusOf(Step step) {
    try {
        step();
        return S_OK;
    } catch (const host::XmlError& error) {
        return error.status;
    }
}

struct Element {
    std::string_view name, content;
};

// Enough of a parser for what the host prints, which has no comments and no ">" in an attribute.
std::vector<Element> ElementsIn(std::string_view xml) {
    // Only elements at depth 0 are recorded; deeper tags just move the depth. In
    // "<A><B>x</B></A><C/>" A starts at depth 0 with its content after ">", B passes at depth 1,
    // and "</A>" brings the depth back to 0 and closes the content as "<B>x</B>". C gets empty
    // content. The tags must balance.
    std::vector<Element> elements;
    std::size_t depth = 0, contentStart = 0;
    for (std::size_t open = xml.find('<'); open != xml.npos; open = xml.find('<', open + 1)) {
        const std::size_t close = xml.find('>', open);
        const std::string_view tag = xml.substr(open + 1, close - open - 1);
        if (tag.starts_with('?')) continue;
        if (tag.starts_with('/')) {
            if (--depth == 0) elements.back().content = xml.substr(contentStart, open - contentStart);
            continue;
        }
        if (depth == 0) {
            // The name ends at the first space or slash, so "C b=..." gives "C" and "A/" gives
            // "A".
            elements.push_back({tag.substr(0, tag.find_first_of(" /")), {}});
            contentStart = close + 1;
        }
        // A self-closing element has no end tag to take the depth down again, so it must not raise
        // it.
        if (!tag.ends_with('/')) ++depth;
    }
    return elements;
}

// The space before each name lets the list follow straight after a word of the message.
std::string Joined(const Names& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
}

}  // namespace

std::string SaveDom(const AnyObject& object, const host::Options& options) {
    return OnRoute("DOM save", object, [&] { return host::SaveWithDom(object.identity(), options); });
}

std::string SaveWriter(const AnyObject& object, const host::Options& options) {
    return OnRoute("writer", object, [&] { return host::SaveWithWriter(object.identity(), options); });
}

HRESULT TrySaveDom(const AnyObject& object, const host::Options& options) {
    return StatusOf([&] { host::SaveWithDom(object.identity(), options); });
}

HRESULT TrySaveWriter(const AnyObject& object, const host::Options& options) {
    return StatusOf([&] { host::SaveWithWriter(object.identity(), options); });
}

// Both arguments go in unescaped, so children may hold markup, and text in them must be escaped
// already.
std::string Xml(const std::string& className, const std::string& children) {
    return "<Root xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"VelloraReports." + className +
           "\" version=\"2\">" + children + "</Root>";
}

void LoadDom(const std::string& xml, const AnyObject& target) {
    OnRoute("DOM load", target, [&] { host::LoadWithDom(xml, target.identity()); });
}

void LoadEvents(const std::string& xml, const AnyObject& target) {
    OnRoute("events", target, [&] { host::LoadWithEvents(xml, target.identity()); });
}

HRESULT TryLoadDom(const std::string& xml, const AnyObject& target) {
    // Without a target the host makes the object, which is dropped here: only the status counts.
    if (!target.identity()) return StatusOf([&] { host::LoadWithDom(xml); });
    return StatusOf([&] { host::LoadWithDom(xml, target.identity()); });
}

HRESULT TryLoadEvents(const std::string& xml, const AnyObject& target) {
    if (!target.identity()) return StatusOf([&] { host::LoadWithEvents(xml); });
    return StatusOf([&] { host::LoadWithEvents(xml, target.identity()); });
}

// Starts from the root's content and goes one level down for each part of the path. For "A/B" the
// first part is 0 to 1 and the second 2 to 3. An empty path skips the loop and gives the whole
// content of the root. Among siblings of one name the first is taken.
std::string ElementText(const std::string& xml, const std::string& path) {
    std::string_view content = ElementsIn(xml).at(0).content;
    for (std::size_t start = 0, end; start < path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        const std::vector<Element> children = ElementsIn(content);
        const auto found = std::ranges::find(children, path.substr(start, end - start), &Element::name);
        if (found == children.end()) Abandon("no element " + path + " in " + xml);
        content = found->content;
    }
    return std::string(content);
}

Names ChildNames(const std::string& xml, const std::string& path) {
    // This copy must stay alive through the loop, since the child names are views into it until
    // they are copied.
    const std::string content = ElementText(xml, path);
    Names names;
    for (const Element& child : ElementsIn(content)) names.emplace_back(child.name);
    return names;
}

Names SavedNames(const AnyObject& object, const host::Options& options) {
    // The vectors compare in order, so the same names in a different sequence also end the test.
    const Names dom = ChildNames(SaveDom(object, options)), writer = ChildNames(SaveWriter(object, options));
    if (dom != writer) Abandon("the DOM has" + Joined(dom) + " but the writer" + Joined(writer), object.where());
    return dom;
}

std::vector<Arrival> RoundTrips(const AnyObject& object, const host::Options& options) {
    const std::string flags = std::string(options.omitNullValues ? ", omitting nulls" : "") +
                              (options.contentReferences ? ", with content references" : "") +
                              (options.inheritVersions ? ", inheriting versions" : "");
    const std::pair<std::string, std::string> documents[] = {{"DOM", SaveDom(object, options)},
                                                             {"writer", SaveWriter(object, options)}};
    std::vector<Arrival> arrivals;
    const auto arrive = [&](const std::string& route, auto load) {
        // The route names both the failure message and the arrival, so a later mismatch can be
        // traced to its pair of roads.
        arrivals.push_back({route, OnRoute(route, object, load)});
    };
    for (const auto& document : documents) {
        arrive(document.first + " to DOM" + flags, [&] { return host::LoadWithDom(document.second); });
        arrive(document.first + " to events" + flags, [&] { return host::LoadWithEvents(document.second); });
    }
    return arrivals;
}

std::vector<Arrival> RoundTripsUnderEveryFlag(const AnyObject& object) {
    std::vector<Arrival> arrivals;
    // Each bit of the counter is one flag: 5 omits nulls and inherits versions, without content
    // references. Eight rounds of four routes give 32 arrivals.
    for (int flags = 0; flags < 8; ++flags) {
        const host::Options options{.omitNullValues = (flags & 1) != 0,
                                    .contentReferences = (flags & 2) != 0,
                                    .inheritVersions = (flags & 4) != 0};
        std::ranges::move(RoundTrips(object, options), std::back_inserter(arrivals));
    }
    return arrivals;
}

}  // namespace quorvel::test
