#!/usr/bin/env bash
# Contact sheets of every page of both trees: starts a private X server, runs
# build/contact_sheet, which selects each node in the main window at its default size,
# grabs the page and tiles the pictures (6 x 5 per sheet, the node caption under each).
# usage: scripts/contact_sheet.sh OUT_FOLDER [COLUMNS ROWS]   (after building build/)
# A tool for looking at the pages, not a test. The list of tiles goes to OUT_FOLDER/index.txt.
set -euo pipefail
out=${1:?usage: scripts/contact_sheet.sh OUT_FOLDER [COLUMNS ROWS]}
cols=${2:-6}
rows=${3:-5}
cd "$(dirname "$0")/.."
[ -x build/contact_sheet ] || { echo "build/contact_sheet not found: build first (cmake --build build -j4)"; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/deps.sh installs it)"; exit 1; }
mkdir -p "$out"
d=$(( (RANDOM % 400) + 200 ))
while [ -e /tmp/.X11-unix/X$d ]; do d=$((d + 1)); done
Xvfb :$d -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null || true' EXIT
sleep 0.5
rc=0
DISPLAY=:$d QT_QPA_PLATFORM=xcb LC_ALL=C ./build/contact_sheet "$out" "$cols" "$rows" >"$out/index.txt" || rc=$?
ls "$out"/*.png
[ $rc -eq 0 ] || echo "some nodes have no page (see \"no page\" in $out/index.txt), or the run failed ($rc)"
exit $rc
