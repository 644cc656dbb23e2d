#!/usr/bin/env bash
# tests/regression/tampered_case_test.sh RUNNER CASE.replay: a case whose expected fields or whose
# fingerprints no longer agree with the game fails, naming the frame and the field or the first frame
# that differs; the actual fields are written for a look.
set -euo pipefail
runner=$1
case_replay=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$case_replay" .replay)

expect_failure() {
    local what=$1 pattern=$2
    if "$runner" "$work/$name.replay" "$work/actual" 2> "$work/err"; then
        echo "FAIL: $what passed"
        exit 1
    fi
    if ! grep -q "$pattern" "$work/err"; then
        echo "FAIL: $what: no '$pattern' in: $(cat "$work/err")"
        exit 1
    fi
    test -s "$work/actual/$name.fields"
}

# An expected score that the game no longer reaches at the second checkpoint.
cp "$case_replay" "$work/"
sed '2s/$/ score=999999/' "${case_replay%.replay}.fields" > "$work/$name.fields"
expect_failure "a changed field" "frame 60, field score: expected 999999"

# The fields agree but a fingerprint of the replay does not.
cp "${case_replay%.replay}.fields" "$work/"
sed '0,/ check /s/ check [0-9a-f]\{16\}/ check 0000000000000000/' "$case_replay" > "$work/$name.replay"
expect_failure "a changed fingerprint" "replay differs from its recording: first in the state after frame 0"
echo "tampered cases are caught"
