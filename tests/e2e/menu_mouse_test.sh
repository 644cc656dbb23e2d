#!/usr/bin/env bash
# menu_mouse_test.sh GAME SIM CLOSE_WINDOW POINTER_SHOWN PLIKI SCREENSHOTS
# Drives the real game's menus with the mouse under a virtual X display, then starts it in English and
# in German:
#   1. the pointer shows over both menus and hides over the game; in the main menu, pointing at entry 2 shows its picture and a click opens the round wheel; in the
#      wheel a click on a locked round starts nothing and leaves the wheel where it stood, a click on
#      round 1 turns the wheel to it and a click on the top round starts round 1.
#   2. --lang en: English window titles and the English menu pictures, while the round recorded replays
#      in the simulator to the same state; --lang without a code stops with status 2.
#   3. LANGUAGE=de, the desktop's language: German window titles, menu pictures and HUD, and the legend.
# The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
sim=$2
close_window=$3
pointer_shown=$4
pliki=$5
shots=$6
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import compare
prepare_run_folder "$pliki" "$shots"

echo "== --lang without a language"
status=0
"$game" --lang </dev/null >"$work/game.out" 2>"$work/game.err" || status=$?
[ "$status" = 2 ] || fail "--lang: exit status $status, expected 2"
grep -q -- "--lang needs a value" "$work/game.err" || fail "--lang said: $(cat "$work/game.err")"

start_xvfb "$work"

# The main menu draws the picture of the highlighted entry below its title, from this height down to the
# settings label in its bottom-right corner.
entries_area="350x273+0+55"
# The same part of an entry's picture, which is drawn three times as large.
entries_picture_area="1050x819+0+0"

# A copy of the part of an entry's PICTURE that the menu shows above the settings label; prints its name.
entries_picture() {
    local part
    part="$work/$(echo "$1" | tr / _).png"
    convert "$1" -crop "$entries_picture_area" +repage "$part"
    echo "$part"
}
# Round 3, the highest unlocked, opens at the top of the wheel; round 4 (locked) stands next on its
# right and round 1 two steps to its left. Points in the window, which is the field at this size.
top_circle=(175 83)
round_4=(198 86)
round_1=(129 95)

# Fails unless the pointer, moved onto WINDOW, looks as EXPECTED: shown or hidden.
expect_pointer() {
    local window=$1 expected=$2 what=$3 looks
    xdotool mousemove --window "$window" 20 20
    sleep 0.3
    looks=$("$pointer_shown")
    [ "$looks" = "$expected" ] || fail "the pointer is $looks over $what, expected $expected"
}

click_at() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.2
    xdotool click 1
}

