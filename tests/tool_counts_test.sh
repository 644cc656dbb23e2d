#!/usr/bin/env bash
# tool_counts_test.sh LAB SOAK: every count the tools beside the game take has a ceiling; one past it (or
# below the floor) stops the program before any work with status 2 and one line naming the option.
set -euo pipefail
lab=$1
soak=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# Each case: the program, the line expected, then the arguments.
while IFS='|' read -r program line args; do
    status=0
    # shellcheck disable=SC2086  # the arguments are split into words
    "${!program}" $args >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" != 2 ] || [ "$(cat "$work/err")" != "$line" ] || [ -s "$work/out" ]; then
        echo "FAIL: $program $args: status $status, said: $(cat "$work/err")"
        failed=1
    fi
done <<'CASES'
lab|bublarium-lab: --workers needs a whole number from 1 to 256, not '100000'|--workers 100000
lab|bublarium-lab: --workers needs a whole number from 1 to 256, not '0'|--workers 0
lab|bublarium-lab: --games needs a whole number from 1 to 1000000, not '1000001'|--games 1000001
soak|bublarium-soak: FRAMES needs a whole number from 0 to 100000000000, not '100000000001'|100000000001
CASES
[ $failed -eq 0 ] && echo "every count stops at its ceiling"
exit $failed
