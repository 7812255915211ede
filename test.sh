#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
exec ./scripts/ctest_run.sh build --output-on-failure -j"$(nproc)" --timeout 300
