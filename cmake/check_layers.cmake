# A folder includes only from itself and the folders before it, and SDL stays inside platform/sdl/.
cmake_minimum_required(VERSION 3.25)

function(check_folder folder allowed)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} includes REGEX "^#include")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"([^/\"]*)/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
                message(SEND_ERROR "${file}: ${folder}/ may not reach that far: ${line}")
            elseif(line MATCHES "<SDL" AND NOT file MATCHES "^platform/sdl/")
                message(SEND_ERROR "${file}: SDL belongs in platform/sdl/: ${line}")
            endif()
        endforeach()
    endforeach()
endfunction()

foreach(folder platform app round matches stats settings main)
    list(APPEND earlier ${folder})
    check_folder(${folder} "${earlier}")
endforeach()

# The server shares no code with the client, so that a mistake on one side shows.
check_folder(devserver devserver)
