# Installs the game into a fresh prefix under OUT, and plays a few frames of it headless from another folder,
# so that nothing of the build's is at hand. Fails when it logs an error, or when the installed game, libraries
# aside, passes 30 MB in a release build (BUILD_TYPE): a debug or sanitized one is many times that.
file(REMOVE_RECURSE ${OUT})
set(prefix ${OUT}/prefix)
set(home ${OUT}/home)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} --strip OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files ${prefix}/*)
set(bytes 0)
foreach(file IN LISTS files)
    file(SIZE ${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR tenths "${bytes} / 100000")
string(REGEX REPLACE "(.)$" ".\\1" megabytes ${tenths})
message(STATUS "installed: ${megabytes} MB in ${prefix}")
if(BUILD_TYPE STREQUAL "Release" AND bytes GREATER 30000000)
    message(FATAL_ERROR "the installed game takes ${megabytes} MB, more than 30")
endif()

file(MAKE_DIRECTORY ${home})
# The start leads to the menu; the generated world needs the module beside the game.
foreach(scene loadscene worldDrive)
    execute_process(
        COMMAND env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null HOME=${home} XDG_DATA_HOME=${home}/data XDG_CACHE_HOME=${home}/cache
                XDG_CONFIG_HOME=${home}/config ${prefix}/bin/vesk --frames 30 --scene ${scene}
        WORKING_DIRECTORY ${home} RESULT_VARIABLE failed TIMEOUT 120)
    if(failed)
        message(FATAL_ERROR "the installed game failed in ${scene}: ${failed}")
    endif()
endforeach()
