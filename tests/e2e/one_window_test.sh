#!/usr/bin/env bash
# one_window_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# On a 1920x1080 virtual display, with real key presses: the title menu, the round wheel, round 1, Escape
# back to the title menu and the wheel again are one X window, its id the same throughout; F11 pressed in
# the title menu keeps it full screen through the wheel and the round, and F11 in the round brings back
# the 700x700 window that the menus then keep.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import
prepare_run_folder "$pliki" "$shots"
start_xvfb "$work" 1920x1080

# The window titled TITLE must be ONE, the window seen from the start, at SIZE.
expect_same_window() {
    local title=$1 size=$2 what=$3 id
    id=$(find_window "$title" 15)
    [ -n "$id" ] || { show_game_output; fail "$what: no window titled '$title'"; }
    [ "$id" = "$one" ] || fail "$what: window $id, not the game's one window $one"
    [ "$(xdotool search --name '.' 2>/dev/null | grep -c -x "$one")" = 1 ] || fail "$what: window $one is gone"
    [ "$(window_size "$one")" = "$size" ] || fail "$what: the window is $(window_size "$one"), expected $size"
}

: >liczby.txt
"$game" --mute </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

one=$(open_main_menu)
[ "$(window_size "$one")" = 700x700 ] || fail "the main menu opened at $(window_size "$one"), expected 700x700"
press "$one" F11
sleep 1
# F11 opens the window again, full screen: from here on its id stays.
one=$(find_window "$main_menu_title" 15)
expect_same_window "$main_menu_title" 1920x1080 "the main menu after F11"
screenshot "$one" "$shots/1_main_menu_full_screen.png"

press "$one" Return
sleep 1
expect_same_window "$round_menu_title" 1920x1080 "the round wheel"
press "$one" Return
expect_same_window "$round1_title" 1920x1080 "round 1"
sleep 0.5
screenshot "$one" "$shots/2_round_1_full_screen.png"

press "$one" Escape
sleep 0.5
expect_same_window "$main_menu_title" 1920x1080 "the main menu on Escape"
press "$one" Down
press "$one" Return
sleep 1
expect_same_window "$round_menu_title" 1920x1080 "the round wheel from the main menu"
press "$one" Return
expect_same_window "$round1_title" 1920x1080 "round 1 again"

press "$one" F11
sleep 1
one=$(find_window "$round1_title" 15)
expect_same_window "$round1_title" 700x700 "round 1 after F11"
press "$one" Escape
sleep 0.5
expect_same_window "$main_menu_title" 700x700 "the main menu after F11 in play"
screenshot "$one" "$shots/3_main_menu_windowed.png"

"$close_window" "$one"
wait_exit "$game_pid" 20
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "exit status $status after closing the window on the main menu"; }
echo "PASS: screenshots in $shots"
