# What "cmake --install" gives on Linux. examples/CMakeLists.txt shows how a host uses it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(include_dir ${CMAKE_INSTALL_INCLUDEDIR}/quorvel)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvel)

# A host loads the servers, and links the rest.
set_target_properties(quorvel quorvel_siblings PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS quorvel quorvel_siblings)
foreach(name platform api support framework host)
    set_target_properties(quorvel_${name} PROPERTIES EXPORT_NAME ${name})
    install(TARGETS quorvel_${name} EXPORT QuorvelTargets INCLUDES DESTINATION ${include_dir})
endforeach()

set(framework_headers bstr com_error com_object com_ptr items platform signature text utf8 variant)
list(TRANSFORM framework_headers REPLACE .+ src/framework/\\0.h)
install(FILES ${framework_headers} DESTINATION ${include_dir}/framework)
install(FILES host/document.h host/errors.h host/servers.h host/xml.h DESTINATION ${include_dir}/host)
install(FILES ${generated_dir}/quorvel.h ${generated_dir}/quorvel_persistence.h ${generated_dir}/quorvel_siblings.h
        DESTINATION ${include_dir})
install(DIRECTORY platform/linux/include/ DESTINATION ${include_dir})
install(FILES ${idl_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel/idl)

write_basic_package_version_file(QuorvelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/QuorvelConfig.cmake ${PROJECT_BINARY_DIR}/QuorvelConfigVersion.cmake DESTINATION ${package_dir})
install(EXPORT QuorvelTargets NAMESPACE Quorvel:: DESTINATION ${package_dir})
