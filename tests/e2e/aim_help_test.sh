#!/usr/bin/env bash
# aim_help_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# The aiming help and the pointer of aiming by keys in the real game under a virtual X display, round 2 at
# scale 1, the mouse aiming straight up: the field between the cannon and the balls stays dark while the
# help is off, as it starts; turned on in the settings (Up to its row, Right) and kept in ustawienia.txt,
# the help dots the path there once the round goes on. Left and Right then aim by keys: a gold pointer
# stands on the aim's arc where the cannon points, and goes as soon as the mouse moves again. The screenshots stay
# in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import compare convert
prepare_run_folder "$pliki" "$shots"
start_xvfb "$work"

# Field points, the window being the field at scale 1. The mouse above the cannon; the path's stretch
# below round 2's lowest balls and above the HUD's bar, a little wider than the path; the aim's arc point
# at 145 degrees (five steps of 2 right of the left limit), with the area of the pointer around it.
straight_up=(175 60)
path_area=61x111+145+150
arc_point=(28 227)
pointer_area=17x17+20+219

# Pixels of the screenshot FILE within AREA near white, as the help's dots are; and of the pointer's gold.
bright_pixels() {
    convert "$1" -crop "$2" +repage -colorspace gray -threshold 60% -format '%[fx:round(mean*w*h)]' info:
}
gold_pixels() {
    convert "$1" -crop "$2" +repage -fx '(r>0.85 && g>0.75 && b<0.6) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}

printf '1 1 ' >liczby.txt
"$game" --scale 1 </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
menus_into_round_2
xdotool mousemove --window "$window" "${straight_up[@]}"
sleep 1
screenshot "$window" "$shots/1_help_off.png"
dots=$(bright_pixels "$shots/1_help_off.png" "$path_area")
echo "help off: $dots bright pixels on the path below the balls"
[ "$dots" = 0 ] || fail "the help is off as the game starts, yet $dots pixels of the path are bright"

echo "== the settings turn the help on"
press "$window" Escape
menu=$(find_window "$main_menu_title" 10)
[ -n "$menu" ] || { show_game_output; fail "Escape in play did not open the title menu"; }
press "$menu" s
settings=$(find_window "Ustawienia" 10)
[ -n "$settings" ] || { show_game_output; fail "S did not open the settings"; }
sleep 0.5
press "$settings" Up
press "$settings" Right
sleep 0.3
screenshot "$settings" "$shots/2_settings_help_on.png"
press "$settings" Escape
grep -qx "pomoc_celowania 1" ustawienia.txt || fail "ustawienia.txt does not keep the help: $(cat ustawienia.txt)"
menu=$(find_window "$main_menu_title" 10)
[ -n "$menu" ] || { show_game_output; fail "Escape did not leave the settings"; }
press "$menu" Return
window=$(find_window_matching "^Bublarium 2020      Runda: 2 " 10)
[ -n "$window" ] || { show_game_output; fail "Enter did not take the round up again"; }
sleep 1
screenshot "$window" "$shots/3_help_on.png"
dots=$(bright_pixels "$shots/3_help_on.png" "$path_area")
echo "help on: $dots bright pixels on the path below the balls"
# Dots two pixels wide every six along 111 pixels: some 18 dots.
[ "$dots" -ge 30 ] || fail "the help shows only $dots bright pixels of the path"

echo "== the pointer of aiming by keys"
gold=$(gold_pixels "$shots/3_help_on.png" "$pointer_area")
[ "$gold" = 0 ] || fail "a pointer shows ($gold pixels) while the mouse aims"
xdotool windowfocus --sync "$window"
xdotool key --delay 30 --repeat 80 Left
xdotool key --delay 60 --repeat 5 Right
sleep 0.5
screenshot "$window" "$shots/4_pointer.png"
gold=$(gold_pixels "$shots/4_pointer.png" "$pointer_area")
echo "aimed by keys: $gold gold pixels around (${arc_point[*]})"
[ "$gold" -ge 20 ] || fail "no pointer at the arc point (${arc_point[*]}): $gold gold pixels"
xdotool mousemove --window "$window" "${straight_up[@]}"
xdotool mousemove_relative 1 0
sleep 0.5
screenshot "$window" "$shots/5_mouse_again.png"
gold=$(gold_pixels "$shots/5_mouse_again.png" "$pointer_area")
[ "$gold" = 0 ] || fail "the pointer stayed ($gold pixels) once the mouse moved"

"$close_window" "$window"
wait_exit "$game_pid" 20
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "closing the window: exit status $status"; }
echo "PASS: screenshots in $shots"
