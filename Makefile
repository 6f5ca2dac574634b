# The front door. CMake does the work; see CMakePresets.json.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
TOOLCHAIN = g++ cmake ninja-build
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: release checked test example bench install format check-format lint clean
.NOTPARALLEL:

release checked:
	@tools/need-packages $(TOOLCHAIN)
	cmake --preset $@
	cmake --build --preset $@ -j $(JOBS)

test:
	@tools/need-packages $(TOOLCHAIN) libgtest-dev
	@set -e; for build in release checked; do \
	    cmake --preset $$build; \
	    cmake --build --preset $$build -j $(JOBS) --target morvandel tests; \
	    ctest --preset $$build -j $(JOBS); \
	done
	tools/compare-builds

example: release
	rm -rf build/example
	cp -r examples/river build/example
	cd build/example && ../release/morvandel
	@echo "The results are in build/example/: start with output.std and output.rch."

bench: release
	cmake --build --preset release -j $(JOBS) --target benchmark
	build/release/bench/benchmark

install: release
	cmake --install build/release --prefix $(PREFIX)

format:
	@tools/need-packages clang-format
	@clang-format -i $(SOURCES)

check-format:
	@tools/need-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

lint:
	@tools/need-packages $(TOOLCHAIN) clang-tidy
	cmake --preset checked
	find src -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy --quiet -p build/checked

clean:
	rm -rf build
