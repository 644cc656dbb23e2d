#!/usr/bin/env bash
# wheel_close_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# Closes the window on the round wheel while it turns, under a virtual X display with real key presses:
# the game ends at once with status 0, keeping the progress as it stood; no round is built (an empty
# board would count as won at once, unlock the next round and flood the output with "zly kolor").
# The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import cmp
prepare_run_folder "$pliki" "$shots"
start_xvfb "$work"

zeros_22=$(printf '0 %.0s' $(seq 22))
printf '1 1 0 0 ' >liczby.txt
"$game" </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

menu=$(open_main_menu)
wheel=$(open_round_wheel "$menu" Return)
screenshot "$wheel" "$shots/1_wheel_before_turning.png"
# Four steps queued take 40 frames: the close arrives while the wheel still turns.
xdotool windowfocus --sync "$wheel"
xdotool key Left Left Left Left
"$close_window" "$wheel"

wait_exit "$game_pid" 20
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "exit status $status after closing the turning wheel, expected 0"; }
printf '1 1 %s' "$zeros_22" >"$work/expected_progress"
cmp -s liczby.txt "$work/expected_progress" || fail "liczby.txt holds '$(cat liczby.txt)': a round was unlocked without play"
! grep -q "zly" "$work/game.out" || fail "the game drew balls of no colour: $(head -c 200 "$work/game.out")"
echo "PASS: screenshots in $shots"
