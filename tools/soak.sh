#!/usr/bin/env bash
# tools/soak.sh [frames] [seed]: random scripts and a bot play the 24 rounds in turn for FRAMES frames
# (default 3,000,000) under AddressSanitizer and UndefinedBehaviorSanitizer (in build-sanitize), with
# the state checked after every frame. Prints the frames, wins and losses, and any finding with a
# script that replays it. Exit status non-zero on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."

frames=${1:-3000000}
seed=${2:-1}
build=build-sanitize

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(nproc)" --target bublarium-soak
cd "$build"
status=0
./bublarium-soak "$frames" "$seed" || status=$?
# A sanitizer stops the run at once, with its report on the error output.
[ "$status" -le 1 ] || echo "soak: FINDING: stopped with status $status, see the report above"
exit "$status"
