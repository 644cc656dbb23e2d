#!/usr/bin/env bash
# under_xvfb.sh COMMAND [ARGUMENT...]
# Runs COMMAND under a virtual X display of its own, for tests that need an OpenGL context but no window.
set -euo pipefail
# shellcheck source=tests/e2e/x_helpers.sh
source "$(dirname "$0")/x_helpers.sh"

need_tools Xvfb
make_work_folder
start_xvfb "$work"
"$@"
