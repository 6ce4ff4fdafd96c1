#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked source file names its licence in its first line (a script in
# the line after #!), so that a file copied out of the tree still says under
# which terms it may be used:
#   tools/spdx.sh        lists the files without that line; exit code 1 if any
#   tools/spdx.sh --add  gives it to each of them (after a merge brings new ones)
# The sources: C++, CMake files, the Makefile and every script with a #! line.
set -eu
cd "$(dirname "$0")/.."
tag="SPDX-License-Identifier: GPL-3.0-or-later"

sources() {
    git ls-files -- '*.cpp' '*.h' '*CMakeLists.txt' '*.cmake' Makefile
    git ls-files | while IFS= read -r file; do
        case "$file" in *.cpp | *.h | *CMakeLists.txt | *.cmake | Makefile) continue ;; esac
        [ -f "$file" ] && [ "$(head -c 2 "$file")" = "#!" ] && echo "$file"
    done
}

# The comment the file's language writes the line in.
comment() {
    case "$1" in *.cpp | *.h) echo "//" ;; *) echo "#" ;; esac
}

missing=""
for file in $(sources | sort -u); do
    line="$(comment "$file") $tag"
    if [ "$(head -c 2 "$file")" = "#!" ]; then
        [ "$(sed -n 2p "$file")" = "$line" ] && continue
        [ "${1:-}" = --add ] && sed -i "1a\\
$line" "$file"
    else
        [ "$(sed -n 1p "$file")" = "$line" ] && continue
        [ "${1:-}" = --add ] && sed -i "1i\\
$line" "$file"
    fi
    missing="$missing $file"
done

if [ -n "$missing" ] && [ "${1:-}" != --add ]; then
    echo "Without the licence line ($tag; tools/spdx.sh --add):"
    printf '  %s\n' $missing
    exit 1
fi
exit 0
