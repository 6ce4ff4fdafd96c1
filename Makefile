# Two entry points for a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts Quorvel
#   make test   installs what is missing, builds and runs every test
BUILD       ?= build
BUILD_TYPE  ?= RelWithDebInfo
CMAKE_FLAGS ?=
PACKAGES := build-essential cmake ninja-build qt6-base-dev rapidjson-dev fonts-noto-core \
            xvfb xauth libgl-dev clang-14 libclang-rt-14-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)

.PHONY: deps build run test asan asan-test tsan-test bench gallery fuzz clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    xvfb-run -a $(BUILD)/app/quorvel; \
	else \
	    $(BUILD)/app/quorvel; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer + UndefinedBehaviorSanitizer.
asan-test:
	$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_FLAGS="-DQUORVEL_SANITIZE=ON"

# The Qt-free libraries' tests under ThreadSanitizer: loading a large data
# file runs on several threads.
tsan-test:
	TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan-suppressions.txt halt_on_error=1" \
	    $(MAKE) test BUILD=build-tsan CMAKE_FLAGS="-DQUORVEL_TSAN=ON -DQUORVEL_GUI=OFF"

bench: build
	$(BUILD)/bench/quorvel-bench

gallery: build
	$(BUILD)/tools/gallery/quorvel-gallery $(BUILD)/gallery

fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_GUI=OFF \
	    -DQUORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf build build-asan build-tsan build-fuzz
