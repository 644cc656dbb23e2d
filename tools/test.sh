#!/usr/bin/env bash
# Installs what is missing, builds the game, the simulator and the tests, and runs every test:
# once in an optimised build (with the window tests under a virtual display) and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; builds the Debian package and checks it; then a short
# soak run under the sanitizers and half a minute of every fuzz target, so that a crash they can find shows here.
# Last the page: the simulator built for node traces as the native one does, and the page plays in
# Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --tests
jobs=$(nproc)

cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

tools/package.sh build-package
tests/package/check_package.sh build-package/bublarium_*.deb build-package

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

tools/soak.sh 300000
tools/fuzz.sh 30

tools/web.sh --tests
tests/web/sim_traces_test.sh build/bublarium-sim build-web/bublarium-sim.js
node tests/web/browser_test.js build-web/site build/bublarium-sim build-web/screenshots
