#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ with clang (libFuzzer, AddressSanitizer and
# UBSan) into build-fuzz/ and runs each one for FUZZ_SECONDS (default 60) over a copy
# of its seeds from tests/data/fuzz-seeds/<target>/. Non-zero when a target fails.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET="${FUZZ_SECONDS:-60}"
GEN=()
if [ ! -f build-fuzz/CMakeCache.txt ]; then GEN=(-G Ninja); fi
CXX=clang++ cmake -S tests/fuzz -B build-fuzz "${GEN[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1
for exe in build-fuzz/*_fuzz; do
  name="$(basename "$exe")"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  if [ -d "tests/data/fuzz-seeds/$name" ]; then cp -n tests/data/fuzz-seeds/"$name"/* "$corpus"/ 2>/dev/null || true; fi
  echo "== $name: ${SECONDS_PER_TARGET}s"
  "$exe" -seed="${FUZZ_SEED:-1}" -artifact_prefix="build-fuzz/$name-" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
done
