# make run   builds and starts the game headless, its console on standard input
# make test  builds everything and runs every test
# make play  builds and opens the game in a window, with keyboard and mouse
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=

.PHONY: all build run play test bench setup clean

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

clean:
	rm -rf $(BUILD)
