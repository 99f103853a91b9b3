# What makes a shared library a component server.

set(server_dir ${PROJECT_SOURCE_DIR}/src/module/server)

# The registry scripts are resources on Windows; the registrar reads this copy of them on both targets.
set(registry_scripts ${server_dir}/class_only.rgs ${server_dir}/with_prog_id.rgs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${registry_scripts})
file(READ ${server_dir}/class_only.rgs class_only_script)
file(READ ${server_dir}/with_prog_id.rgs with_prog_id_script)
configure_file(cmake/registry_scripts.h.in ${generated_dir}/registry_scripts.h @ONLY)

function(quorvel_add_server target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" RESOURCES SOURCES)
    add_library(${target} SHARED ${arg_SOURCES})
    add_dependencies(${target} ${target}_type_library)
    target_link_libraries(${target} PRIVATE quorvel_server quorvel_framework)

    if(WIN32)
        set(resources ${generated_dir}/${target}_resources.o)
        add_custom_command(OUTPUT ${resources}
            COMMAND ${CMAKE_RC_COMPILER} -I ${generated_dir} -I ${server_dir} -O coff -o ${resources}
                    ${PROJECT_SOURCE_DIR}/${arg_RESOURCES}
            DEPENDS ${arg_RESOURCES} ${server_dir}/server.rc ${generated_dir}/${target}.tlb ${registry_scripts}
            VERBATIM)
        target_sources(${target} PRIVATE ${resources} ${server_dir}/exports.def)
        target_link_options(${target} PRIVATE LINKER:--enable-stdcall-fixup)
        set_target_properties(${target} PROPERTIES PREFIX "")
    else()
        target_sources(${target} PRIVATE ${generated_dir}/${target}_dispatch.cpp)
        target_link_libraries(${target} PRIVATE quorvel_server_startup)
        target_link_options(${target} PRIVATE LINKER:--version-script=${server_dir}/exports.map)
        set_target_properties(${target} PROPERTIES LINK_DEPENDS ${server_dir}/exports.map)
        # Clang leaves its sanitizers' symbols for the program to define.
        if(NOT (QUORVEL_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL Clang))
            target_link_options(${target} PRIVATE LINKER:--no-undefined)
        endif()
    endif()
endfunction()
