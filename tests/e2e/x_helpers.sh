# shellcheck shell=bash
# Sourced by the window tests: a virtual X display on a free number, and small steps to drive windows.

# Also used inside command substitutions, so the message goes to the error output.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY; sets xvfb_pid. Without a reset
# when the last client leaves, a program that opens the display again right away still finds it.
# The screen is SIZE (800x800 when not given), on which the game's windows take their smallest scale.
start_xvfb() {
    local log_folder=$1 size=${2:-800x800} number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" 2>"$log_folder/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb stopped: $(tail -3 "$log_folder/xvfb.log")"
        sleep 0.1
    done
    [ -s "$number_file" ] || fail "Xvfb gave no display number"
    DISPLAY=":$(tr -d '\n' <"$number_file")"
    export DISPLAY
    rm -f "$number_file"
}

# Prints the id of the window whose title is exactly TITLE, waiting up to SECONDS; empty when none.
find_window() {
    local title=$1 seconds=$2
    find_window_matching "^$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$" "$seconds"
}

# Prints the id of the first window whose title matches the regular expression PATTERN, waiting up to
# SECONDS; empty when none. xdotool matches titles byte by byte in the C locale: keep PATTERN ASCII.
find_window_matching() {
    local pattern=$1 seconds=$2 id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --name "$pattern" 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
}

# Gives WINDOW the keyboard and presses KEY (an X key name such as Return or p).
press() {
    local window=$1 key=$2
    xdotool windowfocus --sync "$window"
    xdotool key "$key"
}

# Prints WINDOW's size as WIDTHxHEIGHT.
window_size() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'
}

screenshot() {
    local window=$1 file=$2
    import -window "$window" "$file" || fail "cannot take the screenshot $file"
}

# Number of pixels that differ between two pictures of the same size.
pixels_differing() {
    local count
    count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ "$count" =~ ^[0-9]+$ ]] || fail "cannot compare $1 with $2: $count"
    echo "$count"
}

# The number of pixels of screenshot SHOT (an area may be given as FILE[WxH+X+Y]) that differ from
# picture PICTURE of pliki/ as a window of scale 1 shows it: the picture holds three pixels for each
# of the field's, which the window averages. Averaging may round a channel the other way, so a
# difference within 1 % does not count.
pixels_differing_from_picture() {
    local shot=$1 picture=$2 count reduced
    reduced=$(mktemp --suffix=.png)
    convert "$picture" -filter box -resize 33.3333333% "$reduced"
    count=$(compare -metric AE -fuzz 1% "$shot" "$reduced" null: 2>&1 || true)
    rm -f "$reduced"
    [[ "$count" =~ ^[0-9]+$ ]] || fail "cannot compare $shot with $picture: $count"
    echo "$count"
}

# Waits up to SECONDS for process PID, a child of this shell, to end; sets status to its exit status,
# or to "running" when it has not ended.
# shellcheck disable=SC2034  # status is read by the scripts that source this file
wait_exit() {
    local pid=$1 seconds=$2
    status=running
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            return 0
        fi
        sleep 0.1
    done
}

# A fresh temporary folder in `work`, removed with the game and the X server when the test ends.
make_work_folder() {
    work=$(mktemp -d)
    game_pid=""
    xvfb_pid=""
    trap cleanup_run_folder EXIT
}

# A fresh folder to run the game in, holding the pictures, with an empty SHOTS folder beside;
# the game, Xvfb and the folder are cleaned up on exit. Sets work, game_pid and xvfb_pid and
# leaves the shell in $work/run.
prepare_run_folder() {
    local pliki=$1 shots=$2
    [ -d "$pliki" ] || fail "no picture folder $pliki (the build makes it)"
    mkdir -p "$shots"
    rm -f "$shots"/*.png
    make_work_folder
    mkdir "$work/run"
    cp -r "$pliki" "$work/run/pliki"
    # The build's catalogues lie beside its pliki/, where the game run there finds them.
    if [ -d "$pliki/../locale" ]; then cp -r "$pliki/../locale" "$work/run/locale"; fi
    cd "$work/run"
}

cleanup_run_folder() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}

# To the error output, like fail(), so that it shows from inside command substitutions too.
show_game_output() {
    {
        echo "--- game output:"
        cat "$work/game.out" "$work/game.err" 2>/dev/null || true
    } >&2
}

main_menu_title="Menu Glowne           Autor: Zentrovik"
round_menu_title="Menu                         Autor: Zentrovik"
round1_title="Bublarium 2020      Runda: 1               ->138"

# Waits for the main menu of a freshly started game and prints its window; a game in another language
# titles it TITLE.
open_main_menu() {
    local title=${1:-$main_menu_title} id
    id=$(find_window "$title" 30)
    [ -n "$id" ] || { show_game_output; fail "the main menu did not appear"; }
    # The first frame must be drawn before a key press can show anything.
    sleep 0.5
    echo "$id"
}

# Presses KEY (Return or f) in the main menu MENU and prints the id of the round wheel it opens, once
# the wheel has marked the round at its top in its first frame (a key before that does nothing); a game
# in another language titles the wheel TITLE.
open_round_wheel() {
    local menu=$1 key=$2 title=${3:-$round_menu_title} wheel
    press "$menu" "$key"
    wheel=$(find_window "$title" 15)
    [ -n "$wheel" ] || { show_game_output; fail "$key in the main menu did not open the round wheel"; }
    sleep 1
    echo "$wheel"
}

# From the main menu of a freshly started game through the round wheel into round 1, with a
# screenshot of both menus in SHOTS; sets `window` to the game window.
menus_into_round_1() {
    local shots=$1 menu wheel
    menu=$(open_main_menu)
    screenshot "$menu" "$shots/1_main_menu.png"
    wheel=$(open_round_wheel "$menu" Return)
    screenshot "$wheel" "$shots/2_round_wheel.png"
    press "$wheel" Return
    window=$(find_window "$round1_title" 15)
    [ -n "$window" ] || { show_game_output; fail "Enter in the round wheel gave no window titled '$round1_title'"; }
}

# From the main menu of a freshly started game whose liczby.txt opens round 2, through the round wheel
# (which marks the newest round open) into round 2; sets `window` to the game window.
menus_into_round_2() {
    local menu wheel
    menu=$(open_main_menu)
    wheel=$(open_round_wheel "$menu" Return)
    press "$wheel" Return
    window=$(find_window_matching "^Bublarium 2020      Runda: 2 " 15)
    [ -n "$window" ] || { show_game_output; fail "Enter in the round wheel did not start round 2"; }
}
