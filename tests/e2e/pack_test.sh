#!/usr/bin/env bash
# pack_test.sh GAME SIM CLOSE_WINDOW PLIKI SCREENSHOTS
# Plays a round pack in the real game under a virtual X display: an unknown option or another argument
# the game cannot take, a folder without the game's pliki/, or a pack with a
# mistake, stops the game before any window with status 2 and one line naming the problem; a good pack
# played for the first time opens on its round 1 with the pack named in the title, keeps its progress
# in liczby-<pack>.txt and leaves liczby.txt alone; its replay names the pack file, and bublarium-sim
# finds it to match; its wheel shows the pack's two rounds only and turns through them alone, after the
# last the first again, the two at the top and the bottom of the ring, each named beside its circle; the
# menus' titles name the pack too. The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
sim=$2
close_window=$3
pliki=$4
shots=$5
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import
prepare_run_folder "$pliki" "$shots"

echo "== an unknown option: one line, status 2, no window"
status=0
env -u DISPLAY "$game" --round 3 </dev/null >"$work/game.out" 2>"$work/game.err" || status=$?
[ "$status" = 2 ] || { show_game_output; fail "exit status $status, expected 2"; }
[ "$(cat "$work/game.err")" = "bublarium: unknown option '--round'; usage: bublarium [--help] [--version] [--mute] [--lang CODE] [--scale N] [--rounds FILE] [--replay FILE] [--folder DIR] [--installed-pliki DIR]" ] ||
    { show_game_output; fail "wrong message"; }

echo "== arguments the game cannot take: one line each, no window"
mkdir -p "$work/bare"
printf '1 ' >"$work/bare/liczby.txt"
# Each case: the status, the line expected, then the arguments.
while IFS='|' read -r expected line args; do
    status=0
    eval "env -u DISPLAY \"\$game\" $args" </dev/null >"$work/game.out" 2>"$work/game.err" || status=$?
    [ "$status" = "$expected" ] || { show_game_output; fail "$args: exit status $status, expected $expected"; }
    [ "$(cat "$work/game.err")" = "$line" ] || { show_game_output; fail "$args: wrong message"; }
done <<'CASES'
2|bublarium: --rounds needs a value, not an empty one|--rounds ''
2|bublarium: --installed-pliki needs --folder: the files are linked into that folder's pliki/|--installed-pliki "$pliki"
CASES

echo "== a pack with a mistake: its place on the error output, status 2, no window"
printf 'pack: Złe\nround: R\ncolours: 9\n0: 11×r\n' >zle.txt
status=0
env -u DISPLAY "$game" --rounds zle.txt </dev/null >"$work/game.out" 2>"$work/game.err" || status=$?
[ "$status" = 2 ] || { show_game_output; fail "exit status $status, expected 2"; }
[ "$(cat "$work/game.err")" = 'bublarium: zle.txt:3:10: colours must be a whole number from 1 to 5, not "9"' ] ||
    { show_game_output; fail "wrong message"; }

echo "== a pack of two rounds, played for the first time"
cat >moje.txt <<'PACK'
pack: Ćwiczenia
round: Pierwsza
colours: 2
0: 11×1
round: Druga
colours: 3
0: 11×r
1: 12×r
PACK
printf '1 1 1 ' >liczby.txt
cp liczby.txt "$work/liczby_before"
start_xvfb "$work"

echo "== a folder without the game's pliki/: one line, status 1, no window"
status=0
(cd "$work/bare" && "$game" </dev/null >"$work/game.out" 2>"$work/game.err") || status=$?
[ "$status" = 1 ] || { show_game_output; fail "without pliki/: exit status $status, expected 1"; }
grep -q "^bublarium: .*/bare/pliki is missing: the game's pictures, sounds and font are not there" "$work/game.err" ||
    { show_game_output; fail "without pliki/: wrong message"; }

"$game" --rounds moje.txt </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

# The menus' titles are read back as UTF-8: xdotool finds them by their plain start.
menu=$(find_window_matching "^$main_menu_title      \\[" 30)
[ -n "$menu" ] || { show_game_output; fail "the main menu did not appear"; }
[ "$(xdotool getwindowname "$menu")" = "$main_menu_title      [Ćwiczenia]" ] ||
    fail "the main menu is titled '$(xdotool getwindowname "$menu")'"
sleep 0.5
press "$menu" Return
wheel=$(find_window_matching "^$round_menu_title      \\[" 15)
[ -n "$wheel" ] || { show_game_output; fail "Enter on entry 1 did not open the round wheel"; }
[ "$(xdotool getwindowname "$wheel")" = "$round_menu_title      [Ćwiczenia]" ] ||
    fail "the round wheel is titled '$(xdotool getwindowname "$wheel")'"
only_round_1="1 $(printf '0 %.0s' $(seq 23))"
[ "$(cat liczby-moje.txt 2>/dev/null)" = "$only_round_1" ] ||
    fail "the wheel did not save the pack's progress in liczby-moje.txt"
