#!/usr/bin/env bash
# board_pictures_test.sh BOARD_PICTURES PLIKI OUTPUT
# Draws the first frame of every round under a virtual X display into OUTPUT/runda_NN.png.
set -euo pipefail

board_pictures=$1
pliki=$2
output=$3
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb
[ -d "$pliki" ] || fail "no picture folder $pliki (the build makes it)"
mkdir -p "$output"
rm -f "$output"/*.png

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$pliki" "$work/pliki"
start_xvfb "$work"

(cd "$work" && "$board_pictures" "$output") >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "the board pictures were not drawn"; }
cat "$work/out.txt"
pictures=("$output"/runda_*.png)
[ "${#pictures[@]}" = 24 ] || fail "expected 24 pictures in $output"
grep -q "runda_01.png  Bublarium 2020      Runda: 1               ->138" "$work/out.txt" ||
    fail "round 1 does not have 138 balls"
echo "PASS: pictures in $output"
