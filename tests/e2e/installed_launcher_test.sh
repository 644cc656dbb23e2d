#!/usr/bin/env bash
# installed_launcher_test.sh CMAKE BUILD_FOLDER CLOSE_WINDOW SCREENSHOTS
# Installs the build into a scratch folder (DESTDIR) and starts the installed game through the
# menu entry's command, with a fresh HOME and from an unrelated working folder, in three runs:
#   1. the data folder is made: an empty liczby.txt and a link for every installed file; quit.
#   2. F unlocks every round, which the round wheel saves; round 24 is started and the window closed.
#   3. the progress is kept by the launcher and read by the game; stale files in pliki/ are renewed.
#   4. the data folder is the installed one, as after an install under ~/.local: nothing is linked.
#   5. the round that run 2 opened is kept as a replay, which --replay shows, named from elsewhere.
#   6. a pack named from elsewhere keeps its word in the data folder's paczki.txt, not where it started.
#   7. a lock file planted as a link is not followed: the game says it cannot lock and saves nothing.
# The screenshots stay in SCREENSHOTS for a person to look at.
set -euo pipefail

cmake=$1
build=$2
close_window=$3
shots=$4
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb xdotool import
mkdir -p "$shots"
rm -f "$shots"/*.png
work=$(mktemp -d)
game_pid=""
xvfb_pid=""
trap cleanup_run_folder EXIT

# A prefix outside /usr: the font link is then absolute and works inside the scratch folder too.
prefix=/opt/bublarium
root="$work/root"
DESTDIR="$root" "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
installed="$root$prefix"
installed_pliki="$installed/share/bublarium/pliki"
desktop_file="$installed/share/applications/bublarium.desktop"
[ -f "$desktop_file" ] || fail "no $desktop_file"
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
[ -n "$exec_line" ] || fail "the menu entry has no Exec line"

home="$work/home"
data="$home/.local/share/bublarium"
mkdir -p "$home" "$work/elsewhere"
cd "$work/elsewhere"
start_xvfb "$work"

# The menu entry's command as a desktop starts it: found on the PATH, by default without XDG_DATA_HOME.
# Words after the data home are passed on to the game, as the menu entry's %F would.
start_game() {
    local data_home=${1-}
    [ $# -eq 0 ] || shift
    # shellcheck disable=SC2086  # the Exec line is split into words, as a desktop does
    env -u XDG_DATA_HOME ${data_home:+XDG_DATA_HOME="$data_home"} HOME="$home" PATH="$installed/bin:$PATH" \
        $exec_line "$@" </dev/null >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

expect_exit() {
    local expected=$1 what=$2
    wait_exit "$game_pid" 20
    [ "$status" != running ] || { show_game_output; fail "$what: the game is still running"; }
    game_pid=""
    [ "$status" = "$expected" ] || { show_game_output; fail "$what: exit status $status, expected $expected"; }
}

# Every installed file, in sub-folders too, has its link in the data folder's pliki/, and every link
# leads to a file.
expect_links() {
    local file name
    while IFS= read -r file; do
        name=${file#"$installed_pliki"/}
        [ -L "$data/pliki/$name" ] || fail "pliki/$name is not a link"
        [ "$(readlink -e "$data/pliki/$name")" = "$(readlink -e "$file")" ] ||
            fail "pliki/$name does not lead to the installed $name"
    done < <(find "$installed_pliki" \( -type f -o -type l \))
    [ -n "$(readlink -e "$data/pliki/czcionka.ttf")" ] || fail "the font link leads nowhere"
}

ones_24=$(printf '1 %.0s' $(seq 24))

echo "== the game's own answers through the launcher"
version=$(env HOME="$home" "$installed/bin/bublarium" --version)
[[ "$version" =~ ^bublarium\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
# Behind other options too.
help=$(env HOME="$home" "$installed/bin/bublarium" --mute --help) || fail "--mute --help failed"
[[ "$help" == usage:* ]] || fail "--mute --help printed '$help'"
if env -u DISPLAY HOME="$home" "$installed/bin/bublarium" 2>"$work/no_display.err"; then
    fail "started without a display"
fi
grep -q "no X display" "$work/no_display.err" || fail "no message without a display: $(cat "$work/no_display.err")"
[ ! -e "$data" ] || fail "the data folder was made without a display"

echo "== run 1: a fresh HOME: the data folder is made; Escape twice quits without saving"
start_game
menu=$(open_main_menu)
screenshot "$menu" "$shots/1_main_menu.png"
[ -f "$data/liczby.txt" ] || fail "no liczby.txt in $data"
[ ! -s "$data/liczby.txt" ] || fail "the new liczby.txt holds '$(cat "$data/liczby.txt")'"
expect_links
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"
press "$menu" Escape
press "$menu" Escape
expect_exit 1 "the second Escape"
[ ! -s "$data/liczby.txt" ] || fail "liczby.txt holds '$(cat "$data/liczby.txt")' after quitting without saving"

echo "== run 2: F unlocks every round; the wheel saves them; round 24 is started and its window closed"
start_game
menu=$(open_main_menu)
wheel=$(open_round_wheel "$menu" f)
screenshot "$wheel" "$shots/2_round_wheel_all_unlocked.png"
press "$wheel" Return
window=$(find_window_matching "Runda: 24 " 15)
[ -n "$window" ] || { show_game_output; fail "Enter in the round wheel did not start round 24"; }
sleep 0.5
"$close_window" "$window"
expect_exit 0 "closing the window in round 24"
[ "$(cat "$data/liczby.txt")" = "$ones_24" ] || fail "liczby.txt holds '$(cat "$data/liczby.txt")' after F"

echo "== run 3: the progress is kept and read; stale files in pliki/ are renewed"
# The same 24 flags one a line: the game reads them as before but saves them one a space.
printf '1\n%.0s' $(seq 24) >"$data/liczby.txt"
echo "old picture" >"$data/pliki/kula1.bmp"
ln -s "$work/gone.bmp" "$data/pliki/gone.bmp"
# A link planted where a folder of pictures belongs: the links are made in a folder of the game's own,
# never in the folder it points to.
mkdir -p "$work/planted"
rm -rf "$data/pliki/dzwieki"
ln -s "$work/planted" "$data/pliki/dzwieki"
start_game
menu=$(open_main_menu)
expect_links
[ ! -L "$data/pliki/gone.bmp" ] || fail "a link to a file that is gone was kept"
[ ! -L "$data/pliki/dzwieki" ] || fail "the planted link to a folder was kept"
[ -z "$(ls -A "$work/planted")" ] || fail "links were made in the folder a planted link points to"
[ "$(tr '\n' ' ' <"$data/liczby.txt")" = "$ones_24" ] ||
    fail "the launcher changed liczby.txt: '$(cat "$data/liczby.txt")'"
# The wheel saves what the game read at start-up as it opens.
wheel=$(open_round_wheel "$menu" Return)
screenshot "$wheel" "$shots/3_round_wheel_after_restart.png"
[ "$(cat "$data/liczby.txt")" = "$ones_24" ] ||
    fail "the game did not read and save the kept progress: liczby.txt holds '$(cat "$data/liczby.txt")'"
press "$wheel" Escape
menu=$(find_window "$main_menu_title" 15)
[ -n "$menu" ] || { show_game_output; fail "Escape in the round wheel did not open the main menu"; }
sleep 0.5
press "$menu" Escape
press "$menu" Escape
expect_exit 1 "the second Escape after the restart"

echo "== run 4: the data folder is the installed one"
find "$installed_pliki" -printf '%p %y %l\n' | sort >"$work/installed_before"
start_game "$installed/share"
menu=$(open_main_menu)
find "$installed_pliki" -printf '%p %y %l\n' | sort >"$work/installed_after"
cmp -s "$work/installed_before" "$work/installed_after" || fail "the launcher changed the installed pliki/"
[ -f "$installed/share/bublarium/liczby.txt" ] || fail "no liczby.txt beside the installed pliki/"
press "$menu" Escape
press "$menu" Escape
expect_exit 1 "the second Escape in the installed folder"

echo "== run 5: a kept round shown with --replay, named relative to where the launcher is started"
replays=("$data"/replays/*_runda24_przerwana.txt)
[ -e "${replays[0]}" ] || fail "the round of run 2 was not kept: $(ls "$data/replays" 2>&1)"
cp "${replays[0]}" kept.txt
env HOME="$home" PATH="$installed/bin:$PATH" bublarium --replay kept.txt </dev/null >"$work/game.out" \
    2>"$work/game.err" &
game_pid=$!
shown=$(find_window_matching "^Powt" 15)
[ -n "$shown" ] || { show_game_output; fail "--replay opened no window titled 'Powtórka — ...'"; }
sleep 0.5
screenshot "$shown" "$shots/5_replay.png"
press "$shown" Escape
expect_exit 0 "Escape in the replay"
if env HOME="$home" "$installed/bin/bublarium" --replay 2>"$work/replay_usage.err"; then
    fail "--replay without a file started"
fi
grep -q -- "--replay needs a value" "$work/replay_usage.err" || fail "--replay without a file said: $(cat "$work/replay_usage.err")"
if env HOME="$home" "$installed/bin/bublarium" --mute --scale 2>"$work/scale_usage.err"; then
    fail "--scale without a number started"
fi
grep -q -- "--scale needs a value" "$work/scale_usage.err" || fail "--scale without a number said: $(cat "$work/scale_usage.err")"
# The launcher passes the options on as given; the game itself checks them.
if env HOME="$home" "$installed/bin/bublarium" --mute --scale 0 2>"$work/scale_zero.err"; then
    fail "--scale 0 started"
fi
grep -q "^bublarium: --scale needs a whole number from 1 to" "$work/scale_zero.err" ||
    fail "--scale 0 said: $(cat "$work/scale_zero.err")"

echo "== run 6: a pack named from elsewhere keeps its word in the data folder's paczki.txt"
printf 'pack: Moje\nround: Pierwsza\ncolours: 2\n0: 11×1\n' >moje.txt
echo "mine" >paczki.txt
start_game "" --rounds moje.txt
menu=$(find_window_matching "^$main_menu_title      \\[Moje\\]" 30)
[ -n "$menu" ] || { show_game_output; fail "the pack's main menu did not appear"; }
sleep 0.5
[ "$(cat paczki.txt)" = "mine" ] || fail "the paczki.txt of the folder the game was started from was written"
grep -q "^moje	$work/elsewhere/moje.txt\$" "$data/paczki.txt" ||
    fail "the pack's word is not kept in the data folder: $(cat "$data/paczki.txt" 2>&1)"
press "$menu" Escape
press "$menu" Escape
expect_exit 1 "the second Escape in the pack"
rm moje.txt paczki.txt

echo "== run 7: a lock file that is a link: said in the window's report, and nothing is saved"
rm -f "$data/bublarium.lock"
ln -s "$work/victim" "$data/bublarium.lock"
printf '1 %.0s' $(seq 3) >"$data/liczby.txt"
start_game
menu=$(open_main_menu)
grep -q "bublarium.lock: it is a link" "$work/game.err" || { show_game_output; fail "the lock that failed was not said"; }
wheel=$(open_round_wheel "$menu" f)
sleep 0.5
"$close_window" "$wheel"
expect_exit 0 "closing the wheel"
[ "$(cat "$data/liczby.txt")" = "1 1 1 " ] || fail "a game without its lock saved: liczby.txt holds '$(cat "$data/liczby.txt")'"
[ ! -e "$work/victim" ] || fail "the lock's link was followed"

echo "PASS: screenshots in $shots"
