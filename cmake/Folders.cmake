# One object library for each folder, with globbed sources, so that adding a file edits no shared list.

set(standard_headers
    <algorithm> <array> <bit> <cassert> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <vector> <fmt/format.h>)

# A precompiled header fits only the flags it was made with, so there is one for each kind of folder.
function(add_folder_kind kind)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;HEADERS;INCLUDES")
    add_library(${kind}_flags INTERFACE)
    target_compile_options(${kind}_flags INTERFACE ${arg_OPTIONS})
    target_include_directories(${kind}_flags INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR} ${arg_INCLUDES})
    target_link_libraries(${kind}_flags INTERFACE PkgConfig::Format)

    file(CONFIGURE OUTPUT ${kind}_headers.cpp CONTENT "")
    add_library(${kind}_headers OBJECT ${CMAKE_BINARY_DIR}/${kind}_headers.cpp)
    target_link_libraries(${kind}_headers PRIVATE ${kind}_flags)
    target_precompile_headers(${kind}_headers PRIVATE ${standard_headers} ${arg_HEADERS})
endfunction()

add_folder_kind(plain)
add_folder_kind(hot OPTIONS $<$<CONFIG:Debug>:-O1>)
add_folder_kind(tests HEADERS <gmock/gmock.h> <gtest/gtest.h> INCLUDES ${CMAKE_SOURCE_DIR}/tests)

# add_folder(PATH [HOT | TESTS] [USES libraries...]) appends PATH to FOLDERS.
# HOT folders loop over pixels or bytes and are optimised even in a debug build, which keeps the tests quick.
function(add_folder path)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT;TESTS" "" "USES")
    set(FOLDERS ${FOLDERS} ${path} PARENT_SCOPE)
    file(GLOB sources CONFIGURE_DEPENDS ${path}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()

    set(kind plain)
    if(arg_HOT)
        set(kind hot)
    elseif(arg_TESTS)
        set(kind tests)
    endif()
    string(REPLACE "/" "_" target ${path})
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PUBLIC ${kind}_flags ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM ${kind}_headers)
    set_property(TARGET ${target} PROPERTY FOLDER_LIBRARIES ${arg_USES})
endfunction()

# add_program(NAME MAIN folders...) links the folders with one main file.
function(add_program name main)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${main})
        return()
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE plain_flags)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    foreach(path IN LISTS ARGN)
        string(REPLACE "/" "_" target ${path})
        if(TARGET ${target})
            get_property(libraries TARGET ${target} PROPERTY FOLDER_LIBRARIES)
            target_link_libraries(${name} PRIVATE $<TARGET_OBJECTS:${target}> ${libraries})
            add_dependencies(${name} ${target})
        endif()
    endforeach()
endfunction()
