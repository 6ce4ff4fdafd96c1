# cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -P CheckInstall.cmake
# Installs the build into an emptied PREFIX and checks that the program, its
# desktop entry and its icons arrive where freedesktop.org desktops look for
# them, and that the entry starts the installed program with the installed
# icon. When desktop-file-validate is on the PATH, the entry must pass it too.

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

# The install folders as the build was configured (GNUInstallDirs).
load_cache(${BUILD_DIR} READ_WITH_PREFIX build_ CMAKE_INSTALL_BINDIR CMAKE_INSTALL_DATAROOTDIR
           CMAKE_INSTALL_DATADIR)
set(bindir ${PREFIX}/${build_CMAKE_INSTALL_BINDIR})
if(build_CMAKE_INSTALL_DATADIR)
    set(datadir ${PREFIX}/${build_CMAKE_INSTALL_DATADIR})
else()
    set(datadir ${PREFIX}/${build_CMAKE_INSTALL_DATAROOTDIR})
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    fail("cmake --install failed:\n${output}")
endif()

set(entry ${datadir}/applications/quorvel.desktop)
if(NOT EXISTS ${entry})
    fail("no desktop entry at ${entry}")
endif()
file(STRINGS ${entry} lines)
set(exec "")
set(icon "")
foreach(line IN LISTS lines)
    if(line MATCHES "^Exec=([^ ]+)")
        set(exec ${CMAKE_MATCH_1})
    elseif(line MATCHES "^Icon=(.+)$")
        set(icon ${CMAKE_MATCH_1})
    endif()
endforeach()

if(NOT exec OR NOT EXISTS ${bindir}/${exec})
    fail("the entry starts '${exec}', which is not installed in ${bindir}")
endif()
if(NOT icon OR NOT EXISTS ${datadir}/icons/hicolor/scalable/apps/${icon}.svg)
    fail("the entry's icon '${icon}' has no SVG in ${datadir}/icons/hicolor/scalable/apps")
endif()
file(GLOB pngs ${datadir}/icons/hicolor/*x*/apps/${icon}.png)
if(NOT pngs)
    fail("the entry's icon '${icon}' has no PNG sizes in ${datadir}/icons/hicolor")
endif()

find_program(validate desktop-file-validate)
if(validate)
    execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output)
        fail("desktop-file-validate ${entry}:\n${output}")
    endif()
endif()
