// The classes of the sibling server.
#include <quorvel_siblings.h>

#include "framework/module.h"

namespace quorvel {
namespace {

constexpr ClassMapEntry kClassMap[] = {
    {ClassOf<ExtendedErrorInfo>, RegistryScript::kClassOnly},
};

}  // namespace

const ServerInfo& ThisServer() {
    static constexpr ServerInfo kServer{&LIBID_QuorvelSiblingsLib, kClassMap};
    return kServer;
}

}  // namespace quorvel
