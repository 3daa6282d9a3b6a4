# The two set-up commands: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
ASAN_GUI_BUILD ?= build-asan-gui
TSAN_BUILD ?= build-tsan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 20
FUZZ_TARGETS := punti poligoni materiali posizioni opzioni risultati moto errori matrici numeri txt dtm dxf dati \
                impostazioni regioni
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test test-only bench fuzz deps configure build asan asan-gui tsan clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/vornaslip

# Every test, then the headless tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer. Widget tests draw on Qt's offscreen platform; every OpenGL test
# program starts an X server of its own (Xvfb, tests/gui/gui_main.cpp), so no two tests share a
# display.
test: build
	@$(MAKE) --no-print-directory test-only
	@$(MAKE) --no-print-directory asan

# The tests of the build as `make test` runs them, without building; CTEST_ARGS picks some
# (scripts/ripeti-finestre.sh: -L 'gui|gl').
CTEST_ARGS ?=
test-only:
	cd $(BUILD) && LIBGL_ALWAYS_SOFTWARE=1 ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_WITH_GUI=OFF -DVS_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE conversione

# The whole program under AddressSanitizer and UndefinedBehaviorSanitizer, and every test with
# it, the window and OpenGL ones included (each OpenGL program on an Xvfb of its own, Mesa's
# software renderer). Leaks of the libraries below us (Qt, Mesa, fontconfig) are suppressed by
# scripts/sanitizers/lsan.supp, each entry with its reason.
SAN_DIR := $(CURDIR)/scripts/sanitizers
asan-gui: deps
	@cmake -S . -B $(ASAN_GUI_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_GUI_BUILD) -j $(JOBS)
	cd $(ASAN_GUI_BUILD) && LIBGL_ALWAYS_SOFTWARE=1 \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(SAN_DIR)/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE conversione

# The engine and analysis-run tests under ThreadSanitizer, the parallel run on 4 threads (and on
# the machine's cores in the agreement tests). Not part of `make test`.
TSAN_TESTS := test_simulation test_project
tsan: deps
	@cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_WITH_GUI=OFF -DVS_TSAN=ON >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TESTS)
	VS_THREADS=4 TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(TSAN_BUILD)/tests/simulation/test_simulation
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(TSAN_BUILD)/tests/project/test_project --gtest_filter='AnalisiParallela.*'

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVS_TESTS=OFF -DVS_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a "$$b"; done; true

# The record readers under libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer): the
# seeds come from the project's own writers, then every target runs FUZZ_TIME seconds on its
# corpus. A finding stops the run and is kept in $(FUZZ_BUILD)/findings. Not part of `make test`.
fuzz:
	@./scripts/install-deps.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVS_FUZZ=ON -DVS_WITH_GUI=OFF -DVS_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@rm -rf $(FUZZ_BUILD)/semi && ./$(FUZZ_BUILD)/fuzz/fuzz_semi $(FUZZ_BUILD)/semi
	@rm -rf $(FUZZ_BUILD)/findings && mkdir -p $(FUZZ_BUILD)/findings
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "fuzz_$$t: $(FUZZ_TIME) s"; \
	  ./$(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=2048 \
	    -print_funcs=0 -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/fuzz_$$t- \
	    $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/semi/$$t \
	    || { echo "fuzz_$$t found a fault, kept in $(FUZZ_BUILD)/findings"; exit 1; }; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(ASAN_GUI_BUILD) $(TSAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
