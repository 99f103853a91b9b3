#include <algorithm>

#include "host/event_driver.h"
#include "host/linux/pugi_tree.h"

namespace quorvel::host {
namespace {

// The events of the DOM road's tree, in document order, without recursion.
class Walk {
public:
    explicit Walk(EventDriver& driver) : driver_(driver) {}

    // Throws what an event threw. Then failed() is the element whose start or end it was.
    void Through(pugi::xml_node root) {
        Start(root);
        pugi::xml_node parent = root;
        pugi::xml_node node = root.first_child();
        while (true) {
            const pugi::xml_node_type type = node.type();
            if (type == pugi::node_element) {
                Start(node);
                parent = std::exchange(node, node.first_child());
            } else if (type != pugi::node_null) {  // text and CDATA, for the tree keeps nothing else
                driver_.Characters(node.value());
                node = node.next_sibling();
            } else {
                failed_ = parent;
                driver_.EndElement();
                if (parent == root) return;
                node = parent.next_sibling();
                parent = parent.parent();
            }
        }
    }

    pugi::xml_node failed() const { return failed_; }

private:
    void Start(pugi::xml_node element) {
        failed_ = element;
        attributes_.clear();
        for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            attributes_.push_back({attribute.name(), attribute.value()});
        }
        driver_.StartElement(element.name(), attributes_);
    }

    EventDriver& driver_;
    std::vector<EventDriver::Attribute> attributes_;
    pugi::xml_node failed_;
};

// Where the element's '<' is. Counted only for a failure, which ends the load, so a load stays linear.
std::size_t LineOf(std::string_view xml, pugi::xml_node element) {
    const std::ptrdiff_t nameOffset = element.offset_debug();
    return std::count(xml.begin(), xml.begin() + nameOffset, '\n') + 1;
}

}  // namespace

void ParseEvents(std::string_view xml, EventDriver& driver) {
    pugi::xml_document tree;
    ParseTree(xml, tree);
    Walk walk(driver);
    try {
        walk.Through(tree.document_element());
    } catch (const ComError&) {
        driver.Report(std::current_exception(), LineOf(xml, walk.failed()));
    }
}

}  // namespace quorvel::host
