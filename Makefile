# Short names for the CMake presets. Each target first installs the packages that it lacks.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CXX_FILES = find $(wildcard src platform host examples tests bench fuzz) \( -name '*.cpp' -o -name '*.h' \) -print0

# $(call build,PRESET[,TARGETS])
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) -j $(JOBS) $(addprefix --target ,$(2))

.PHONY: all demo test test-sanitize test-thread test-install fuzz windows test-windows format check-format clean
.NOTPARALLEL:

all:
	@tools/install_packages.sh linux
	$(call build,linux)

demo:
	@tools/install_packages.sh linux
	$(call build,linux,edit_report)
	build/linux/bin/edit_report examples/sales_report.xml build/edited_report.xml

test: all
	ctest --preset linux

test-sanitize test-thread: test-%:
	@tools/install_packages.sh linux
	$(call build,$*)
	ctest --preset $*

test-install:
	@tools/install_packages.sh linux
	$(call build,linux,quorvel quorvel_siblings quorvel_host)
	tests/scripts/install_test.sh build/linux

fuzz:
	@tools/install_packages.sh linux
	@tools/install_packages.sh fuzz
	$(call build,fuzz)
	fuzz/run.sh dom $(FUZZ_SECONDS)
	fuzz/run.sh events $(FUZZ_SECONDS)
	fuzz/run.sh agreement $(FUZZ_SECONDS)

windows:
	@tools/install_packages.sh windows
	$(call build,windows,quorvel quorvel_siblings)

test-windows:
	@tools/install_packages.sh windows
	$(call build,windows)
	ctest --preset windows

.PHONY: bench build-bench
build-bench:
	@tools/install_packages.sh linux
	@tools/install_packages.sh bench
	$(call build,bench,quorvel_bench)

bench: build-bench
	build/bench/bin/quorvel_bench build/bench.json --benchmark_enable_random_interleaving

format:
	@tools/install_packages.sh format
	$(CXX_FILES) | xargs -0 clang-format -i

check-format:
	@tools/install_packages.sh format
	$(CXX_FILES) | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf build
