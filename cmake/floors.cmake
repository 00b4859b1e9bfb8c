# The code is a stack of floors, one library to a folder of src/. A floor may include only the floors it
# stands on; the test "floors" holds it to that.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC glm::glm fmt::fmt)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(precompiled PUBLIC GLM_FORCE_CTOR_INIT)
set(VESK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <string> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${VESK_COMMON_HEADERS})

# Builds a target from every source file below a folder.
function(vesk_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC precompiled)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# vesk_floor(engine/audio ON engine/scene USES OpenAL::OpenAL) makes the library engine_audio.
function(vesk_floor folder)
    cmake_parse_arguments(FLOOR "" "" "ON;USES" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    string(REPLACE "/" "_" below "${FLOOR_ON}")
    add_library(${target} STATIC)
    vesk_sources(${target} ${folder})
    target_link_libraries(${target} PUBLIC ${below} PRIVATE ${FLOOR_USES})

    set(visible ${folder})
    foreach(lower IN LISTS below)
        get_target_property(inherited ${lower} VESK_VISIBLE)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES VESK_VISIBLE "${visible}")
    string(JOIN "|" visible ${visible})
    set_property(GLOBAL APPEND PROPERTY VESK_FLOORS "${visible}")
endfunction()

# vesk_program(vesk app/main.cpp USES app) makes build/bin/vesk.
function(vesk_program name main)
    cmake_parse_arguments(PROGRAM "" "" "USES" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PUBLIC ${PROGRAM_USES} CLI11::CLI11)
    # Reading options needs no speed, and CLI11 takes long to optimise.
    set_source_files_properties(${main} PROPERTIES COMPILE_OPTIONS -O0 SKIP_PRECOMPILE_HEADERS ON)
endfunction()
