#!/bin/sh
# Runs bench/window_pacing.cpp on a fresh virtual X display and prints its
# figures: frames shown per strip move, the gaps between frames, the waits
# for a core and the machine's load. A report: exits 0 whatever the figures.
#   bench/window_pacing.sh [BUILD_DIR]      (default: build)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$build/bench/window_pacing
xvfb=$(command -v Xvfb) || { echo "window pacing: Xvfb is not installed" >&2; exit 1; }
[ -x "$program" ] || { echo "window pacing: $program is not built (ninja -C $build window_pacing)" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$root/tests/sdl/smoke/xvfb_run.sh" "$xvfb" "$program" "$log"
