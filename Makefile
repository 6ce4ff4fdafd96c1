# SPDX-License-Identifier: GPL-3.0-or-later
# Two entry points for a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts Quorvel
#   make test   installs what is missing, builds and runs every test
# and make package builds the Debian package in the build folder.
# Without make, ./quorvel.sh run and ./quorvel.sh test install it first.
# WERROR=ON turns compiler warnings into errors (CI builds that way).
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
CMAKE_FLAGS ?=
WERROR      ?= OFF
JOBS := $(shell nproc)

.PHONY: deps build run test package asan-test asan-core-test tsan-test format-check bench \
        gallery fuzz clean

# The package list lives in the script, which works before make is installed.
deps:
	@sh ./quorvel.sh deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	    -DQUORVEL_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    xvfb-run -a $(BUILD)/app/quorvel; \
	else \
	    $(BUILD)/app/quorvel; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# quorvel_<version>_<arch>.deb in the build folder: the install of the build
# (stripped), with its dependencies read from the linked libraries.
package: build
	cmake --build $(BUILD) --target package

# The same suite under AddressSanitizer + UndefinedBehaviorSanitizer.
asan-test:
	$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_FLAGS="-DQUORVEL_SANITIZE=ON"

# The widget-free libraries' tests alone under the same sanitizers, with leak
# checking: quick, as it builds no Qt interface code.
asan-core-test:
	$(MAKE) test BUILD=build-asan-core BUILD_TYPE=Debug \
	    CMAKE_FLAGS="-DQUORVEL_SANITIZE=ON -DQUORVEL_GUI=OFF"

# The widget-free libraries' tests under ThreadSanitizer: loading a large data
# file runs on several threads.
tsan-test:
	TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan-suppressions.txt halt_on_error=1" \
	    $(MAKE) test BUILD=build-tsan CMAKE_FLAGS="-DQUORVEL_TSAN=ON -DQUORVEL_GUI=OFF"

# Lists every tracked source that clang-format-14 would change, and every one
# without its licence line (tools/spdx.sh); changes nothing.
format-check: deps
	@files=$$(git ls-files '*.cpp' '*.h') || exit 1; \
	status=0; \
	if ! out=$$(clang-format-14 --dry-run --Werror $$files 2>&1); then \
	    status=1; \
	    bad=$$(echo "$$out" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be.*/\1/p' | sort -u); \
	    if [ -z "$$bad" ]; then echo "$$out"; \
	    else echo "Not formatted (clang-format-14 -i <file>):"; printf '  %s\n' $$bad; fi; \
	fi; \
	sh tools/spdx.sh || status=1; \
	exit $$status

bench: build
	$(BUILD)/bench/quorvel-bench

gallery: build
	$(BUILD)/tools/gallery/quorvel-gallery $(BUILD)/gallery

fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_GUI=OFF \
	    -DQUORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf build build-asan build-asan-core build-tsan build-fuzz
