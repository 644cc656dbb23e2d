#!/usr/bin/env bash
# settled_background_test.sh CHECK PLIKI
# Under a virtual 1920x1080 display: the background layer gives the same pixels as the shaded
# background picture at scales 1 to 3 and full screen.
set -euo pipefail

check=$1
pliki=$2
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb
[ -d "$pliki" ] || fail "no picture folder $pliki (the build makes it)"
make_work_folder
cp -r "$pliki" "$work/pliki"
start_xvfb "$work" 1920x1080
(cd "$work" && "$check") || fail "the background layer does not give the background picture's pixels"
echo "PASS: the background layer"
