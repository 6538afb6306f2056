# make run   builds and starts the game headless, its console on standard input
# make test  builds everything and runs every test
# make play  builds and opens the game in a window, with keyboard and mouse
# make fuzz  feeds 10,000 damaged and hostile saves to a live controller, under the address
#            and undefined-behaviour sanitizers, in its own build folder (build-fuzz)
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=

.PHONY: all build run play test bench fuzz setup clean

all: build

setup:
	@bash scripts/preparar.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/mulvo $(ARGS)

play: build
	$(BUILD)/bin/mulvo --ventana $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 600

bench: build
	@for b in $(BUILD)/bench/*; do $$b --benchmark_min_time=0.2; done

FUZZ_BUILD ?= build-fuzz
FUZZ_VARIANTES ?= 10000
FUZZ_FLAGS = -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS) -D_GLIBCXX_ASSERTIONS" -DCMAKE_EXE_LINKER_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target MulvoWorldTests
	cd $(FUZZ_BUILD) && MULVO_FUENTES=$(CURDIR) MULVO_VARIANTES_DE_PARTIDA=$(FUZZ_VARIANTES) ASAN_OPTIONS=intercept_tls_get_addr=0 \
	  timeout 7200 Source/MulvoWorld/MulvoWorldTests --gtest_filter='VariantesDePartida.*'

clean:
	rm -rf $(BUILD)
