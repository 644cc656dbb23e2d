#!/usr/bin/env bash
# window_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# Runs the real game in a fresh folder: first without liczby.txt (message, status 1, no window), then
# under a virtual X display from the menus into round 1, aiming, pausing and closing the window.
# The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import compare
prepare_run_folder "$pliki" "$shots"

echo "== without liczby.txt: the message, a wait for one character, status 1, no window"
mkfifo "$work/stdin"
# No display at all: a window attempt would abort the program instead of ending with status 1.
env -u DISPLAY "$game" <"$work/stdin" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
exec 4>"$work/stdin"
sleep 1
kill -0 "$game_pid" 2>/dev/null || { show_game_output; fail "the game ended without waiting for a character"; }
printf 'x' >&4
exec 4>&-
wait_exit "$game_pid" 10
game_pid=""
[ "$status" = 1 ] || { show_game_output; fail "exit status $status, expected 1"; }
[ "$(cat "$work/game.out")" = "Utworz plik liczby.txt w glownym katalogu" ] || { show_game_output; fail "wrong message"; }
[ ! -s "$work/game.err" ] || { show_game_output; fail "unexpected error output"; }
[ ! -e liczby.txt ] || fail "the game created liczby.txt"

echo "== with an empty liczby.txt: menus, round 1, aiming, pause, close"
: >liczby.txt
start_xvfb "$work"
"$game" </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

menus_into_round_1 "$shots"
kill -0 "$game_pid" 2>/dev/null || { show_game_output; fail "the game ended early"; }

sleep 1
xdotool mousemove --window "$window" 60 150
sleep 0.5
screenshot "$window" "$shots/3_aim_left.png"
xdotool mousemove --window "$window" 290 150
sleep 0.5
screenshot "$window" "$shots/4_aim_right.png"
changed=$(pixels_differing "$shots/3_aim_left.png" "$shots/4_aim_right.png")
[ "$changed" != 0 ] || fail "the cannon did not follow the mouse"

press "$window" p
sleep 0.5
screenshot "$window" "$shots/5_paused.png"
changed=$(pixels_differing "$shots/4_aim_right.png" "$shots/5_paused.png")
[ "$changed" != 0 ] || fail "P did not show the pause"
# Under "PAUZA", the line that says how to go on.
changed=$(pixels_differing "$shots/4_aim_right.png[200x14+75+260]" "$shots/5_paused.png[200x14+75+260]")
[ "$changed" != 0 ] || fail "the pause does not say how to go on"
xdotool mousemove --window "$window" 60 150
sleep 0.5
screenshot "$window" "$shots/6_paused_mouse_moved.png"
changed=$(pixels_differing "$shots/5_paused.png" "$shots/6_paused_mouse_moved.png")
[ "$changed" = 0 ] || fail "the cannon moved while paused"

"$close_window" "$window"
wait_exit "$game_pid" 10
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "exit status $status after closing the window, expected 0"; }
expected_progress="1 $(printf '0 %.0s' $(seq 23))"
[ "$(cat liczby.txt)" = "$expected_progress" ] || fail "liczby.txt holds '$(cat liczby.txt)' after closing"

echo "PASS: screenshots in $shots"
