#pragma once

namespace quorvel::host {

// Makes the library and its sibling server known to this process; throws XmlError when one cannot be loaded.
// Does nothing on Windows, where regsvr32 registers them. The caller still initialises the component system.
void RegisterServers();

}  // namespace quorvel::host
