#!/usr/bin/env bash
# Runs the benchmarks of the build that tools/test.sh made: the board scans and frames in process,
# the simulator's frame rate on idle round 2, and the real window's frame times under a virtual X
# display. Other work on the machine slows every figure, so each part prints the load average.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

bench=build/bench/bublarium-bench
[ -x "$bench" ] || { echo "$bench is missing: run tools/test.sh first to build it." >&2; exit 1; }

load() {
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== board scans, frames and the ball pass ($bench)"
load
"$bench"

echo
echo "== bublarium-sim on idle round 2, the mouse at (350, 330)"
frames=2000000
echo "0 mouse 350 330" >"$work/idle.txt"
load
# Wall and CPU seconds: on a busy machine the CPU figure is the nearer to an idle one.
TIMEFORMAT="%R %U %S"
if ! { time build/bublarium-sim --round 2 --frames "$frames" --script "$work/idle.txt" >/dev/null \
        2>"$work/sim.err"; } 2>"$work/time.txt"; then
    echo "bublarium-sim failed: $(cat "$work/sim.err")" >&2
    exit 1
fi
read -r wall user system <"$work/time.txt"
awk -v f="$frames" -v w="$wall" -v u="$user" -v s="$system" 'BEGIN {
    c = u + s
    printf "%d frames in %.2f s wall, %.2f s CPU: %.0f frames per second by wall time, %.0f by CPU time\n", f, w, c, f / w, f / c
}'

echo
echo "== the real window under a virtual X display"
timing=$repo/build/bench/bublarium-frame-timing
if [ ! -x "$timing" ]; then
    echo "$timing is missing (a build without the window): skipped."
    exit 0
fi
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (package xvfb)." >&2; exit 1; }
mkdir "$work/run"
cp -r build/pliki "$work/run/pliki"
# A 1920x1080 screen, on which the window of every scale measured fits; full screen is scale 3 there.
# The full board at k = 498 is the worst case; --aiming is the play of most frames.
for play in "" --aiming; do
    for size in 1 2 3 --full-screen; do
        echo "-- $size ${play:-(the full board)}"
        # shellcheck disable=SC2086 # the empty play is no argument
        (cd "$work/run" && xvfb-run -a -s "-screen 0 1920x1080x24" "$timing" "$size" $play)
    done
done
