# Fails when a file includes a floor that its own does not stand on.
# FLOORS holds "own|visible|visible" for each floor, separated by commas.
string(REPLACE "," ";" FLOORS "${FLOORS}")
foreach(visible IN LISTS FLOORS)
    string(REGEX MATCH "^[^|]+" folder "${visible}")
    file(GLOB_RECURSE files ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "\"(${visible})/")
        if(includes)
            message(SEND_ERROR "${file} reaches outside its floors: ${includes}")
        endif()
    endforeach()
endforeach()
