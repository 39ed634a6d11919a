# Gathers what the game reads at run time in share/tarnwick: the tables as they are, the icons rasterised.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(resource_source ${PROJECT_SOURCE_DIR}/Assets/Resources)
set(resource_output ${CMAKE_BINARY_DIR}/share/tarnwick)
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS RELATIVE ${resource_source}
    ${resource_source}/*.json ${resource_source}/*.svg)

foreach(file IN LISTS resource_files)
    string(REGEX REPLACE "\\.svg$" ".png" output ${resource_output}/${file})
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    if(file MATCHES "\\.svg$")
        set(command ${RSVG_CONVERT} --output ${output} ${resource_source}/${file})
    else()
        set(command ${CMAKE_COMMAND} -E copy ${resource_source}/${file} ${output})
    endif()
    add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${resource_source}/${file} COMMENT "${file}")
    list(APPEND resource_outputs ${output})
endforeach()

add_custom_target(resources DEPENDS ${resource_outputs})
