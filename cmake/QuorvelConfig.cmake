# What find_package(Quorvel) reads.
#
#   Quorvel::host  all that a host needs: the interfaces, their owners, registration, and XML in and out
#   Quorvel::api   only the interfaces, their identifiers and the component system
include(CMakeFindDependencyMacro)
find_dependency(pugixml)

include(${CMAKE_CURRENT_LIST_DIR}/QuorvelTargets.cmake)
