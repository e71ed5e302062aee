# Skylark: the two set-up commands of the README are `make run` and `make test`.

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
TEST_RELEASE_DIR := build/test-release
BENCH_DIR := build/bench
GENERATOR := -G Ninja

.PHONY: all deps build run test soak bench fuzz format tidy install deb clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DSKYLARK_TESTS=OFF -DSKYLARK_BENCH=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target skylark

run: build
	@scripts/run.sh $(RELEASE_DIR)/skylark

test: deps
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSKYLARK_SANITIZE=ON -DSKYLARK_TESTS=ON -DSKYLARK_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	@# The unit tests once more with the release flags and no sanitizers, so
	@# that the code as it ships (the pooled allocator among it) is tested too.
	cmake -S . -B $(TEST_RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DSKYLARK_SANITIZE=OFF -DSKYLARK_TESTS=ON -DSKYLARK_UNIT_TESTS_ONLY=ON -DSKYLARK_BENCH=OFF
	cmake --build $(TEST_RELEASE_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_RELEASE_DIR) --output-on-failure -j $(JOBS)

# The long soak: 20,000 random keys in the sanitizer build (`make test`
# runs the same test with 2,000), then a storm of 20,000 window and pane
# keys at the real program beside a changing tree (`make test` sends
# 1,000), and the in-process storm of 100,000 keys after which the program
# must be idle with its memory back (`make test`: 5,000); several minutes.
SOAK_KEYS ?= 20000
soak: deps
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSKYLARK_SANITIZE=ON -DSKYLARK_TESTS=ON -DSKYLARK_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS) --target tests_proof skylark
	cd $(TEST_DIR)/tests && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  SKYLARK_SOAK_KEYS=$(SOAK_KEYS) ./tests_proof --gtest_filter='Soak.*'
	@# The storm's memory is measured: the sanitizer's quarantine of freed
	@# memory (256 MiB by default) would read as growth, so it is small here.
	cd $(TEST_DIR)/tests && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1:quarantine_size_mb=8 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  SKYLARK_STORM_KEYS=100000 ./tests_proof --gtest_filter='Storm.*'
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  STORM_KEYS=$(SOAK_KEYS) scripts/with-xvfb.sh tests/e2e/storm.sh $(TEST_DIR)/skylark $(TEST_DIR)/soak-storm

bench: deps
	cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DSKYLARK_TESTS=OFF -DSKYLARK_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	@scripts/bench.sh $(BENCH_DIR)

# Each libFuzzer target for FUZZ_SECONDS (default 60), built with clang in
# build/fuzz.
FUZZ_SECONDS ?= 60
fuzz: deps
	@scripts/fuzz.sh --seconds $(FUZZ_SECONDS)

# Lays every source out as .clang-format says (make test only checks it).
format: deps
	git ls-files -- '*.cpp' '*.h' | xargs -r -d '\n' clang-format --style=file -i

# clang-tidy over every product and framework source, with the test build's
# compile database (make test checks the Qt-free sources only).
tidy: deps
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSKYLARK_SANITIZE=ON -DSKYLARK_TESTS=ON -DSKYLARK_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)
	scripts/check-style.sh tidy $(TEST_DIR) all

install: build
	cmake --install $(RELEASE_DIR)

# The Debian package of the release build, build/release/skylark_<version>_<arch>.deb.
deb: build
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cd $(RELEASE_DIR) && cpack -G DEB
	lintian --fail-on error $(RELEASE_DIR)/skylark_*.deb

clean:
	rm -rf build
