#!/usr/bin/env bash
# two_games_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# Two games in one data folder, under a virtual X display with real key presses: the second says in its
# window that it saves nothing; the first unlocks every round with F and closes, then the second closes,
# and the first one's unlocks stay. A picture of the second window's notice stays in SCREENSHOTS.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import
prepare_run_folder "$pliki" "$shots"
start_xvfb "$work"

ones_24=$(printf '1 %.0s' $(seq 24))
printf '1 ' >liczby.txt
"$game" --mute </dev/null >"$work/first.out" 2>"$work/first.err" &
first_pid=$!
first=$(open_main_menu)
"$game" --mute </dev/null >"$work/second.out" 2>"$work/second.err" &
second_pid=$!
second=""
for _ in $(seq 150); do
    second=$(xdotool search --name "^$main_menu_title\$" 2>/dev/null | grep -v -x "$first" | head -1 || true)
    [ -n "$second" ] && break
    sleep 0.1
done
[ -n "$second" ] || fail "the second game opened no window"
sleep 1
screenshot "$second" "$shots/second_game_notice.png"

# The first game unlocks every round; its wheel saves them as it opens.
press "$first" f
sleep 1
[ "$(cat liczby.txt)" = "$ones_24" ] || fail "the first game's wheel did not save: '$(cat liczby.txt)'"
"$close_window" "$first"
wait_exit "$first_pid" 20
[ "$status" = 0 ] || fail "the first game ended with status $status"

# The second game read only round 1 at its start: closing it must not write that back.
"$close_window" "$second"
wait_exit "$second_pid" 20
[ "$status" = 0 ] || fail "the second game ended with status $status"
[ "$(cat liczby.txt)" = "$ones_24" ] || fail "the second game undid the first one's unlocks: '$(cat liczby.txt)'"
[ "$(grep -c "otwarta w innym oknie" "$work/second.err")" = 1 ] ||
    fail "the second game did not say once that it saves nothing: $(cat "$work/second.err")"
! grep -q "otwarta w innym oknie" "$work/first.err" || fail "the first game said it saves nothing"
echo "PASS: screenshots in $shots"
