#!/usr/bin/env bash
# how_to_play_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# The how-to-play pages at scale 1 under a virtual X display: opened from the title menu by H and by a
# click on the label "Jak grać", a page turned with Right, Escape back to the title menu; the first
# start's offer shows once, on its gold-edged panel across the field. Then a short round is replayed with its line over the field: playing,
# paused, and at its end, where a click closes the viewer.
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

# The regular expression stays ASCII: xdotool matches titles byte by byte in the C locale.
pages_title="^Jak gra"
# The label's middle, as menus/menu_pointer.hpp places it.
label=(76 337)
# The band of the replay's line over the top of the field.
line_area="350x18+0+0"

start_game() {
    "$game" --scale 1 "$@" </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

# Escape on the pages WINDOW leads back to the title menu, whose id it prints.
back_to_menu() {
    local id
    press "$1" Escape
    id=$(find_window "$main_menu_title" 10)
    [ -n "$id" ] || { show_game_output; fail "Escape did not lead back to the title menu"; }
    echo "$id"
}

expect_page() {
    local window=$1 page=$2 shot=$3 changed
    screenshot "$window" "$shots/$shot.png"
    changed=$(pixels_differing_from_picture "$shots/$shot.png" "pliki/jak_grac$page.bmp")
    [ "$changed" = 0 ] || fail "$shot does not show page $page ($changed pixels differ)"
}

echo "== first start: the offer over the title menu, the pages by H, a page turned, Escape back"
printf '1 1 ' >liczby.txt
start_game
menu=$(open_main_menu)
screenshot "$menu" "$shots/1_first_start_offer.png"
[ -f jak_grac.txt ] || fail "the first start did not remember its offer"
# The offer's panel across the field under the entries (screens/first_start.hpp): its gold edge, and
# its gold letters, 14 pixels high at this scale.
edge_at() { convert "$1" -format '%[pixel:p{40,303}]' info:; }
[ "$(edge_at "$shots/1_first_start_offer.png")" = "srgb(255,230,120)" ] ||
    fail "the offer's panel has no gold edge at (40, 303): $(edge_at "$shots/1_first_start_offer.png")"
gold=$(convert "$shots/1_first_start_offer.png" -crop 280x16+35+306 +repage -fuzz 12% -fill white \
    -opaque "srgb(255,230,120)" -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$gold" -gt 150 ] || fail "the offer's panel shows $gold gold pixels of letters"
press "$menu" h
pages=$(find_window_matching "$pages_title" 10)
[ -n "$pages" ] || { show_game_output; fail "H did not open the how-to-play pages"; }
sleep 0.5
expect_page "$pages" 1 2_page_1
press "$pages" Right
sleep 0.5
expect_page "$pages" 2 3_page_2
# On to the last pages: the special balls, the keys and round 1.
for _ in 3 4 5 6; do
    press "$pages" Right
    sleep 0.3
done
sleep 0.3
expect_page "$pages" 6 3_page_6
menu=$(back_to_menu "$pages")

echo "== the label opens them too"
sleep 0.5
xdotool mousemove --window "$menu" "${label[@]}"
sleep 0.2
xdotool click 1
pages=$(find_window_matching "$pages_title" 10)
[ -n "$pages" ] || { show_game_output; fail "a click on the label did not open the how-to-play pages"; }
sleep 0.5
expect_page "$pages" 1 4_page_1_by_click
menu=$(back_to_menu "$pages")

echo "== a short round to replay"
wheel=$(open_round_wheel "$menu" Return)
press "$wheel" Return
window=$(find_window_matching "^Bublarium 2020      Runda: 2 " 15)
[ -n "$window" ] || { show_game_output; fail "Enter in the round wheel did not start round 2"; }
sleep 1
for x in 175 120 240; do
    xdotool mousemove --window "$window" "$x" 80
    sleep 0.3
    xdotool click 1
    sleep 1.5
done
"$close_window" "$window"
wait_exit "$game_pid" 20
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "closing the round: exit status $status"; }

echo "== no offer on the second start"
start_game
menu=$(open_main_menu)
screenshot "$menu" "$shots/5_second_start.png"
changed=$(pixels_differing "$shots/1_first_start_offer.png" "$shots/5_second_start.png")
[ "$changed" != 0 ] || fail "the first start's title menu showed no offer"
[ "$(edge_at "$shots/5_second_start.png")" != "srgb(255,230,120)" ] || fail "the second start shows the offer again"
"$close_window" "$menu"
wait_exit "$game_pid" 20
game_pid=""

echo "== the replay's line: playing, paused, at the end; a click closes it"
replays=(replays/*_runda02_przerwana.txt)
[ -e "${replays[0]}" ] || fail "no replay of round 2 in replays/: $(ls replays 2>&1)"
start_game --replay "${replays[0]}"
shown=$(find_window_matching "^Powt" 10)
[ -n "$shown" ] || { show_game_output; fail "no replay window"; }
sleep 1
screenshot "$shown" "$shots/6_replay_playing.png"
press "$shown" space
sleep 0.5
screenshot "$shown" "$shots/7_replay_paused.png"
changed=$(pixels_differing "$shots/6_replay_playing.png[$line_area]" "$shots/7_replay_paused.png[$line_area]")
[ "$changed" != 0 ] || fail "pausing the replay left its line as it was"
press "$shown" space
press "$shown" Right
for _ in $(seq 300); do
    grep -q "Powtórka" "$work/game.err" && break
    sleep 0.1
done
grep -q "Powtórka zgodna z nagraniem" "$work/game.err" || { show_game_output; fail "the replay did not end as recorded"; }
sleep 0.5
screenshot "$shown" "$shots/8_replay_end.png"
xdotool mousemove --window "$shown" 175 175
sleep 0.2
xdotool click 1
wait_exit "$game_pid" 10
game_pid=""
[ "$status" = 0 ] || fail "a click at the replay's end: exit status $status"
echo "PASS"
