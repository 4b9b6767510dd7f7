# Thin wrapper over CMake. `make run` plays, `make test` checks.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release

.PHONY: deps run test bench build-release build-debug format clean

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

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
