#!/usr/bin/env bash
# settings_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# Drives the real game's settings screen and the reset question under a virtual X display:
#   1. S opens the settings; Left lowers the volume, Down and Right turn on aiming by keyboard, a click
#      on the music's value turns it off; Escape goes back to the title menu; ustawienia.txt keeps them
#      and the next start shows the same settings screen; the label in the title menu opens it too.
#   2. "Zresetuj postępy" asks: Enter answers Nie and nothing changes; Tak (Left, Enter, or a click)
#      opens the round wheel with the rounds locked and liczby.txt.1, .2 keep the progress before.
#   3. --scale and --mute hold for their run only: ustawienia.txt stays as it was.
#   4. A language kept in ustawienia.txt is the one the next start shows, over the desktop's: its title
#      menu and round wheel are those of --lang en, which is not kept.
#   5. At scale 2 the settings' names begin on one left edge and their rows stand evenly apart; the
#      reset question's panel (run 2) is opaque.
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
start_xvfb "$work"

settings_title="Ustawienia"
progress="1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
locked="1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
# Points of the field, which is the window at scale 1: the music row's value, right half; the settings
# label; entry 3; the answer Tak.
music_value=(275 110)
settings_label=(300 337)
entry_3=(175 175)
answer_tak=(130 205)

start_game() {
    "$game" "$@" </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

click_at() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.3
    xdotool click 1
}

close_game() {
    "$close_window" "$1"
    wait_exit "$game_pid" 20
    [ "$status" = 0 ] || { show_game_output; fail "$2: exit status $status"; }
    game_pid=""
}

expect_setting() {
    grep -qx "$1" ustawienia.txt || fail "$2: ustawienia.txt lacks '$1': $(cat ustawienia.txt)"
}

open_settings() {
    local id
    id=$(find_window "$settings_title" 15)
    [ -n "$id" ] || { show_game_output; fail "$1 did not open the settings"; }
    sleep 0.5
    echo "$id"
}

echo "== run 1: the settings changed with keys and the mouse are kept"
printf '%s' "$progress" >liczby.txt
start_game --scale 1
menu=$(open_main_menu)
screenshot "$menu" "$shots/1_title_menu.png"
press "$menu" s
settings=$(open_settings "S")
press "$settings" Down
press "$settings" Down
press "$settings" Left
for _ in 1 2 3 4; do press "$settings" Down; done
press "$settings" Right
click_at "$settings" "${music_value[@]}"
sleep 0.3
screenshot "$settings" "$shots/2_music_off_sign.png"
# The sign has gone after a moment.
sleep 2
screenshot "$settings" "$shots/2_settings_changed.png"
press "$settings" Escape
[ -n "$(find_window "$main_menu_title" 10)" ] || fail "Escape did not go back to the title menu"
expect_setting "glosnosc 90" "Left on the volume"
expect_setting "celowanie_klawiatura 0" "Right on aiming by keyboard, on until then"
expect_setting "muzyka 0" "a click on the music's value"
expect_setting "skala 0" "--scale 1, which holds for its run only"
close_game "$menu" "run 1"

echo "== run 2: the next start shows them; the label opens the settings"
start_game --scale 1
menu=$(open_main_menu)
click_at "$menu" "${settings_label[@]}"
settings=$(open_settings "a click on the label")
# The highlight on the music's row, where the click of run 1 left it.
press "$settings" Down
sleep 0.5
screenshot "$settings" "$shots/3_settings_after_restart.png"
changed=$(pixels_differing "$shots/2_settings_changed.png" "$shots/3_settings_after_restart.png")
[ "$changed" = 0 ] || fail "the settings after a restart differ from those set ($changed pixels)"

echo "== the reset asks first"
press "$settings" Escape
menu=$(find_window "$main_menu_title" 10)
press "$menu" Down
press "$menu" Down
press "$menu" Return
sleep 0.5
screenshot "$menu" "$shots/4_reset_question.png"
# The question's panel is opaque: beside its words it is black, nothing of the menu under it shows.
darkest=$(convert "$shots/4_reset_question.png" -crop 14x90+44+135 +repage -format '%[max]' info:)
[ "$darkest" = 0 ] || fail "the menu shows through the reset question's panel (brightest $darkest)"
press "$menu" Return
sleep 0.5
[ -n "$(find_window "$main_menu_title" 1)" ] || fail "Nie left the title menu"
[ "$(cat liczby.txt)" = "$progress" ] || fail "Nie changed the progress: $(cat liczby.txt)"
[ ! -e liczby.txt.1 ] || fail "Nie made a copy of the progress"