# The wheel marks the round at the top in its first frame; Enter before that does nothing.
sleep 1
# Two circles, one per round of the pack, spread around the ring: round 1 open at the top, round 2
# locked at the bottom, and nothing where a wheel of 24 rounds has rounds 2 and 24, beside the top; each
# looked at beside its number. Each round's name stands inside the ring by its circle: white letters.
screenshot "$wheel" "$shots/0_pack_wheel.png"
# The colour of the pixel X Y of the wheel's screenshot SHOT.
circle_fill() {
    convert "$shots/$1" -format "%[pixel:p{$2,$3}]" info:
}
open_fill="srgb(255,255,0)"
locked_fill="srgb(40,55,110)"
[ "$(circle_fill 0_pack_wheel.png 168 83)" = "$open_fill" ] || fail "round 1's circle is not drawn open at the top"
[ "$(circle_fill 0_pack_wheel.png 168 267)" = "$locked_fill" ] || fail "round 2's circle is not drawn at the bottom"
[ "$(circle_fill 0_pack_wheel.png 192 86)" != "$locked_fill" ] ||
    fail "the wheel of a 2-round pack draws a circle beside the top"
[ "$(circle_fill 0_pack_wheel.png 144 86)" != "$locked_fill" ] ||
    fail "the wheel of a 2-round pack draws a circle for round 24"
# The white pixels of the band WxH+X+Y of the wheel's first screenshot.
white_in() {
    convert "$shots/0_pack_wheel.png" -crop "$1" +repage -fill black +opaque white -fill white -opaque white \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
[ "$(white_in 90x16+130+101)" -gt 20 ] || fail "round 1 is not named under its circle"
[ "$(white_in 90x16+130+233)" -gt 20 ] || fail "round 2 is not named over its circle"
# The wheel turns through the pack's two rounds alone: Right brings round 2 to the top with round 1 at
# the bottom, Right again round 1 as at the opening, and Left from there round 2 once more.
turn_wheel() {
    press "$wheel" "$1"
    sleep 1
    screenshot "$wheel" "$shots/$2"
}
turn_wheel Right 0_pack_wheel_right.png
[ "$(circle_fill 0_pack_wheel_right.png 168 83)" = "$locked_fill" ] || fail "Right did not bring round 2 to the top"
[ "$(circle_fill 0_pack_wheel_right.png 168 267)" = "$open_fill" ] || fail "round 1 does not stand at the bottom"
turn_wheel Right 0_pack_wheel_right_right.png
[ "$(pixels_differing "$shots/0_pack_wheel_right_right.png" "$shots/0_pack_wheel.png")" = 0 ] ||
    fail "Right past the pack's last round did not bring round 1 back to the top"
turn_wheel Left 0_pack_wheel_right_right_left.png
[ "$(pixels_differing "$shots/0_pack_wheel_right_right_left.png" "$shots/0_pack_wheel_right.png")" = 0 ] ||
    fail "Left past the pack's first round did not bring round 2 to the top"
turn_wheel Right 0_pack_wheel_back_to_1.png
press "$wheel" Return
# xdotool searches the titles byte by byte, so the window is found by its plain start and its whole
# title read back as UTF-8.
window=""
for _ in $(seq 150); do
    [ -n "$window" ] && break
    window=$(xdotool search --name '^Bublarium 2020      Runda: 1 ' 2>/dev/null | head -1 || true)
    sleep 0.1
done
[ -n "$window" ] || { show_game_output; fail "round 1 did not start"; }
title=$(xdotool getwindowname "$window")
[ "$title" = "Bublarium 2020      Runda: 1               ->11      [Ćwiczenia]" ] ||
    fail "the window is titled '$title'"
sleep 0.5
screenshot "$window" "$shots/1_pack_round_1.png"

"$close_window" "$window"
wait_exit "$game_pid" 10
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "exit status $status after closing the window, expected 0"; }
[ "$(cat liczby-moje.txt)" = "$only_round_1" ] || fail "liczby-moje.txt holds '$(cat liczby-moje.txt)'"
cmp -s liczby.txt "$work/liczby_before" || fail "playing a pack changed liczby.txt"
[ ! -e liczby-moje.txt.tmp ] || fail "a temporary progress file was left"

echo "== the round's replay names the pack, and plays back with it"
replays=(replays/*_runda01_przerwana.txt)
[ -e "${replays[0]}" ] || fail "no replay of round 1 in replays/: $(ls replays 2>&1)"
grep -qx "pack $PWD/moje.txt" "${replays[0]}" || fail "the replay does not name the pack: $(head -5 "${replays[0]}")"
grep -q '^pack_fingerprint [0-9a-f]\{16\}$' "${replays[0]}" || fail "the replay has no pack fingerprint"
"$sim" --replay "${replays[0]}" >"$work/sim.out" 2>"$work/sim.err" ||
    fail "bublarium-sim --replay: status $?: $(cat "$work/sim.err")"
grep -q "replay matches its recording: round 1" "$work/sim.err" || fail "bublarium-sim said: $(cat "$work/sim.err")"
echo "# changed" >>moje.txt
status=0
"$sim" --replay "${replays[0]}" >"$work/sim.out" 2>"$work/sim.err" || status=$?
[ "$status" = 2 ] || fail "a changed pack gave status $status, expected 2"
grep -q "has changed since the round was recorded" "$work/sim.err" || fail "bublarium-sim said: $(cat "$work/sim.err")"

echo "PASS: screenshot in $shots"
