#include "host/linux/pugi_tree.h"

#include "host/errors.h"
#include "host/well_formed.h"

namespace quorvel::host {

void ParseTree(std::string_view xml, pugi::xml_document& tree) {
    // pugixml takes much that is not XML. It keeps "&#13;" in text, so the scan's list of them is not needed.
    CheckWellFormed(xml);
    const pugi::xml_parse_result result =
        tree.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result)
        FailWith(result.status == pugi::status_out_of_memory ? E_OUTOFMEMORY : kMalformedXml, result.description());
}

}  // namespace quorvel::host
