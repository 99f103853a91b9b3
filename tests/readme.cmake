# The README's two examples are cut out of it and run, so that they stay true.

set(readme ${PROJECT_SOURCE_DIR}/README.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme})
file(READ ${readme} readme_text)

function(quorvel_cut_from_readme language file)
    if(NOT readme_text MATCHES "```${language}\n([^`]+)```")
        message(FATAL_ERROR "The README has no ${language} example")
    endif()
    file(CONFIGURE OUTPUT ${file} CONTENT "${CMAKE_MATCH_1}" @ONLY)
endfunction()

quorvel_cut_from_readme(cpp readme_example.cpp)
add_executable(readme_example ${CMAKE_CURRENT_BINARY_DIR}/readme_example.cpp)
target_link_libraries(readme_example PRIVATE quorvel_host)
add_dependencies(readme_example quorvel quorvel_siblings)
add_test(NAME readme_cpp COMMAND ${run} $<TARGET_FILE:readme_example>)
set_tests_properties(readme_cpp PROPERTIES FIXTURES_REQUIRED servers PASS_REGULAR_EXPRESSION "<TopLineStyle>Double<")

if(WIN32)
    quorvel_cut_from_readme(vbscript readme_example.vbs)
    add_test(NAME readme_script COMMAND ${run} cscript //nologo Z:${CMAKE_CURRENT_BINARY_DIR}/readme_example.vbs)
    set_tests_properties(readme_script PROPERTIES FIXTURES_REQUIRED servers PASS_REGULAR_EXPRESSION "Cloned {Orders")
endif()
