#pragma once

#include <optional>

#include "host/xml.h"

#include <msxml2.h>

namespace quorvel::host {

// A DOM tree: pugixml on Linux, MSXML on Windows. For one thread at a time. Failures are XmlError.
class Document {
public:
    // A document with an empty root element, on which the "xsi" prefix is declared.
    static Document New(std::string_view rootName);

    // Refuses malformed XML, a DOCTYPE, and any encoding but UTF-8.
    static Document Parse(std::string_view xml);

    // Whether a text node may silently change a character that XML cannot hold.
    static bool AltersInvalidText();

    IXMLDOMElement* root() const { return root_.get(); }
    std::optional<std::size_t> parsedSize() const { return parsedSize_; }
    std::string Print(bool indent = false) const;

private:
    explicit Document(ComPtr<IXMLDOMElement> root, std::optional<std::size_t> parsedSize = {})
        : root_(std::move(root)), parsedSize_(parsedSize) {}

    ComPtr<IXMLDOMElement> root_;  // keeps its whole document alive
    std::optional<std::size_t> parsedSize_;
};

// The DOM road without the text. With no target, the root element's type is created.
Document SaveToDocument(IUnknown* object, const Options& options = {});
ComPtr<IUnknown> LoadFromDocument(const Document& document, IUnknown* target = nullptr);

}  // namespace quorvel::host
