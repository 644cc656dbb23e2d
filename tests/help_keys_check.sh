#!/usr/bin/env bash
# help_keys_check.sh GAME MAN_PAGE
# The keys that work in every window, and those that open a screen of their own from the title menu, are
# named by bublarium --help and each has an entry under KEYS in the manual page.
set -euo pipefail

game=$1
man_page=$2
keys=(F11 M N S H)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

help=$(env -u DISPLAY "$game" --help) || fail "--help: exit status $?"
# The help's own words, between the usage line and the options.
about=$(printf '%s\n' "$help" | sed -n '2,/^Options:/p')
for key in "${keys[@]}"; do
    grep -qE "(^| )$key [a-z]" <<<"$about" || fail "--help does not name the key $key: $about"
    grep -qx "\.B $key" "$man_page" || fail "$(basename "$man_page") has no entry for the key $key"
done
echo "PASS"
