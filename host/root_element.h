// What the host, rather than the library, writes on a document's root element.
#pragma once

#include "framework/text.h"

namespace quorvel::host {

inline constexpr Name kInstanceNamespaceAttribute = "xmlns:xsi"_name;
inline constexpr Name kInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance"_name;

// "VelloraReports.Border" gives "Border".
inline TextView RootNameOf(TextView progId) { return progId.substr(progId.find('.') + 1); }

}  // namespace quorvel::host
