#!/usr/bin/env bash
# board_pictures_test.sh BOARD_PICTURES PLIKI OUTPUT ROUNDS_TOOL PACK
# Draws the first frame of every round under a virtual X display into OUTPUT/runda_NN.png, and round 1
# paused into OUTPUT/pauza.png, whose pause text must stand out over the board with its dark outline.
# The round tool's picture of round 1, drawn without a display, writes the HUD texts as the window does.
set -euo pipefail

board_pictures=$1
pliki=$2
output=$3
rounds_tool=$4
pack=$5
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb convert compare
[ -d "$pliki" ] || fail "no picture folder $pliki (the build makes it)"
mkdir -p "$output"
rm -f "$output"/*.png

make_work_folder
cp -r "$pliki" "$work/pliki"
start_xvfb "$work"

(cd "$work" && "$board_pictures" "$output") >"$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "the board pictures were not drawn"; }
cat "$work/out.txt"
pictures=("$output"/runda_*.png)
[ "${#pictures[@]}" = 24 ] || fail "expected 24 pictures in $output"
grep -q "runda_01.png  Bublarium 2020      Runda: 1               ->138" "$work/out.txt" ||
    fail "round 1 does not have 138 balls"

# The box the pause text covers, over the lower part of the field, centred on its middle.
pause_text_box=100x30+125+230
# Prints how many pixels of the pause text's box in FILE are outline-dark and how many text-yellow.
count_text_colours() {
    convert "$1" -crop "$pause_text_box" +repage txt:- | awk -F'[(),]' '
        NR > 1 {
            r = $3; g = $4; b = $5
            if (r < 40 && g < 40 && b < 50) dark++
            if (r > 200 && g > 200 && b < 90) yellow++
        }
        END { print dark + 0, yellow + 0 }'
}
read -r board_dark board_yellow < <(count_text_colours "$output/runda_01.png")
read -r paused_dark paused_yellow < <(count_text_colours "$output/pauza.png")
echo "pause text box: dark $board_dark -> $paused_dark, yellow $board_yellow -> $paused_yellow pixels"
[ $((paused_dark - board_dark)) -ge 150 ] || fail "the pause text has no dark outline over the board"
[ $((paused_yellow - board_yellow)) -ge 150 ] || fail "the pause text is not drawn over the board"

(cd "$work" && env -u DISPLAY "$rounds_tool" render "$pack" --round 1 --seed 1 -o "$output/runda_01_bez_okna.png") ||
    fail "the round tool did not draw round 1"
# The boxes of "Bonus: 0" (below the field's bar), the score and "Boom: 6", clear of the cannon, which
# the window aims at the mouse.
for box in 90x20+36+285 80x45+36+304 105x24+214+288; do
    differing=$(compare -metric AE -fuzz 3% -extract "$box" "$output/runda_01_bez_okna.png" "$output/runda_01.png" \
        null: 2>&1 || true)
    echo "HUD box $box: $differing pixels differ between the round tool and the window"
    [ "$differing" -le 10 ] || fail "the round tool writes the HUD texts in $box unlike the window"
done
echo "PASS: pictures in $output"
