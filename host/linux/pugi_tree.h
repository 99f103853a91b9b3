// The one reading of a document that both Linux roads take, so that they refuse the same documents alike.
#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace quorvel::host {

// Refuses malformed XML, a DOCTYPE, and any encoding but UTF-8, as Document::Parse says.
void ParseTree(std::string_view xml, pugi::xml_document& tree);

}  // namespace quorvel::host
