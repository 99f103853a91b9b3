# Every C++ source file in and below the folders, so that a new file needs no edit here.
function(quorvel_glob result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the platform, the usual standard headers and any further ones. Name those in angle brackets: a path
# would tie the result to one checkout.
function(quorvel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <functional> <map> <memory> <mutex> <optional> <span> <string> <string_view>
        <tuple> <unordered_map> <vector> <framework/platform.h> <msxml2.h> ${ARGN})
endfunction()
