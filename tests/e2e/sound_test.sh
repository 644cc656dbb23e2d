#!/usr/bin/env bash
# sound_test.sh GAME CLOSE_WINDOW PLIKI RECORDINGS
# What the real game plays, under a virtual X display, recorded by OpenAL's wave writer in place of a
# device (an alsoft.conf passed through ALSOFT_CONF), in three runs:
#   1. effects on, music off: round 1 is quiet until a shot, which is heard; with M a pause is silent,
#      with M again it is heard; N starts the music; the switches are saved in ustawienia.txt.
#   2. a restart keeps the music on: it plays in the main menu before any key.
#   3. no audio device at all: one line says so, the only line the game writes (ALSA's, OpenAL's and
#      SFML's reports of what they tried stay off the terminal), and the game runs to a shot and closes
#      as usual.
# The recordings stay in RECORDINGS for a person to listen to.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
recordings=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_helpers.sh
source "$here/x_helpers.sh"

need_tools Xvfb xdotool import python3
prepare_run_folder "$pliki" "$recordings"
rm -f "$recordings"/*.wav
start_xvfb "$work"

# Shares of full scale: below the first the recording is silent, above the second it is heard, and
# from the third on it clips.
silent=0.01
heard=0.05
clipping=0.99
no_device_line="bublarium: no audio device, so the game runs silent"

# Writes an alsoft.conf that sends all sound to the 16-bit WAV file RECORDING.
recording_conf() {
    local recording=$1
    printf 'drivers=wave\n[general]\nsample-type=int16\n[wave]\nfile=%s\n' "$recording" >"$work/alsoft.conf"
}

start_game() {
    ALSOFT_CONF="$work/alsoft.conf" "$game" "$@" </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

expect_exit_0() {
    wait_exit "$game_pid" 20
    [ "$status" != running ] || { show_game_output; fail "$1: the game is still running"; }
    game_pid=""
    [ "$status" = 0 ] || { show_game_output; fail "$1: exit status $status, expected 0"; }
}

# The bytes the wave writer has written so far. It writes as the sound is mixed, so a sound started
# after this mark lies after it in the file, and what lies before it was mixed before the mark.
mark() {
    stat -c %s "$1"
}

# Fails unless the recording between two marks is silent (quiet) or heard (loud).
expect_span() {
    local recording=$1 from=$2 to=$3 expected=$4 what=$5 peak
    peak=$(python3 "$here/wav_peak.py" "$recording" "$from" "$to")
    echo "$what: peak $peak of full scale"
    if [ "$expected" = quiet ]; then
        python3 -c "import sys; sys.exit(not $peak < $silent)" || fail "$what: expected silence, the peak is $peak"
    else
        python3 -c "import sys; sys.exit(not $peak > $heard)" || fail "$what: expected a sound, the peak is $peak"
        python3 -c "import sys; sys.exit(not $peak < $clipping)" || fail "$what: the sounds together clip"
    fi
}

# Fails unless the sound's switches in ustawienia.txt are EXPECTED; its other settings are not looked at.
expect_settings() {
    local expected=$1 what=$2
    [ "$(grep -E '^(efekty|muzyka) ' ustawienia.txt)" = "$(printf '%b' "$expected")" ] ||
        fail "$what: ustawienia.txt holds '$(cat ustawienia.txt)'"
}

echo "== run 1: effects without music; a shot, M around a pause, N"
: >liczby.txt
printf 'efekty 1\nmuzyka 0\n' >ustawienia.txt
recording="$recordings/1_shot_and_switches.wav"
recording_conf "$recording"
start_game
menus_into_round_1 "$work"
# The confirm of the wheel has faded by now; a round that has only begun makes no sound.
sleep 2
before_quiet=$(mark "$recording")
sleep 1.5
before_click=$(mark "$recording")
xdotool mousemove --window "$window" 175 100
sleep 0.3
xdotool click 1
sleep 2
after_shot=$(mark "$recording")
expect_span "$recording" "$before_quiet" "$before_click" quiet "round 1 before the click"
expect_span "$recording" "$before_click" "$after_shot" loud "the shot"

press "$window" m
press "$window" p
sleep 0.5
press "$window" p
sleep 1
effects_off=$(mark "$recording")
expect_span "$recording" "$after_shot" "$effects_off" quiet "a pause with the effects off"
expect_settings 'efekty 0\nmuzyka 0' "after M"

press "$window" m
press "$window" p
sleep 0.5
press "$window" p
sleep 1
effects_on=$(mark "$recording")
expect_span "$recording" "$effects_off" "$effects_on" loud "a pause with the effects on again"

press "$window" n
sleep 1
music_playing=$(mark "$recording")
sleep 1.5
expect_span "$recording" "$music_playing" "$(mark "$recording")" loud "the music after N"
expect_settings 'efekty 1\nmuzyka 1' "after N"
"$close_window" "$window"
expect_exit_0 "closing the game window in run 1"
! grep -q "no audio device" "$work/game.err" || { show_game_output; fail "run 1 found no audio device"; }
! grep -q "AL lib" "$work/game.err" || { show_game_output; fail "OpenAL found the device still open at the end"; }

echo "== run 2: the saved switches outlast a restart: music in the main menu"
recording="$recordings/2_restart_music.wav"
recording_conf "$recording"
start_game
menu=$(open_main_menu)
sleep 0.5
menu_open=$(mark "$recording")
sleep 1.5
expect_span "$recording" "$menu_open" "$(mark "$recording")" loud "the main menu before any key"
# Closing the window on the title menu ends the game.
"$close_window" "$menu"
expect_exit_0 "closing the window on the main menu in run 2"
expect_settings 'efekty 1\nmuzyka 1' "after run 2"

echo "== run 3: --mute is silent for its run only, and N there turns the music on without keeping the mute"
recording="$recordings/3_mute.wav"
recording_conf "$recording"
start_game --mute
menu=$(open_main_menu)
sleep 0.5
menu_open=$(mark "$recording")
sleep 1.5
expect_span "$recording" "$menu_open" "$(mark "$recording")" quiet "the main menu under --mute"
expect_settings 'efekty 1\nmuzyka 1' "the start with --mute"
press "$menu" n
sleep 1
music_on=$(mark "$recording")
sleep 1.5
expect_span "$recording" "$music_on" "$(mark "$recording")" loud "the music after N under --mute"
"$close_window" "$menu"
expect_exit_0 "closing the window in the --mute run"
expect_settings 'efekty 1\nmuzyka 1' "after the --mute run"

echo "== run 4: no audio device: silent, said once, and the game plays on"
# OpenAL through ALSA to a device that is not there, as on a machine without a sound card: ALSA and
# OpenAL both report the failure, each in lines of its own.
printf 'drivers=alsa\n[alsa]\ndevice=bublarium_no_such_device\n' >"$work/alsoft.conf"
start_game
menus_into_round_1 "$work"
sleep 1
xdotool mousemove --window "$window" 175 100
sleep 0.3
xdotool click 1
sleep 1
press "$window" m
press "$window" n
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || { show_game_output; fail "the game ended without an audio device"; }
"$close_window" "$window"
expect_exit_0 "closing the game window without an audio device"
[ "$(grep -c "no audio device" "$work/game.err")" = 1 ] || { show_game_output; fail "expected one line about the device"; }
grep -qxF "$no_device_line" "$work/game.err" || { show_game_output; fail "the line about the device is not '$no_device_line'"; }
[ "$(wc -l <"$work/game.err")" = 1 ] || { show_game_output; fail "expected that line alone on standard error"; }
! grep -q "OpenAL" "$work/game.err" || { show_game_output; fail "SFML reported failed OpenAL calls"; }
expect_settings 'efekty 0\nmuzyka 0' "M and N without a device"

echo "PASS: recordings in $recordings"
