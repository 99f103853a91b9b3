#include "host/servers.h"

namespace quorvel::host {

void RegisterServers() {}

}  // namespace quorvel::host
