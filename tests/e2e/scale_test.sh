#!/usr/bin/env bash
# scale_test.sh GAME SIM CLOSE_WINDOW PLIKI SCREENSHOTS
# On a 1920x1080 virtual display: the game opens its windows at scale 2 (700x700) and F11 takes the
# game window to full screen and back; --scale 1 opens them at 350x350. The mouse over one point of the
# field aims the cannon at the same angle at both scales, as the replays of both rounds, run by
# bublarium-sim, show. Every window keeps the class the menu entry names (StartupWMClass), after F11
# too. --scale 3 on the 1080-line screen gives the largest window that fits with room for a title bar,
# centred in the work area, which a window manager's panel narrows. The screenshots of the main menu,
# the wheel and the round at scale 2 are the README's (tools/screenshots.sh copies them).
set -euo pipefail

game=$1
sim=$2
close_window=$3
pliki=$4
shots=$5
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool xprop import convert identify
prepare_run_folder "$pliki" "$shots"
start_xvfb "$work" 1920x1080

# A point of the field, left of the cannon and above it.
aim_x=60
aim_y=150

# A window caught before its first frame is black: a drawn menu has hundreds of colours.
expect_drawn() {
    local file=$1 colours
    colours=$(identify -format '%k' "$file")
    [ "$colours" -gt 100 ] || fail "$file shows $colours colours: the window was not drawn"
}

expect_size() {
    local window=$1 expected=$2 what=$3 size
    size=$(window_size "$window")
    [ "$size" = "$expected" ] || fail "$what is $size, expected $expected"
}

# The window's top-left corner, as X,Y on the screen.
expect_place() {
    local window=$1 expected=$2 what=$3 place
    place=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p')
    [ "$place" = "$expected" ] || fail "$what stands at $place, expected $expected"
}

# The class that dist/bublarium.desktop names as StartupWMClass, whatever the window's title.
expect_class() {
    local window=$1 what=$2 class
    class=$(xprop -id "$window" WM_CLASS)
    [ "$class" = 'WM_CLASS(STRING) = "bublarium", "bublarium"' ] || fail "$what has $class"
}

# The angle of the last frame of the round kept in replays/, and its last pointer line.
replayed_aim() {
    local replay
    replay=$(ls replays/*.txt)
    "$sim" --replay "$replay" --trace "$work/trace.jsonl" >/dev/null 2>"$work/sim.err" ||
        fail "bublarium-sim --replay: $(cat "$work/sim.err")"
    echo "stan $(tail -1 "$work/trace.jsonl" | sed 's/.*"stan":\([^,]*\),.*/\1/')" \
        "pointer $(grep -E '^[0-9]+ (mouse|pointer) ' "$replay" | tail -1 | cut -d' ' -f3-)"
}

# Plays round 1 from a fresh start with OPTIONS, the windows of SIZE, the mouse on the aim point;
# leaves the game window in `window`.
into_round_1() {
    local size=$1 menu wheel
    shift
    : >liczby.txt
    rm -rf replays
    "$game" --mute "$@" </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
    menu=$(open_main_menu)
    expect_size "$menu" "$size" "the main menu"
    if [ "$size" = 700x700 ]; then
        screenshot "$menu" "$shots/main_menu.png"
        expect_drawn "$shots/main_menu.png"
    fi
    wheel=$(open_round_wheel "$menu" Return)
    expect_size "$wheel" "$size" "the round wheel"
    if [ "$size" = 700x700 ]; then
        screenshot "$wheel" "$shots/wheel.png"
        expect_drawn "$shots/wheel.png"
    fi
    press "$wheel" Return
    window=$(find_window "$round1_title" 15)
    [ -n "$window" ] || { show_game_output; fail "no game window"; }
    expect_size "$window" "$size" "the game window"
    expect_class "$window" "the game window"
}

close_game() {
    "$close_window" "$window"
    wait_exit "$game_pid" 10
    game_pid=""
    [ "$status" = 0 ] || { show_game_output; fail "exit status $status after closing the window"; }
}

echo "== scale 2 from the desktop: 700x700, F11 full screen and back"
into_round_1 700x700
sleep 1
xdotool mousemove --window "$window" $((2 * aim_x)) $((2 * aim_y))
sleep 1
screenshot "$window" "$shots/round.png"
press "$window" F11
sleep 1
window=$(find_window "$round1_title" 10)
expect_size "$window" 1920x1080 "the game window after F11"
expect_class "$window" "the full-screen window"
# At scale 3 the field starts at (435, 15), with black bands left and right.
xdotool mousemove $((435 + 3 * aim_x)) $((15 + 3 * aim_y))
sleep 1
import -window root "$shots/full_screen.png"
band=$(convert "$shots/full_screen.png" -crop 400x1080+0+0 +repage -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
[ "$band" = 0 ] || fail "the band left of the field is not black"
press "$window" F11
sleep 1
window=$(find_window "$round1_title" 10)
expect_size "$window" 700x700 "the game window after F11 again"
expect_class "$window" "the window after F11 again"
xdotool mousemove --window "$window" $((2 * aim_x + 1)) $((2 * aim_y + 1))
sleep 1
close_game
at_scale_2=$(replayed_aim)

echo "== --scale 1: 350x350"
into_round_1 350x350 --scale 1
sleep 1
xdotool mousemove --window "$window" "$aim_x" "$aim_y"
sleep 1
close_game
at_scale_1=$(replayed_aim)

echo "scale 1: $at_scale_1; scale 2: $at_scale_2"
[ "$at_scale_1" = "$at_scale_2" ] || fail "the same point of the field aims differently at scale 1 and 2"
[[ "$at_scale_1" == *"pointer $aim_x $aim_y" ]] || fail "the mouse was not read as the field point ($aim_x, $aim_y)"

echo "== --scale 3 on 1080 lines: 1050 and a title bar do not fit, 700x700 opens centred with the bar's room"
: >liczby.txt
"$game" --mute --scale 3 </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
menu=$(open_main_menu)
expect_size "$menu" 700x700 "the main menu at --scale 3"
expect_place "$menu" 610,170 "the main menu at --scale 3"
expect_class "$menu" "the main menu"
"$close_window" "$menu"
wait_exit "$game_pid" 10
game_pid=""

echo "== a panel of 100 lines at the top: the window opens under it, centred in the rest"
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 0,100,1920,980
"$game" --mute </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
menu=$(open_main_menu)
expect_size "$menu" 700x700 "the main menu under the panel"
expect_place "$menu" 610,220 "the main menu under the panel"
"$close_window" "$menu"
wait_exit "$game_pid" 10
game_pid=""
xprop -root -remove _NET_WORKAREA

echo "== --scale needs a whole number"
"$game" --scale 0 >"$work/game.out" 2>"$work/game.err" && fail "--scale 0 was taken"
grep -q "^bublarium: --scale needs a whole number from 1 to" "$work/game.err" || fail "--scale 0 said: $(cat "$work/game.err")"

echo "PASS: screenshots in $shots"
