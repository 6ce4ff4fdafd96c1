# SPDX-License-Identifier: GPL-3.0-or-later
# quorvel_library(<target> LIBS <deps...>)
# Builds every .cpp of the calling folder into one static library.
# Folders grow file by file, so the list is globbed.
function(quorvel_library target)
    cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT srcs)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${L_LIBS})
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
        return()
    endif()
    add_library(${target} STATIC ${srcs} ${hdrs})
    target_link_libraries(${target} PUBLIC ${L_LIBS})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
