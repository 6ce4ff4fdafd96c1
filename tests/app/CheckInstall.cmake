# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -P CheckInstall.cmake
# Installs the build into an emptied PREFIX and checks that the program, its
# desktop entry and its icons arrive where freedesktop.org desktops look for
# them, that the entry starts the installed program with the installed icon,
# that the AppStream metadata names that entry and that the manual page is
# there. When desktop-file-validate and appstreamcli are on the PATH, the
# entry and the metadata must pass them with nothing to say.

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

# The desktop entry and the metadata are named by the application's id.
set(app_id example.zelvane.Quorvel)
set(entry ${datadir}/applications/${app_id}.desktop)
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

set(metainfo ${datadir}/metainfo/${app_id}.metainfo.xml)
if(NOT EXISTS ${metainfo})
    fail("no AppStream metadata at ${metainfo}")
endif()
file(READ ${metainfo} text)
if(NOT text MATCHES "<id>${app_id}</id>"
   OR NOT text MATCHES "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>")
    fail("${metainfo} does not name the application ${app_id} and its entry")
endif()

if(NOT EXISTS ${datadir}/man/man1/quorvel.1.gz)
    fail("no manual page at ${datadir}/man/man1/quorvel.1.gz")
endif()

find_program(validate desktop-file-validate)
if(validate)
    execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output)
        fail("desktop-file-validate ${entry}:\n${output}")
    endif()
endif()

# No network: the screenshot's address is not fetched. Info-level remarks
# (the example top-level domain is not among those it knows) are allowed.
find_program(appstreamcli appstreamcli)
if(appstreamcli)
    execute_process(COMMAND ${appstreamcli} validate --no-net --no-color ${metainfo}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
        fail("appstreamcli validate ${metainfo}:\n${output}")
    endif()
endif()
