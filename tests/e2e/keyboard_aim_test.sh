#!/usr/bin/env bash
# keyboard_aim_test.sh GAME SIM CLOSE_WINDOW PLIKI SCREENSHOTS
# Plays round 2 with the keyboard alone under a virtual X display: Left pressed until the cannon stops at
# its left limit, Right five times, Up fires; then Right held turns it steadily and Space fires. The
# replay the round leaves holds the frame's mouse point on the aim's arc and bublarium-sim --replay finds
# it to match. The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
sim=$2
close_window=$3
pliki=$4
shots=$5
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import compare
prepare_run_folder "$pliki" "$shots"
start_xvfb "$work"

# The aim's arc point at 145 degrees: 10 degrees (five steps of 2) right of the left limit, 155.
aimed_point="28 227"

printf '1 1 ' >liczby.txt
"$game" </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
menus_into_round_2
sleep 1
screenshot "$window" "$shots/1_start.png"

echo "== Left to the limit, Right five times"
xdotool windowfocus --sync "$window"
xdotool key --delay 30 --repeat 80 Left
xdotool key --delay 60 --repeat 5 Right
sleep 0.5
screenshot "$window" "$shots/2_aimed_by_keys.png"
changed=$(pixels_differing "$shots/1_start.png" "$shots/2_aimed_by_keys.png")
echo "the keys turned the cannon: $changed pixels changed"
[ "$changed" -gt 0 ] || fail "the arrow keys left the screen unchanged"

echo "== Up fires"
xdotool key Up
sleep 2
screenshot "$window" "$shots/3_fired_by_up.png"

echo "== Right held, Space fires"
xdotool keydown Right
sleep 0.8
xdotool keyup Right
sleep 0.3
screenshot "$window" "$shots/4_turned_by_holding.png"
xdotool key space
sleep 2
screenshot "$window" "$shots/5_fired_by_space.png"
"$close_window" "$window"
wait_exit "$game_pid" 20
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "closing the window: exit status $status"; }

replays=(replays/*_runda02_*.txt)
[ -e "${replays[0]}" ] || fail "no replay of round 2 in replays/: $(ls replays 2>&1)"
replay=${replays[0]}
cp "$replay" "$shots/keyboard_replay.txt"
grep -q " pointer $aimed_point\$" "$replay" || fail "the replay never aims at ($aimed_point): $(grep pointer "$replay" | head)"
# The shot by Up is the replay's first press, on the arc point the keys aimed at.
first_press=$(grep -m1 ' press$' "$replay" | cut -d' ' -f1)
last_pointer=$(awk -v f="$first_press" '$2 == "pointer" && $1 <= f { p = $3 " " $4 } END { print p }' "$replay")
[ "$last_pointer" = "$aimed_point" ] || fail "Up fired at ($last_pointer), not at ($aimed_point)"
space_frame=$(grep -m1 ' key Space$' "$replay" | cut -d' ' -f1)
[ -n "$space_frame" ] || fail "the replay holds no Space"
# Right was let go 0.3 s before Space: the turn had stopped.
last_turn=$(awk -v f="$space_frame" '$2 == "pointer" && $1 <= f { t = $1 } END { print t }' "$replay")
[ $((space_frame - last_turn)) -ge 10 ] || fail "the aim still turned in frame $last_turn, Right was let go before Space ($space_frame)"
pointers=$(grep -c ' pointer ' "$replay")
echo "replay: $replay, $pointers pointer lines, first press in frame $first_press"
[ "$pointers" -gt 10 ] || fail "holding Right moved the aim only $pointers times"

echo "== bublarium-sim --replay"
"$sim" --replay "$replay" >"$work/sim.out" 2>"$work/sim.err" ||
    fail "bublarium-sim --replay: status $?: $(cat "$work/sim.err")"
grep -q "replay matches its recording: round 2" "$work/sim.err" || fail "bublarium-sim said: $(cat "$work/sim.err")"

echo "PASS: screenshots in $shots"
