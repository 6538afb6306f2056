# make run   builds the game (the runner and its libraries only) and starts it headless, its console on
#            standard input; the build's own output goes to standard error, so standard output is the game's
# make test  builds everything and runs every test, as many at once as the cores and the memory allow
# make play  builds the game and opens it in a window, with keyboard and mouse
# make fuzz  feeds 10,000 damaged and hostile saves to a live controller, under the address
#            and undefined-behaviour sanitizers, in its own build folder (build-fuzz), in slices
#            over several processes (FUZZ_PROCESOS), with the figures of each slice and their sums
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
# How many at once: no more than the cores, and no more than the memory available holds at $(1) kB
# each; $(2) when the memory cannot be read.
por_memoria = $(shell awk -v n=$(JOBS) '/^MemAvailable:/ { j = int($$2 / $(1)); if (j < 1) j = 1; if (j > n) j = n; print j }' /proc/meminfo 2>/dev/null || echo $(2))
# Tests run at once: about 2.5 GB a test (a test that builds a whole world holds up to 2.3 GB).
TEST_JOBS ?= $(call por_memoria,2621440,4)
ARGS ?=

.PHONY: all build juego run play test bench fuzz setup clean

all: build

setup:
	@bash scripts/preparar.sh >&2

$(BUILD)/build.ninja: | setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs to start; the build's lines go to standard error.
juego: setup $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target mulvo >&2

run: juego
	@$(BUILD)/bin/mulvo $(ARGS)

play: juego
	@$(BUILD)/bin/mulvo --ventana $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(TEST_JOBS) --output-on-failure --timeout 600

bench: build
	@for b in $(BUILD)/bench/*; do $$b --benchmark_min_time=0.2; done

FUZZ_BUILD ?= build-fuzz
FUZZ_VARIANTES ?= 10000
# Processes at once: about 3 GB each (a sanitized test world holds up to 2 GB).
FUZZ_PROCESOS ?= $(call por_memoria,3145728,2)
FUZZ_FLAGS = -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS) -D_GLIBCXX_ASSERTIONS" -DCMAKE_EXE_LINKER_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target MulvoWorldTests
	cd $(FUZZ_BUILD) && MULVO_FUENTES=$(CURDIR) ASAN_OPTIONS=intercept_tls_get_addr=0 \
	  timeout 7200 bash $(CURDIR)/scripts/variantes.sh Source/MulvoWorld/MulvoWorldTests $(FUZZ_PROCESOS) $(FUZZ_VARIANTES)

clean:
	rm -rf $(BUILD)
