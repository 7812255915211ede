#!/usr/bin/env bash
# Runs ctest on a build folder (first argument; the rest go to ctest) on a virtual display
# when there is none. When tests fail, the failed ones run once more alone with their output,
# and the run ends with their failing checks, so that the tail of a long log says what failed.
# The exit status is the first run's.
set -uo pipefail
DIR="$1"; shift
export QT_QPA_PLATFORM=offscreen LC_ALL=C
# Mesa's software renderer takes the same code paths on every machine: the pictures the
# OpenGL tests check were checked on AVX2, not on AVX-512.
export GALLIUM_OVERRIDE_CPU_CAPS="${GALLIUM_OVERRIDE_CPU_CAPS:-avx}"
display() {
  if command -v xvfb-run >/dev/null 2>&1 && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}
display ctest --test-dir "$DIR" "$@"
rc=$?
if [ "$rc" -ne 0 ]; then
  display ctest --test-dir "$DIR" --rerun-failed --output-on-failure --timeout 600 >"$DIR/rerun-failed.log" 2>&1
  echo "== the failed tests run again alone: exit $?; their failing checks ($DIR/rerun-failed.log):"
  grep -E "Failure$|error:|Expected|Which is|Value of|Actual|trace|\[  FAILED  \]|runtime error|AddressSanitizer|LeakSanitizer|SUMMARY|Passed|Failed" \
    "$DIR/rerun-failed.log" | tail -60
fi
exit "$rc"
