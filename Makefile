# Thin wrapper over CMake. `make run` plays, `make test` checks.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
SOAK_DIR := build/sanrel
FUZZ_SECONDS ?= 60
SHIFTS ?= 10

.PHONY: deps run test bench build-release build-debug build-fuzz build-soak fuzz soak format clean

deps:
	bash scripts/setup-deps.sh

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWENDLINIE_TESTS=OFF -DWENDLINIE_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)

build-debug: deps
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DWENDLINIE_SANITIZE=ON
	cmake --build $(DEBUG_DIR) -j $(JOBS)

run: build-release
	$(RELEASE_DIR)/bin/wendlinie

test: build-debug
	cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build-release
	$(RELEASE_DIR)/bin/wendlinie_bench

# The readers' fuzz targets (clang, libFuzzer, ASan+UBSan), each run FUZZ_SECONDS seconds.
build-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DWENDLINIE_FUZZ=ON -DWENDLINIE_TESTS=OFF
	cmake --build $(FUZZ_DIR) --target wendlinie_fuzz -j $(JOBS)

fuzz: build-fuzz
	bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Whole shifts with a random player, ASan+UBSan on an optimised build: the sanitizers see the
# same code, and a shift takes seconds instead of the Debug build's minute (scripts/soak.sh).
build-soak: deps
	cmake -S . -B $(SOAK_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDLINIE_SANITIZE=ON \
		-DWENDLINIE_TESTS=OFF
	cmake --build $(SOAK_DIR) --target wendlinie-sim -j $(JOBS)

soak: build-soak
	bash scripts/soak.sh $(SOAK_DIR)/bin $(SHIFTS) build/soak

format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
