set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs look for their data beside their own folder.
set(QUIBBIX_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Records are made with designated initialisers that leave defaults out.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(QUIBBIX_CHECKED)
    add_compile_options(-Werror)
endif()

# What everything but the build's own tools is compiled with.
add_library(quibbix-options INTERFACE)
target_include_directories(quibbix-options INTERFACE ${PROJECT_SOURCE_DIR})
if(QUIBBIX_CHECKED)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(quibbix-options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(quibbix-options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(quibbix-options INTERFACE ${sanitizers})
endif()
