#!/usr/bin/env bash
# menu_journey_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# Drives the real game through its menus under a virtual X display, in four runs:
#   1. main menu, round wheel, round 1, one shot; Escape, resume, the same board; close: status 0.
#   2. save and quit (entry 5): status 1 and the progress file rewritten.
#   3. Escape twice: status 1 and the progress file untouched.
#   4. F: the wheel saves every round unlocked; closing the wheel still starts the game.
# The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import compare cmp
prepare_run_folder "$pliki" "$shots"
start_xvfb "$work"

# Any board of round N: the ball count after the arrow varies with the shots.
round_title_pattern() { echo "^Bublarium 2020      Runda: $1               ->[0-9]+\$"; }
# The playing field above the horizontal bar; the texts and the cannon lie below it.
board_area="290x275+30+0"

start_game() {
    "$game" </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

# Waits for the game to end and fails unless its exit status is EXPECTED.
expect_exit() {
    local expected=$1 what=$2
    wait_exit "$game_pid" 20
    [ "$status" != running ] || { show_game_output; fail "$what: the game is still running"; }
    game_pid=""
    [ "$status" = "$expected" ] || { show_game_output; fail "$what: exit status $status, expected $expected"; }
}

expect_running() {
    kill -0 "$game_pid" 2>/dev/null || { show_game_output; fail "$1: the game ended"; }
}

title_of() {
    xdotool getwindowname "$1" 2>/dev/null || true
}

# Waits up to SECONDS until no window is titled exactly TITLE; fails otherwise.
wait_gone() {
    local title=$1 seconds=$2
    # Each look waits up to a second for the window, so SECONDS looks suffice.
    for _ in $(seq "$seconds"); do
        [ -n "$(find_window "$title" 1)" ] || return 0
        sleep 0.2
    done
    fail "the window '$title' did not go away"
}

# Aims straight up over the cannon.
aim_up() {
    xdotool mousemove --window "$1" 175 100
}

# Takes a picture of the game once the board has come to rest (pops and falls over). Every attempt
# first moves the mouse away and back, so the idle hint never shakes balls, and the aim is the same.
settled_screenshot() {
    local window=$1 file=$2 previous="$work/settle_previous.png" current="$work/settle_current.png"
    rm -f "$previous"
    for _ in $(seq 30); do
        xdotool mousemove --window "$window" 175 140
        aim_up "$window"
        sleep 0.5
        screenshot "$window" "$current"
        if [ -e "$previous" ] && [ "$(pixels_differing "${previous}[$board_area]" "${current}[$board_area]")" = 0 ]; then
            mv "$current" "$file"
            return 0
        fi
        mv "$current" "$previous"
    done
    fail "the board did not come to rest"
}

# Fails unless liczby.txt holds exactly the bytes given as a printf format.
expect_progress_file() {
    local what=$1 format=$2
    # shellcheck disable=SC2059  # the format holds the expected bytes
    printf "$format" >"$work/expected_progress"
    cmp -s liczby.txt "$work/expected_progress" ||
        fail "$what: liczby.txt holds '$(cat liczby.txt)', expected '$(cat "$work/expected_progress")'"
}

zeros_22=$(printf '0 %.0s' $(seq 22))
ones_24=$(printf '1 %.0s' $(seq 24))

echo "== run 1: main menu, round wheel, round 1, a shot; Escape and resume; close"
: >liczby.txt
start_game
menus_into_round_1 "$shots"
expect_running "after starting round 1"

sleep 1
aim_up "$window"
sleep 0.5
screenshot "$window" "$shots/3_before_shot.png"
xdotool click 1
for _ in $(seq 50); do
    [ "$(title_of "$window")" = "$round1_title" ] || break
    sleep 0.1
done
# Pops and falls take a moment.
sleep 2
screenshot "$window" "$shots/4_after_shot.png"
title_after_shot=$(title_of "$window")
[[ "$title_after_shot" =~ $(round_title_pattern 1) ]] || fail "title '$title_after_shot' after the shot"
# A shot that loses the round leaves the title as it was, but the board still changes.
if [ "$title_after_shot" = "$round1_title" ]; then
    changed=$(pixels_differing "$shots/3_before_shot.png[$board_area]" "$shots/4_after_shot.png[$board_area]")
    [ "$changed" != 0 ] || fail "a click did not fire: neither the title nor the board changed"
fi
echo "title after the shot: '$title_after_shot'"

settled_screenshot "$window" "$shots/5_before_escape.png"
title_before_escape=$(title_of "$window")
press "$window" Escape
menu=$(find_window "$main_menu_title" 15)
[ -n "$menu" ] || { show_game_output; fail "Escape in play did not open the main menu"; }
sleep 0.5
screenshot "$menu" "$shots/6_main_menu_in_play.png"
press "$menu" Return
wait_gone "$main_menu_title" 10
# Resuming goes back to the board, not to the round wheel.
[ -z "$(find_window "$round_menu_title" 2)" ] || fail "entry 1 during play opened the round wheel"
expect_running "after resuming"
[ "$(title_of "$window")" = "$title_before_escape" ] ||
    fail "title '$(title_of "$window")' after resuming, expected '$title_before_escape'"
settled_screenshot "$window" "$shots/7_after_resume.png"
# The whole window: a rebuilt round would also reset the score and the countdown below the field.
changed=$(pixels_differing "$shots/5_before_escape.png" "$shots/7_after_resume.png")
[ "$changed" = 0 ] || fail "the game changed across Escape and resume ($changed pixels)"

"$close_window" "$window"
expect_exit 0 "closing the game window"
expect_progress_file "after run 1" "1 0 ${zeros_22}"

echo "== run 2: Down four times to entry 5, Enter: save and quit"
printf '1 1' >liczby.txt
start_game
menu=$(open_main_menu)
for _ in 1 2 3 4; do
    press "$menu" Down
done
sleep 0.5
screenshot "$menu" "$shots/8_main_menu_entry_5.png"
press "$menu" Return
expect_exit 1 "entry 5"
expect_progress_file "after entry 5" "1 1 ${zeros_22}"

echo "== run 3: Escape twice: quit without saving"
printf '1 1 1' >liczby.txt
cp liczby.txt "$work/progress_before"
start_game
menu=$(open_main_menu)
press "$menu" Escape
sleep 0.5
expect_running "after the first Escape"
screenshot "$menu" "$shots/9_main_menu_after_escape.png"
changed=$(pixels_differing "$shots/8_main_menu_entry_5.png" "$shots/9_main_menu_after_escape.png")
[ "$changed" = 0 ] || fail "the first Escape did not highlight entry 5 ($changed pixels differ)"
press "$menu" Escape
expect_exit 1 "the second Escape"
cmp -s liczby.txt "$work/progress_before" || fail "the second Escape rewrote liczby.txt: '$(cat liczby.txt)'"

echo "== run 4: F unlocks every round; closing the wheel ends the game and keeps the unlocks"
printf '1 0 1' >liczby.txt
start_game
menu=$(open_main_menu)
press "$menu" f
wheel=$(find_window "$round_menu_title" 15)
[ -n "$wheel" ] || { show_game_output; fail "F in the main menu did not open the round wheel"; }
[ "$wheel" = "$menu" ] || fail "the round wheel opened a window of its own ($wheel, the menu's was $menu)"
# The wheel saves as it opens; give the write a moment to land.
for _ in $(seq 50); do
    [ "$(cat liczby.txt)" = "$ones_24" ] && break
    sleep 0.1
done
expect_progress_file "with the wheel open after F" "$ones_24"
sleep 1
screenshot "$wheel" "$shots/10_round_wheel_all_unlocked.png"
"$close_window" "$wheel"
expect_exit 0 "closing the window on the round wheel"
expect_progress_file "after run 4" "$ones_24"

echo "PASS: screenshots in $shots"
