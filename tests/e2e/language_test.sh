#!/usr/bin/env bash
# language_test.sh GAME CLOSE_WINDOW PLIKI SCREENSHOTS
# The game started as tools/play.sh starts a build (--folder and --installed-pliki, from a folder without
# locale/, no BUBLARIUM_LOCALEDIR) finds its translations beside its program:
#   1. LANGUAGE=de shows the German title menu, and says nothing about the catalogues;
#   2. --lang en shows the English one;
#   3. with the catalogues out of reach, LANGUAGE=de shows Polish and names the missing catalogue in one
#      line, on standard error and in the window, whose title menu differs from a plain Polish start's
#      only there.
# The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

game=$1
close_window=$2
pliki=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import compare
[ -d "$pliki" ] || fail "no picture folder $pliki (the build makes it)"
mkdir -p "$shots"
rm -f "$shots"/*.png
make_work_folder
start_xvfb "$work"
mkdir "$work/elsewhere"
cd "$work/elsewhere"

german_menu_title="Hauptmenü           Autor: Zentrovik"
english_menu_title="Main Menu           Author: Zentrovik"
polish_menu_title="Menu Glowne           Autor: Zentrovik"
missing_line="bublarium: Nie znaleziono tłumaczenia: $work/none/de/LC_MESSAGES/bublarium.mo"

# Starts the game as tools/play.sh does, in the environment given before the arguments' "--".
start_as_play_command() {
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    env -u BUBLARIUM_LOCALEDIR -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "${variables[@]}" \
        "$game" --folder "$work/data" --installed-pliki "$pliki" --scale 1 "$@" \
        </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

# The title menu titled TITLE, screenshot SHOT, closed. xdotool reads a title of other than ASCII
# letters only in a UTF-8 locale, and matches it only up to the first such letter: the window is found
# by the ASCII start of its title, and its whole title read back.
title_menu() {
    local title=$1 shot=$2 menu start name
    start=$(printf '%s' "$title" | LC_ALL=C sed 's/[^ -~].*//')
    menu=$(LC_ALL=C.UTF-8 find_window_matching "^$start" 30)
    [ -n "$menu" ] || { show_game_output; fail "$shot: no window titled $title"; }
    name=$(LC_ALL=C.UTF-8 xdotool getwindowname "$menu")
    [ "$name" = "$title" ] || { show_game_output; fail "$shot: the window is titled '$name', not '$title'"; }
    sleep 1
    screenshot "$menu" "$shots/$shot.png"
    "$close_window" "$menu"
    wait_exit "$game_pid" 20
    game_pid=""
    [ "$status" = 0 ] || { show_game_output; fail "$shot: exit status $status"; }
}

expect_no_catalogue_line() {
    ! grep -q "tłumaczenia" "$work/game.err" || { show_game_output; fail "$1 said a catalogue is missing"; }
}

echo "== 1: LANGUAGE=de"
start_as_play_command LANGUAGE=de --
title_menu "$german_menu_title" 1_german
expect_no_catalogue_line "LANGUAGE=de"

echo "== 2: --lang en"
start_as_play_command -- --lang en
title_menu "$english_menu_title" 2_english
expect_no_catalogue_line "--lang en"

echo "== 3: the catalogues out of reach"
start_as_play_command LANGUAGE=de BUBLARIUM_LOCALEDIR="$work/none" --
title_menu "$polish_menu_title" 3_catalogue_missing
[ "$(grep -c "tłumaczenia" "$work/game.err")" = 1 ] || { show_game_output; fail "expected one line naming the catalogue"; }
grep -qxF "$missing_line" "$work/game.err" || { show_game_output; fail "the line is not '$missing_line'"; }
start_as_play_command --
title_menu "$polish_menu_title" 4_polish
expect_no_catalogue_line "a Polish start"
changed=$(pixels_differing "$shots/3_catalogue_missing.png" "$shots/4_polish.png")
[ "$changed" != 0 ] || fail "the window did not show the missing catalogue"
# The line shows over the top of the menu; the entries below stay as they are.
changed=$(pixels_differing "$shots/3_catalogue_missing.png[350x290+0+60]" "$shots/4_polish.png[350x290+0+60]")
[ "$changed" = 0 ] || fail "the missing catalogue changed more than its line ($changed pixels below it)"

echo "PASS: screenshots in $shots"
