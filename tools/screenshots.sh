#!/usr/bin/env bash
# tools/screenshots.sh [BUILD_FOLDER]
# Copies the screenshots that the window tests took of the real game at scale 2 (the main menu, the
# round wheel, round 1 in play) into docs/screenshots/, where the README and the software centres'
# metadata show them. Run the tests first (tools/test.sh, or ctest -R e2e_scale in the build folder).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
from=$build/tests/e2e/screenshots/scale
to=docs/screenshots
for shot in main_menu wheel round; do
    [ -f "$from/$shot.png" ] || { echo "tools/screenshots.sh: no $from/$shot.png: run the window tests first" >&2; exit 1; }
done
mkdir -p "$to"
for shot in main_menu wheel round; do
    cp "$from/$shot.png" "$to/$shot.png"
done
echo "copied main_menu.png, wheel.png and round.png from $from into $to"
