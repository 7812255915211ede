#!/usr/bin/env bash
# Installs what is missing, builds and starts the demo.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh
exec ./build/plotvane "$@"