start_game() {
    "$game" "$@" </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

echo "== run 1: the menus with the mouse"
printf '1 1 1 ' >liczby.txt
# The first start's offer has been made: its panel would cover the entries' pictures compared here.
echo pokazano >jak_grac.txt
start_game --scale 1
menu=$(open_main_menu)
expect_pointer "$menu" shown "the main menu"
xdotool mousemove --window "$menu" 175 131
sleep 0.5
screenshot "$menu" "$shots/1_pointing_at_entry_2.png"
changed=$(pixels_differing_from_picture "$shots/1_pointing_at_entry_2.png[$entries_area]" "$(entries_picture pliki/tlomenu2.bmp)")
[ "$changed" = 0 ] || fail "pointing at entry 2 does not show its picture ($changed pixels differ)"
xdotool click 1
wheel=$(find_window "$round_menu_title" 15)
[ -n "$wheel" ] || { show_game_output; fail "a click on entry 2 did not open the round wheel"; }
expect_pointer "$wheel" shown "the round wheel"
sleep 1
screenshot "$wheel" "$shots/2_wheel.png"

click_at "$wheel" "${round_4[@]}"
sleep 1.5
[ -z "$(find_window_matching "^Bublarium 2020" 1)" ] || fail "a click on the locked round 4 started a round"
[ -n "$(find_window "$round_menu_title" 1)" ] || fail "a click on the locked round 4 closed the wheel"
screenshot "$wheel" "$shots/3_after_locked_click.png"
changed=$(pixels_differing "$shots/2_wheel.png" "$shots/3_after_locked_click.png")
[ "$changed" = 0 ] || fail "the wheel moved after a click on a locked round ($changed pixels differ)"

click_at "$wheel" "${round_1[@]}"
sleep 1.5
screenshot "$wheel" "$shots/4_turned_to_round_1.png"
changed=$(pixels_differing "$shots/2_wheel.png" "$shots/4_turned_to_round_1.png")
[ "$changed" != 0 ] || fail "a click on round 1 did not turn the wheel"
[ -n "$(find_window "$round_menu_title" 1)" ] || fail "a click on a round away from the top closed the wheel"

click_at "$wheel" "${top_circle[@]}"
window=$(find_window "$round1_title" 15)
[ -n "$window" ] || { show_game_output; fail "a click on the top round gave no window titled '$round1_title'"; }
sleep 0.5
expect_pointer "$window" hidden "the game"
"$close_window" "$window"
wait_exit "$game_pid" 20
[ "$status" = 0 ] || { show_game_output; fail "closing round 1: status $status"; }
game_pid=""

# Fails unless the screenshot SHOT of the menu, within AREA ("[WxH+X+Y]", or "" for all of it), is PICTURE.
expect_picture() {
    local shot=$1 area=$2 picture=$3 changed
    screenshot "$menu" "$shots/$shot.png"
    changed=$(pixels_differing_from_picture "$shots/$shot.png$area" "$picture")
    [ "$changed" = 0 ] || fail "$shot does not show $picture ($changed pixels differ)"
}

# From the main menu shown in LANGUAGE: the wheel titled WHEEL_TITLE opens on round 3, whose window is
# titled with ROUND_WORD, paused and closed; the screenshots of the wheel and the pause are numbered
# WHEEL_SHOT and PAUSE_SHOT.
play_round_3() {
    local language=$1 wheel_title=$2 round_word=$3 wheel_shot=$4 pause_shot=$5 wheel window
    local lower=${language,,}
    press "$menu" Return
    wheel=$(find_window "$wheel_title" 15)
    [ -n "$wheel" ] || { show_game_output; fail "no round wheel titled in $language"; }
    sleep 1
    screenshot "$wheel" "$shots/${wheel_shot}_${lower}_wheel.png"
    press "$wheel" Return
    window=$(find_window_matching "^Bublarium 2020      $round_word: 3               ->[0-9]+\$" 15)
    [ -n "$window" ] || { show_game_output; fail "no game window titled 'Bublarium 2020      $round_word: 3 ...'"; }
    sleep 0.5
    press "$window" p
    sleep 0.5
    screenshot "$window" "$shots/${pause_shot}_${lower}_pause.png"
    "$close_window" "$window"
    wait_exit "$game_pid" 20
    [ "$status" = 0 ] || { show_game_output; fail "closing the $language game: status $status"; }
    game_pid=""
}

echo "== run 2: --lang en"
rm -rf replays
start_game --scale 1 --lang en
menu=$(find_window "Main Menu           Author: Zentrovik" 30)
[ -n "$menu" ] || { show_game_output; fail "--lang en gave no main menu titled in English"; }
sleep 0.5
expect_picture 5_english_main_menu "[$entries_area]" "$(entries_picture pliki/en/tlomenu1.bmp)"
play_round_3 English "Rounds                       Author: Zentrovik" Round 6 7
# The language is the window's alone: the round recorded replays in the simulator to the same state.
replays=(replays/*_runda03_*.txt)
[ -e "${replays[0]}" ] || fail "no replay of round 3 in replays/: $(ls replays 2>&1)"
"$sim" --replay "${replays[0]}" >"$work/sim.out" 2>&1 ||
    fail "the round played in English does not replay in the simulator: $(cat "$work/sim.out")"

echo "== run 3: LANGUAGE=de"
rm -rf replays
LANGUAGE=de start_game --scale 1
# The window's plain name ends before its first letter that is not ASCII; its UTF-8 name, which desktops
# show, is whole.
menu=$(find_window_matching "^Hauptmen" 30)
[ -n "$menu" ] || { show_game_output; fail "LANGUAGE=de gave no main menu titled in German"; }
utf8_name=$(xprop -id "$menu" _NET_WM_NAME)
[ "$utf8_name" = '_NET_WM_NAME(UTF8_STRING) = "Hauptmenü           Autor: Zentrovik"' ] ||
    fail "the German main menu is titled $utf8_name"
sleep 0.5
expect_picture 8_german_main_menu "[$entries_area]" "$(entries_picture pliki/de/tlomenu1.bmp)"
press "$menu" Down
press "$menu" Down
press "$menu" Down
press "$menu" Return
sleep 1
expect_picture 9_german_legend "" pliki/de/info.bmp
press "$menu" Escape
press "$menu" Up
press "$menu" Up
press "$menu" Up
play_round_3 German "Runden                       Autor: Zentrovik" Runde 10 11

echo "PASS: screenshots in $shots"
