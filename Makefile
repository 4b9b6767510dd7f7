# Thin wrapper over CMake. `make run` plays, `make test` checks.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
SOAK_DIR := build/sanrel
FUZZ_SECONDS ?= 60
SHIFTS ?= 10

.PHONY: deps deps-test deps-package run test bench build-release build-debug build-fuzz \
	build-soak fuzz soak package package-test format clean

PACKAGE_DIR := build/package

# What building and running the game needs; the tests, the benchmarks and the fuzz targets add
# their own tools, the package dpkg's and lintian.
deps:
	bash scripts/setup-deps.sh run

deps-test:
	bash scripts/setup-deps.sh test

deps-package:
	bash scripts/setup-deps.sh package

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWENDLINIE_TESTS=OFF -DWENDLINIE_BENCH=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

build-debug: deps-test
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DWENDLINIE_SANITIZE=ON
	cmake --build $(DEBUG_DIR) -j $(JOBS)

run: build-release
	$(RELEASE_DIR)/bin/wendlinie

test: build-debug
	cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps-test
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWENDLINIE_TESTS=OFF -DWENDLINIE_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	$(RELEASE_DIR)/bin/wendlinie_bench

# The .deb a player installs (`sudo apt install ./build/package/wendlinie_*.deb`): programs in
# /usr/games, the timetable and the help page in /usr/share/games/wendlinie; lintian checks it.
package: deps-package
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DWENDLINIE_TESTS=OFF \
		-DWENDLINIE_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB
	lintian --fail-on error $(PACKAGE_DIR)/wendlinie_*.deb

# The package unpacked into a scratch root: its programs answer and play from there.
package-test: package
	bash scripts/package-test.sh $(PACKAGE_DIR)/wendlinie_*.deb

# The readers' fuzz targets (clang, libFuzzer, ASan+UBSan), each run FUZZ_SECONDS seconds.
build-fuzz: deps-test
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DWENDLINIE_FUZZ=ON -DWENDLINIE_TESTS=OFF
	cmake --build $(FUZZ_DIR) --target wendlinie_fuzz -j $(JOBS)

fuzz: build-fuzz
	bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Whole shifts with a random player, ASan+UBSan on an optimised build: the sanitizers see the
# same code, and a shift takes seconds instead of the Debug build's minute (scripts/soak.sh).
build-soak: deps-test
	cmake -S . -B $(SOAK_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDLINIE_SANITIZE=ON \
		-DWENDLINIE_TESTS=OFF
	cmake --build $(SOAK_DIR) --target wendlinie-sim -j $(JOBS)

soak: build-soak
	bash scripts/soak.sh $(SOAK_DIR)/bin $(SHIFTS) build/soak

format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
