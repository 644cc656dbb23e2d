#!/usr/bin/env bash
# no_display_test.sh GAME
# Without a display the game says so in one line and ends with status 1, before it tries a window
# (the window library would abort the program). Once with DISPLAY unset, once naming no server.
set -euo pipefail

game=$1
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '1 1 ' >liczby.txt

# Each case: the environment change, then what the line must say.
cases=(
    "-u DISPLAY|bublarium needs a graphical desktop: no X display"
    "DISPLAY=:65123|bublarium needs a graphical desktop: cannot open the X display \":65123\""
)
for case in "${cases[@]}"; do
    setting=${case%%|*}
    expected=${case#*|}
    echo "== env $setting"
    status=0
    # shellcheck disable=SC2086  # the setting is one or two words for env
    timeout 20 env $setting "$game" </dev/null >game.out 2>game.err || status=$?
    [ "$status" = 1 ] || fail "env $setting: exit status $status, expected 1: $(cat game.err)"
    [ "$(wc -l <game.err)" = 1 ] || fail "env $setting: not one line: $(cat game.err)"
    grep -qF "$expected" game.err || fail "env $setting: '$(cat game.err)' does not say '$expected'"
    [ ! -s game.out ] || fail "env $setting: unexpected output '$(cat game.out)'"
    [ "$(cat liczby.txt)" = "1 1 " ] || fail "env $setting: liczby.txt changed to '$(cat liczby.txt)'"
done
# The game answers --help and --version itself, wherever they stand, with no display at all.
for options in "--version" "--mute --version" "--mute --help"; do
    # shellcheck disable=SC2086  # the options are words
    out=$(env -u DISPLAY "$game" $options) || fail "$options: exit status $?"
    [[ "$out" =~ ^(bublarium\ [0-9]+\.[0-9]+\.[0-9]+|usage:\ bublarium.*)$ ]] || fail "$options printed '$out'"
done
echo "PASS"
