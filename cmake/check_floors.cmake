# Fails when a file includes a floor that its own does not stand on.
# FLOORS holds "own|visible|visible" for each floor of SOURCE, separated by commas; TOOLS the same for the
# folders of TOOLS_SOURCE, whose programs stand on the game.
function(check_floors source floors)
    string(REPLACE "," ";" floors "${floors}")
    foreach(visible IN LISTS floors)
        string(REGEX MATCH "^[^|]+" folder "${visible}")
        file(GLOB_RECURSE files ${source}/${folder}/*.h ${source}/${folder}/*.cpp)
        foreach(file IN LISTS files)
            file(STRINGS ${file} includes REGEX "^#include \"")
            list(FILTER includes EXCLUDE REGEX "\"(${visible})/")
            if(includes)
                message(SEND_ERROR "${file} reaches outside its floors: ${includes}")
            endif()
        endforeach()
    endforeach()
endfunction()

check_floors(${SOURCE} "${FLOORS}")
if(TOOLS)
    check_floors(${TOOLS_SOURCE} "${TOOLS}")
    # A new tool's folder needs its floors named, or nothing would hold it.
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${TOOLS_SOURCE} ${TOOLS_SOURCE}/*)
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY ${TOOLS_SOURCE}/${folder} AND NOT "${TOOLS}" MATCHES "(^|,)${folder}\\|")
            message(SEND_ERROR "${TOOLS_SOURCE}/${folder} has no floors in tests/CMakeLists.txt")
        endif()
    endforeach()
endif()
