# `make run` and `make test` do the whole set-up on a fresh Debian machine.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build test run long-runs soak sanitize bench format clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Only the game and what it links: the test binaries wait for `make test`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vendel
	@scripts/run-game $(BUILD)/app/vendel $(ARGS)

# 300 autoplayed orders on each of three seeds, side by side; fails when one does not finish.
# Slow (several minutes); CI does not run it.
long-runs: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vendel
	@scripts/long-runs $(BUILD)/app/vendel 300 7 42 1

# 1,000 autoplayed orders in the sanitizer build, with the figures (orders, game time, memory at
# order 100 and at the end, peak). Slow; CI does not run it. SOAK_ORDERS= and SOAK_SEED= change it.
SOAK_ORDERS ?= 1000
SOAK_SEED ?= 1
soak: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVENDEL_SANITIZE=ON -DVENDEL_BENCHMARKS=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS) --target vendel
	@scripts/soak build-asan/app/vendel $(SOAK_ORDERS) $(SOAK_SEED)

sanitize: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVENDEL_SANITIZE=ON -DVENDEL_BENCHMARKS=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@ctest --test-dir build-asan --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vendel_bench
	@$(BUILD)/bench/vendel_bench

format:
	@find engine libs framework game content app tests bench -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs -r clang-format -i

clean:
	@rm -rf $(BUILD) build-asan
