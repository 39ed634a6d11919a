# The income formulas depend on single-precision rounding, so no operation may be fused.
add_compile_options(-ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp" -pthread -Wall -Wextra -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers -Werror)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
add_link_options(-Wl,--as-needed)
include_directories(${PROJECT_SOURCE_DIR}/src)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# The source files below the given folders.
function(tarnwick_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tarnwick_library name)
    add_library(${name} STATIC ${ARGN} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# One layer of src/, as a library.
function(tarnwick_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;PUBLIC;PRIVATE")
    list(TRANSFORM layer_FOLDERS PREPEND src/)
    tarnwick_sources(sources ${layer_FOLDERS})
    tarnwick_library(${name} ${sources})
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()

# A program that can run the game.
function(tarnwick_program name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE launch)
    add_dependencies(${name} resources)
endfunction()
