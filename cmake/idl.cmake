# What is made from the IDL: the headers, and the type information of each target.

find_program(WIDL NAMES i686-w64-mingw32-widl x86_64-w64-mingw32-widl widl REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(WIN32)
    find_path(STDOLE_DIR stdole2.tlb PATHS /usr/lib/i386-linux-gnu/wine/i386-windows /usr/lib/wine/i386-windows
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endif()

set(idl_folders platform/idl platform/siblings/typelib src/module/typelib)
list(TRANSFORM idl_folders APPEND /*.idl OUTPUT_VARIABLE idl_patterns)
file(GLOB_RECURSE idl_files CONFIGURE_DEPENDS ${idl_patterns})
list(TRANSFORM idl_folders PREPEND -I OUTPUT_VARIABLE idl_includes)
set(widl ${WIDL} --nostdinc ${idl_includes})

set(staging_dir ${generated_dir}/staging)
file(MAKE_DIRECTORY ${staging_dir})

# Runs a command that writes ${staging_dir}/<file>, and publishes the file only if it changed, so that an edit of the
# IDL recompiles no more than it has to.
function(quorvel_generate file)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS")
    add_custom_command(OUTPUT ${generated_dir}/${file}
        COMMAND ${arg_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${staging_dir}/${file} ${generated_dir}/${file}
        DEPENDS ${arg_DEPENDS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endfunction()

# Makes <name>.h and, for a TYPE_LIBRARY, <name>.tlb on Windows or <name>_dispatch.cpp on Linux. IMPORTS names the type
# library that this one builds on.
function(quorvel_idl idl)
    cmake_parse_arguments(PARSE_ARGV 1 arg TYPE_LIBRARY IMPORTS "")
    cmake_path(GET idl STEM name)
    quorvel_generate(${name}.h COMMAND ${widl} -h -o ${staging_dir}/${name}.h ${idl} DEPENDS ${idl_files})
    if(NOT arg_TYPE_LIBRARY)
        return()
    endif()

    # The scripts read the IDL with the help strings of enumeration members, which widl itself refuses.
    quorvel_generate(${name}.i
        COMMAND ${widl} -DMEMBER_HELP_STRINGS -E ${idl} > ${staging_dir}/${name}.i DEPENDS ${idl_files})
    file(GLOB script_modules ${PROJECT_SOURCE_DIR}/tools/*.py)
    list(TRANSFORM arg_IMPORTS PREPEND ${generated_dir}/ OUTPUT_VARIABLE imported)
    if(WIN32)
        list(TRANSFORM imported APPEND .tlb)
        quorvel_generate(${name}_widl.tlb
            COMMAND ${widl} --win32 -L ${STDOLE_DIR} -L ${generated_dir} -t -o ${staging_dir}/${name}_widl.tlb ${idl}
            DEPENDS ${idl_files} ${imported})
        quorvel_generate(${name}.tlb
            COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/member_help.py
                    --output ${staging_dir}/${name}.tlb ${generated_dir}/${name}_widl.tlb ${generated_dir}/${name}.i
            DEPENDS ${script_modules} ${generated_dir}/${name}_widl.tlb ${generated_dir}/${name}.i)
        set(outputs ${generated_dir}/${name}.tlb)
    else()
        list(TRANSFORM imported APPEND .i)
        quorvel_generate(${name}_dispatch.cpp
            COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/dispatch_tables.py --header ${name}.h
                    --output ${staging_dir}/${name}_dispatch.cpp ${generated_dir}/${name}.i ${imported}
            DEPENDS ${script_modules} ${generated_dir}/${name}.i ${imported})
        set(outputs ${generated_dir}/${name}_dispatch.cpp)
    endif()
    add_custom_target(${name}_type_library DEPENDS ${outputs})
    if(arg_IMPORTS)
        add_dependencies(${name}_type_library ${arg_IMPORTS}_type_library)
    endif()
endfunction()

# A library of the generated headers and of the CLSID_ and IID_ constants that they declare.
function(quorvel_add_api target)
    set(text "#include <windows.h>\n#include <ole2.h>\n#include <olectl.h>\n#include <initguid.h>\n")
    foreach(header IN LISTS ARGN)
        string(APPEND text "#include <${header}>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${generated_dir}/identifiers.cpp CONTENT "${text}")

    list(TRANSFORM ARGN PREPEND ${generated_dir}/ OUTPUT_VARIABLE headers)
    add_custom_target(${target}_headers DEPENDS ${headers})
    add_library(${target} STATIC ${generated_dir}/identifiers.cpp)
    add_dependencies(${target} ${target}_headers)
    target_include_directories(${target} PUBLIC
        "$<BUILD_INTERFACE:${generated_dir};${PROJECT_SOURCE_DIR}/src;${PROJECT_SOURCE_DIR}>")
    target_link_libraries(${target} PUBLIC quorvel_platform)
endfunction()
