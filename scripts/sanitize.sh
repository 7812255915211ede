#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (gcc) into
# build-asan/ and runs every test there. Any finding fails the run: UBSan aborts on its
# first report, ASan on its first error, and LeakSanitizer reports at each process's exit.
# Suppressions (scripts/sanitize/lsan.supp) are for system libraries only. JOBS (default nproc, at most 8).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
# An instrumented compile takes about twice the memory of a plain one: at most 8 at once.
JOBS="${JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
SUPP="$PWD/scripts/sanitize"
# Exported before the build: the test runners are started then too, to list their tests.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# gcc leaves float-cast-overflow out of "undefined": a double too large for the int it becomes
# (a pixel, an index) is undefined too.
FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
GEN=()
if [ ! -f build-asan/CMakeCache.txt ]; then GEN=(-G Ninja); fi
CXX=g++ cmake -S . -B build-asan "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow" -DPLOTVANE_BENCH=OFF
cmake --build build-asan -j"$JOBS"
exec ./scripts/ctest_run.sh build-asan --output-on-failure -j"$JOBS" --timeout 600
