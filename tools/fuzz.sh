#!/usr/bin/env bash
# tools/fuzz.sh [seconds]: builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs each for SECONDS (default 60), one after another.
# Each starts from its seed corpus in tests/fuzz/<target>/corpus; what it learns stays in
# build-fuzz/corpus/<target>, and a crashing input lands in build-fuzz/findings/<target>/.
# Exit status 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build-fuzz
targets=(progress_file script script_play round_pack replay replay_play pack_play state_play)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# The progress target writes a file for every input: a memory-backed folder keeps that fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
found=0
for target in "${targets[@]}"; do
    seeds=tests/fuzz/$target/corpus
    corpus=$build/corpus/$target
    findings=$build/findings/$target
    log=$build/fuzz_$target.log
    mkdir -p "$corpus" "$findings"
    options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$findings/")
    [ -e "tests/fuzz/$target/dictionary" ] && options+=(-dict="tests/fuzz/$target/dictionary")
    status=0
    "$build/tests/fuzz/fuzz_$target" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
    if [ "$status" -eq 0 ]; then
        echo "fuzz $target: ${runs:-?} inputs in ${seconds}s, ${coverage:-no coverage line}, no finding"
    else
        found=1
        echo "fuzz $target: FINDING (status $status) after ${runs:-?} inputs, ${coverage:-}; see $log and $findings"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -5 || true
    fi
done
exit "$found"
