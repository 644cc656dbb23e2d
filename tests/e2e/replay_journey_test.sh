#!/usr/bin/env bash
# replay_journey_test.sh GAME SIM CLOSE_WINDOW PLIKI SCREENSHOTS
# Plays a round in the real game under a virtual X display (shots, a pause, Escape and resume), closes
# the window, and checks what the round left: one replay in replays/, which bublarium-sim --replay finds
# to match, and which bublarium --replay shows to the end under the title of the simulator's last frame.
# A device, a FIFO or a replay with a title of 16 MB is refused at once with one line, before any window.
# The round is round 2: round 1 fills the board to its lowest row, so a shot that pops nothing lands
# below the line and ends it, and a test that aims blind could not fire several shots there.
# Then a round left by ending the game from the main menu (Escape twice) is kept and matches as well.
# The screenshots stay in SCREENSHOTS for a person to look at.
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

title_of() {
    xdotool getwindowname "$1" 2>/dev/null || true
}

# Aims at (X, Y) in WINDOW, fires and lets the shot fly and the board settle.
shoot() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.3
    xdotool click 1
    sleep 2
}

echo "== round 2: shots, a pause, Escape and resume, close"
printf '1 1 ' >liczby.txt
"$game" </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
menu=$(open_main_menu)
wheel=$(open_round_wheel "$menu" Return)
screenshot "$wheel" "$shots/0_round_wheel.png"
press "$wheel" Return
window=$(find_window_matching "^Bublarium 2020      Runda: 2 " 15)
[ -n "$window" ] || { show_game_output; fail "Enter in the round wheel did not start round 2"; }
sleep 1
shoot "$window" 175 100
shoot "$window" 120 60
press "$window" p
sleep 1
screenshot "$window" "$shots/1_paused.png"
press "$window" p
shoot "$window" 240 80
press "$window" Escape
menu=$(find_window "$main_menu_title" 15)
[ -n "$menu" ] || { show_game_output; fail "Escape in play did not open the main menu"; }
sleep 0.5
press "$menu" Return
sleep 1
shoot "$window" 200 120
screenshot "$window" "$shots/2_last_frame_played.png"
played_title=$(title_of "$window")
"$close_window" "$window"
wait_exit "$game_pid" 20
game_pid=""
[ "$status" = 0 ] || { show_game_output; fail "closing the window: exit status $status"; }

replays=(replays/*_runda02_przerwana.txt)
[ -e "${replays[0]}" ] || fail "no replay of round 2 in replays/: $(ls replays 2>&1)"
[ "${#replays[@]}" = 1 ] || fail "more than one replay: ${replays[*]}"
replay=${replays[0]}
echo "replay: $replay"
grep -q '^round 2$' "$replay" || fail "the replay is not of round 2"
grep -q ' key Escape$' "$replay" || fail "the replay holds no Escape"
grep -q ' menu$' "$replay" || fail "the replay holds no main menu"
[ "$(grep -c ' press$' "$replay")" -ge 4 ] || fail "the replay holds fewer than four shots"

echo "== bublarium-sim --replay"
"$sim" --replay "$replay" --trace "$work/trace.jsonl" >"$work/sim.out" 2>"$work/sim.err" ||
    fail "bublarium-sim --replay: status $?: $(cat "$work/sim.err")"
grep -q "replay matches its recording: round 2" "$work/sim.err" || fail "bublarium-sim said: $(cat "$work/sim.err")"
sim_title=$(tail -1 "$work/trace.jsonl" | sed 's/^{"frame":[0-9]*,"title":"\([^"]*\)".*/\1/')
[ "$sim_title" = "$played_title" ] || fail "the simulator ends on '$sim_title', the game ended on '$played_title'"
echo "the simulator's last title: '$sim_title'"

echo "== bublarium --replay of a file that is not a replay: one line, status 2, no window"
printf 'bublarium-replay 9\n' >"$work/future.txt"
status=0
"$game" --replay "$work/future.txt" </dev/null >"$work/bad.out" 2>"$work/bad.err" || status=$?
[ "$status" = 2 ] || fail "a replay of another format: status $status"
if [ "$(wc -l <"$work/bad.err")" != 1 ] || ! grep -q "replay format 9" "$work/bad.err"; then
    fail "a replay of another format said: $(cat "$work/bad.err")"
fi

echo "== bublarium --replay of a device, a FIFO or a title of 16 MB: one line, status 2, no window, at once"
mkfifo "$work/fifo.txt"
{
    sed -n '/^title /q;p' "$replay"
    printf 'title '
    head -c 16777216 /dev/zero | tr '\0' x
    printf '\n'
    sed -n '/^title /,$p' "$replay" | tail -n +2
} >"$work/long_title.txt"
for bad in /dev/zero "$work/fifo.txt" "$work/long_title.txt"; do
    status=0
    timeout 10 "$game" --replay "$bad" </dev/null >"$work/bad.out" 2>"$work/bad.err" || status=$?
    [ "$status" = 2 ] || fail "--replay $bad: status $status: $(head -c 300 "$work/bad.err")"
    [ "$(wc -l <"$work/bad.err")" = 1 ] || fail "--replay $bad said: $(head -c 300 "$work/bad.err")"
    echo "$bad: $(cat "$work/bad.err")"
done

echo "== bublarium --replay, four times as fast"
"$game" --replay "$replay" </dev/null >"$work/replay.out" 2>"$work/replay.err" &
game_pid=$!
# The regular expression stays ASCII: xdotool matches titles byte by byte in the C locale.
shown=$(find_window_matching "^Powt" 10)
[ -n "$shown" ] || { cat "$work/replay.err"; fail "no window titled 'Powtórka — ...'"; }
sleep 0.5
press "$shown" Right
for _ in $(seq 300); do
    grep -q "replay" "$work/replay.err" && break
    sleep 0.1
done
grep -q "bublarium: Powtórka zgodna z nagraniem: runda 2" "$work/replay.err" ||
    fail "the window's replay said: $(cat "$work/replay.err")"
screenshot "$shown" "$shots/3_last_frame_replayed.png"
[ "$(title_of "$shown")" = "Powtórka — $sim_title" ] ||
    fail "the replay ends titled '$(title_of "$shown")', expected 'Powtórka — $sim_title'"
changed=$(pixels_differing "$shots/2_last_frame_played.png" "$shots/3_last_frame_replayed.png")
echo "the last frames played and replayed differ in $changed pixels"
press "$shown" Escape
wait_exit "$game_pid" 10
game_pid=""
[ "$status" = 0 ] || fail "Escape in the replay: exit status $status"

echo "== a round ended from the main menu: Escape twice"
rm -r replays
"$game" </dev/null >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
menus_into_round_2
sleep 1
shoot "$window" 150 90
press "$window" Escape
menu=$(find_window "$main_menu_title" 15)
[ -n "$menu" ] || { show_game_output; fail "Escape in play did not open the main menu"; }
sleep 0.5
press "$menu" Escape
press "$menu" Escape
wait_exit "$game_pid" 20
game_pid=""
[ "$status" = 1 ] || { show_game_output; fail "Escape twice in the main menu: exit status $status"; }
replays=(replays/*_runda02_przerwana.txt)
[ -e "${replays[0]}" ] || fail "the round ended from the main menu left no replay: $(ls replays 2>&1)"
grep -q ' key Escape$' "${replays[0]}" && fail "the frame the game ended in was kept"
"$sim" --replay "${replays[0]}" 2>"$work/sim.err" || fail "bublarium-sim --replay: $(cat "$work/sim.err")"

echo "PASS: screenshots in $shots"
