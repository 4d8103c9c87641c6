# How each kind of source becomes a shipped file. Every recipe adds its files to the directory's SHIPPED_FILES.

find_program(SOX sox REQUIRED)
find_program(LAME lame REQUIRED)
file(GLOB shared_pieces CONFIGURE_DEPENDS shared/*)
file(MAKE_DIRECTORY ${QUIBBIX_RESOURCE_DIR})

# The lines of a table or a recipe, without blank ones and comments.
function(read_lines file result)
    file(STRINGS ${file} lines ENCODING UTF-8 REGEX "^[^#]")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    set(${result} ${lines} PARENT_SCOPE)
endfunction()

# render_drawing(<svg> (<image> [<blank>=<value>]...)...)
function(render_drawing drawing)
    set(files ${ARGN})
    list(FILTER files EXCLUDE REGEX "=")
    list(TRANSFORM files PREPEND ${QUIBBIX_RESOURCE_DIR}/)
    list(TRANSFORM files REPLACE "(.+)" "\\1.png;\\1@2x.png;\\1@4x.png")
    add_custom_command(
        OUTPUT ${files}
        COMMAND quibbix-art ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${drawing} ${ARGN}
        DEPENDS quibbix-art ${drawing} ${shared_pieces}
        WORKING_DIRECTORY ${QUIBBIX_RESOURCE_DIR}
        COMMENT "Drawing ${ARGV1}"
        VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY SHIPPED_FILES ${files})
endfunction()

function(render_dice folder)
    read_lines(tiles/${folder}.txt letters)
    foreach(state white green red vertical horizontal)
        list(TRANSFORM letters REPLACE "^(.+) (.+) (.+)$" "${folder}/\\1_${state};letter=\\2;score=\\3;state=${state}"
             OUTPUT_VARIABLE dice)
        render_drawing(tiles/die.svg ${dice})
    endforeach()
endfunction()

function(render_squares folder)
    set(squares ${folder}/empty kind=plain label=)
    foreach(premium DL TL DW TW)
        list(APPEND squares ${folder}/${premium} kind=${premium} label=${premium})
        list(APPEND squares ${folder}/${premium}N "kind=${premium} negative" label=−${premium})
    endforeach()
    render_drawing(tiles/square.svg ${squares})
endfunction()

# A recipe is a chain of sox effects, applied to silence.
function(synthesise_sound recipe)
    read_lines(${recipe} lines)
    string(REPLACE " " ";" effects "${lines}")
    cmake_path(GET recipe STEM name)
    set(file ${QUIBBIX_RESOURCE_DIR}/sounds/${name}.mp3)
    add_custom_command(
        OUTPUT ${file}
        COMMAND ${SOX} -R -r 44100 -n -b 16 ${name}.wav ${effects}
        COMMAND ${LAME} --quiet -b 128 ${name}.wav ${file}
        BYPRODUCTS ${name}.wav
        DEPENDS ${recipe}
        COMMENT "Synthesising sounds/${name}"
        VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY SHIPPED_FILES ${file})
endfunction()

function(copy_resource source name)
    set(file ${QUIBBIX_RESOURCE_DIR}/${name})
    add_custom_command(
        OUTPUT ${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${file}
        DEPENDS ${source}
        COMMENT "Copying ${name}"
        VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY SHIPPED_FILES ${file})
endfunction()
