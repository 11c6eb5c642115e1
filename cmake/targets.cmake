# Two precompiled headers serve the whole project: the standard library, and that with GoogleTest. They hold nothing of
# ours, so they are never rebuilt.
set(ZERUR_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <vector> <fmt/core.h>)

function(zerur_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ZERUR_STANDARD_HEADERS} ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

function(zerur_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

function(zerur_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
