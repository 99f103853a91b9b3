# How everything is compiled and linked.

set(QUORVEL_SANITIZERS "" CACHE STRING "The value of -fsanitize, such as address,undefined")
option(QUORVEL_CCACHE "Compile through ccache when it is installed" ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
# At -O3, g++ 12 warns about faults that the standard strings do not have.
string(REPLACE -O3 -O2 CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Error information names source files from the repository's root, whichever way the compiler was given them.
file(RELATIVE_PATH source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${source_from_build}=)

if(NOT WIN32)
    # Hosts open the libraries at run time. Their few thread-local variables then live in the static block that the
    # loader keeps for such libraries, and are reached without a call into the loader.
    add_compile_options(-ftls-model=initial-exec)
endif()

if(WIN32)
    # SSE2 rounds as the Linux build does, and needs a stack alignment that 32-bit callers do not promise.
    add_compile_options(-msse2 -mfpmath=sse -mstackrealign -Wa,-mbig-obj)
    add_link_options(-static)
endif()

if(QUORVEL_SANITIZERS)
    # An enumeration property holds any 32-bit value.
    add_compile_options(-fsanitize=${QUORVEL_SANITIZERS} -fno-sanitize=enum -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORVEL_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(QUORVEL_CCACHE AND CCACHE)
    # Relative paths let several checkouts share one cache. The sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
