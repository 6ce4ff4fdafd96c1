#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start here on a fresh Debian 12, where not even make may be installed.
# Installs whatever is missing (as root, or through sudo), then hands over to
# the Makefile:
#   ./quorvel.sh run     build and start Quorvel
#   ./quorvel.sh test    build and run the whole test suite
#   ./quorvel.sh package build the Debian package build/quorvel_<version>_<arch>.deb
#   ./quorvel.sh deps    only install what is missing
# Any other make target and make arguments work too, e.g.
#   ./quorvel.sh asan-test      ./quorvel.sh test WERROR=ON
set -eu
cd "$(dirname "$0")"

# Everything the build, the package, the tests, the fuzz targets and CI use;
# `make deps` reads it from here too. README.md says what each is for.
PACKAGES="make build-essential cmake ninja-build qt6-base-dev rapidjson-dev libofx-dev
    fonts-noto-core xvfb xauth libgl-dev clang-14 libclang-rt-14-dev clang-format-14
    dpkg-dev lintian appstream desktop-file-utils"

if [ $# -eq 0 ]; then
    sed -n '3,11s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" = 0 ]; then
        as_root=""
    elif command -v sudo >/dev/null 2>&1; then
        as_root="sudo"
    else
        echo "quorvel.sh: run as root or install sudo; missing:$missing" >&2
        exit 1
    fi
    echo "Installing:$missing"
    $as_root apt-get update -qq
    # env, not an assignment before the command: sudo drops the environment.
    # shellcheck disable=SC2086 # one word per package
    $as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends $missing
fi

if [ "$1" = deps ]; then
    exit 0
fi
exec make "$@"
