# A folder as a static library: every source below it, except the `*_main.cpp` of its programs.
function(quibbix_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC quibbix-options ${ARGN})
    add_dependencies(${name} quibbix-layers)
endfunction()

file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS platform/* app/* round/* matches/* stats/* settings/* main/* devserver/*)
list(FILTER layered_sources INCLUDE REGEX "\\.(h|cpp)$")
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/layers.checked
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/layers.checked
    DEPENDS ${layered_sources} cmake/check_layers.cmake
    COMMENT "Checking the order of the folders")
add_custom_target(quibbix-layers DEPENDS ${PROJECT_BINARY_DIR}/layers.checked)
