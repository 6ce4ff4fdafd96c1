# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=<build> -DOUT_DIR=<folder> -DCPACK=<cpack> -DVERSION=<x.y.z>
#       -P CheckPackage.cmake
# Makes the Debian package of the build as `make package` does, into an
# emptied OUT_DIR, and reads it back as dpkg would: its name, its control
# fields, the dependencies found from the linked libraries, every file with
# its place, mode and owner. The packaged program must answer --version with
# the project's version, and the manual page, the changelog and the AppStream
# metadata must describe that version. When lintian is on the PATH, it must
# report no error and no warning.

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

# Runs the command; its standard output lands in <var>, and any failure ends
# the check with what it printed.
function(run var)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        fail("${command} failed (${result}):\n${output}${error}")
    endif()
    set(${var} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${OUT_DIR})
run(output ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR})
run(arch dpkg --print-architecture)
string(STRIP "${arch}" arch)
set(deb ${OUT_DIR}/quorvel_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
    file(GLOB made ${OUT_DIR}/*.deb)
    fail("no ${deb}; cpack made: ${made}")
endif()

# The control fields.
function(field name expected)
    run(value dpkg-deb --field ${deb} ${name})
    string(STRIP "${value}" value)
    if(NOT value STREQUAL expected)
        fail("${name}: '${value}', not '${expected}'")
    endif()
endfunction()
field(Package quorvel)
field(Version ${VERSION})
field(Architecture ${arch})
field(Section misc)
field(Priority optional)
field(Maintainer "Zelvane <quorvel@zelvane.example>")
field(Homepage https://zelvane.example/quorvel)

# A synopsis and a long text in lines of at most 80 characters, each
# continuation line indented.
run(description dpkg-deb --field ${deb} Description)
string(REGEX REPLACE "\n$" "" description "${description}")
string(REPLACE "\n" ";" lines "${description}")
list(LENGTH lines count)
if(count LESS 3)
    fail("the description has no long text:\n${description}")
endif()
foreach(line IN LISTS lines)
    string(LENGTH "${line}" length)
    if(length GREATER 80 OR line STREQUAL "" OR line MATCHES "^ +$")
        fail("description line of ${length} characters or blank: '${line}'")
    endif()
endforeach()
list(GET lines 0 synopsis)
if(synopsis MATCHES "^ |^(A|An|The) |\\.$")
    fail("the synopsis '${synopsis}' should be a phrase without article or full stop")
endif()

# dpkg-shlibdeps found the libraries the program links, with their least
# versions (libofx7 for the OFX statements, which also brings libofx's
# DTDs); the window-system plugin, which nothing links, is named by hand.
run(depends dpkg-deb --field ${deb} Depends)
foreach(package libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libofx7)
    if(NOT depends MATCHES "(^|, )${package} \\(>= [^)]+\\)")
        fail("Depends lacks '${package} (>= ...)': ${depends}")
    endif()
endforeach()
if(NOT depends MATCHES "(^|, )qt6-qpa-plugins(,|$|\n)")
    fail("Depends lacks qt6-qpa-plugins: ${depends}")
endif()

# Every file in its place with its mode, owned by root; nothing else.
set(icons "")
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND icons ./usr/share/icons/hicolor/${size}x${size}/apps/quorvel.png)
endforeach()
set(expected_files
    ./usr/bin/quorvel
    ./usr/share/applications/example.zelvane.Quorvel.desktop
    ./usr/share/doc/quorvel/changelog.gz
    ./usr/share/doc/quorvel/copyright
    ${icons}
    ./usr/share/icons/hicolor/scalable/apps/quorvel.svg
    ./usr/share/man/man1/quorvel.1.gz
    ./usr/share/metainfo/example.zelvane.Quorvel.metainfo.xml)
list(SORT expected_files)
run(listing dpkg-deb --contents ${deb})
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(files "")
foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([-dlrwxst]+) ([^ ]+) +[0-9]+ [-0-9]+ [:0-9]+ (.+)$")
        fail("unexpected line in the file list: ${entry}")
    endif()
    set(mode ${CMAKE_MATCH_1})
    set(owner ${CMAKE_MATCH_2})
    set(path ${CMAKE_MATCH_3})
    if(NOT owner STREQUAL "root/root")
        fail("${path} belongs to ${owner}, not root/root")
    endif()
    if(path MATCHES "/$")
        set(want drwxr-xr-x)
    elseif(path STREQUAL "./usr/bin/quorvel")
        set(want -rwxr-xr-x)
    else()
        set(want -rw-r--r--)
    endif()
    if(NOT mode STREQUAL want)
        fail("${path} has mode ${mode}, not ${want}")
    endif()
    if(NOT path MATCHES "/$")
        list(APPEND files ${path})
    endif()
endforeach()
list(SORT files)
if(NOT files STREQUAL expected_files)
    string(REPLACE ";" "\n  " files "${files}")
    string(REPLACE ";" "\n  " expected_files "${expected_files}")
    fail("the package holds\n  ${files}\ninstead of\n  ${expected_files}")
endif()

# The files themselves.
set(root ${OUT_DIR}/root)
run(output dpkg-deb --extract ${deb} ${root})
run(version ${root}/usr/bin/quorvel --version)
if(NOT version STREQUAL "Quorvel ${VERSION}\n")
    fail("the packaged program answers --version with '${version}'")
endif()
find_program(readelf readelf)
if(readelf)
    run(sections ${readelf} --section-headers --wide ${root}/usr/bin/quorvel)
    if(sections MATCHES "\\.symtab|\\.debug_")
        fail("/usr/bin/quorvel is not stripped")
    endif()
endif()
run(man gzip --decompress --stdout ${root}/usr/share/man/man1/quorvel.1.gz)
if(NOT man MATCHES "^\\.TH QUORVEL 1 [-0-9]+ \"Quorvel ${VERSION}\"")
    fail("the manual page is not the one of Quorvel ${VERSION}")
endif()
run(changelog gzip --decompress --stdout ${root}/usr/share/doc/quorvel/changelog.gz)
if(NOT changelog MATCHES "^quorvel \\(${VERSION}\\) ")
    fail("the changelog's latest entry is not for ${VERSION}")
endif()
file(READ ${root}/usr/share/metainfo/example.zelvane.Quorvel.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${VERSION}\" date=")
    fail("the AppStream metadata's latest release is not ${VERSION}")
endif()
file(READ ${root}/usr/share/doc/quorvel/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    fail("the copyright file is not in Debian's machine-readable format")
endif()

find_program(lintian lintian)
if(lintian)
    # Lintian's exit code also counts informational tags; the tags decide.
    execute_process(COMMAND ${lintian} ${deb} OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(output MATCHES "(^|\n)[EW]: ")
        fail("lintian ${deb}:\n${output}${error}")
    endif()
endif()