press "$menu" Return
press "$menu" Left
screenshot "$menu" "$shots/5_reset_tak_chosen.png"
press "$menu" Return
[ -n "$(find_window "$round_menu_title" 10)" ] || { show_game_output; fail "Tak did not open the round wheel"; }
sleep 0.5
[ "$(cat liczby.txt)" = "$locked" ] || fail "Tak did not lock the rounds: $(cat liczby.txt)"
[ "$(cat liczby.txt.1)" = "$progress" ] || fail "liczby.txt.1 does not hold the progress before: $(cat liczby.txt.1)"
close_game "$menu" "run 2"

echo "== run 3: a reset with the mouse keeps the next copy; --mute holds for its run only"
cp ustawienia.txt "$work/settings_before"
start_game --scale 1 --mute
menu=$(open_main_menu)
# M turns the effects on again for this run, as they are kept: nothing to save.
press "$menu" m
click_at "$menu" "${entry_3[@]}"
sleep 0.5
click_at "$menu" "${answer_tak[@]}"
[ -n "$(find_window "$round_menu_title" 10)" ] || { show_game_output; fail "a click on Tak did not open the round wheel"; }
sleep 0.5
[ "$(cat liczby.txt.1)" = "$progress" ] || fail "the second reset changed liczby.txt.1"
[ "$(cat liczby.txt.2)" = "$locked" ] || fail "liczby.txt.2 does not hold the progress before the second reset"
close_game "$menu" "run 3"
cmp -s ustawienia.txt "$work/settings_before" ||
    fail "--mute and M changed ustawienia.txt: $(diff "$work/settings_before" ustawienia.txt)"

echo "== run 4: a language kept in ustawienia.txt is shown at the next start, over the desktop's"
english_menu_title="Main Menu           Author: Zentrovik"
english_wheel_title="Rounds                       Author: Zentrovik"
# A game started with the ARGUMENTS while the desktop asks for Polish shows its title menu and round
# wheel in English; their screenshots are named after SHOT.
english_menus() {
    local shot=$1 menu wheel
    shift
    LANGUAGE=pl start_game --scale 1 "$@"
    menu=$(open_main_menu "$english_menu_title")
    screenshot "$menu" "$shots/${shot}_title_menu.png"
    wheel=$(open_round_wheel "$menu" Return "$english_wheel_title")
    screenshot "$wheel" "$shots/${shot}_wheel.png"
    close_game "$wheel" "$shot"
}
english_menus 6_lang_option --lang en
if grep -q '^jezyk' ustawienia.txt; then fail "--lang en was kept: $(cat ustawienia.txt)"; fi
echo "jezyk en" >>ustawienia.txt
english_menus 7_kept_language
for screen in title_menu wheel; do
    changed=$(pixels_differing "$shots/6_lang_option_$screen.png" "$shots/7_kept_language_$screen.png")
    [ "$changed" = 0 ] || fail "the $screen in the kept language differs from that of --lang en ($changed pixels)"
done

echo "== run 5: at scale 2 the settings' names begin on one edge, their rows evenly apart"
sed -i '/^jezyk/d' ustawienia.txt
start_game --scale 2
menu=$(open_main_menu)
press "$menu" s
settings=$(open_settings "S at scale 2")
screenshot "$settings" "$shots/8_settings_scale_2.png"
close_game "$settings" "run 5"
# Each row's name column (field x 22 to 200, 22 high about the row's middle at 76 + 27 n), as the
# window of scale 2 shows it: where its letters begin, and where their top is.
edges=()
tops=()
for row in 0 1 2 3 4 5 6 7; do
    band_top=$(((76 + 27 * row - 11) * 2))
    ink=$(convert "$shots/8_settings_scale_2.png" -crop "356x44+44+$band_top" +repage -fuzz 20% -format '%@' info:)
    [[ "$ink" =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || fail "row $row: no letters found ($ink)"
    edges+=("${BASH_REMATCH[1]}")
    tops+=($((band_top + BASH_REMATCH[2])))
done
echo "left edges: ${edges[*]}; tops: ${tops[*]}"
# A letter's faint edge may fall either side of the threshold: one pixel apart is one edge.
for row in 1 2 3 4 5 6 7; do
    apart=$((edges[row] - edges[0]))
    [ "${apart#-}" -le 1 ] || fail "row $row's name begins at ${edges[row]}, row 0's at ${edges[0]}"
    [ $((tops[row] - tops[row - 1])) = 54 ] || fail "rows $((row - 1)) and $row stand $((tops[row] - tops[row - 1])) apart, not 54"
done

echo "PASS: screenshots in $shots"
