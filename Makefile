# The front door to the CMake build.

PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
SOURCES = $(shell find src data tests bench -name '*.h' -o -name '*.cpp')

.PHONY: all demo test bench fuzz install format lint clean

all:
	@scripts/install-packages build
	@cmake --preset release --log-level=WARNING >/dev/null
	@ln -sf build/release/compile_commands.json .
	cmake --build --preset release -j $(JOBS)

demo: all
	@examples/demo.sh build/bin build/demo

test:
	@scripts/install-packages test
	@cmake --preset test --log-level=WARNING >/dev/null
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

# CASES=word runs only the benchmarks whose name holds the word.
bench: all
	cmake --build --preset release -j $(JOBS) --target bench
	@build/release/bench/bench build/bin build/bench $(CASES)

# Each target runs for DURATION seconds; TARGETS="menu help" picks some.
DURATION ?= 300
fuzz:
	@scripts/install-packages fuzz
	@cmake --preset fuzz --log-level=WARNING >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@JOBS=$(JOBS) scripts/fuzz $(DURATION) $(TARGETS)

install: all
	cmake --install build/release --prefix "$(PREFIX)"

format:
	@scripts/install-packages lint
	@clang-format-19 -i $(SOURCES)

lint:
	@scripts/install-packages lint
	@clang-format-19 --dry-run --Werror $(SOURCES)
	JOBS=$(JOBS) scripts/lint src data

clean:
	rm -rf build compile_commands.json
