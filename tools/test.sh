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

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUBLARIUM_WINDOW=ON -DBUBLARIUM_SANITIZE=OFF -DBUBLARIUM_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

tools/package.sh build-package
tests/package/check_package.sh build-package/bublarium_*.deb build-package

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUBLARIUM_SANITIZE=ON -DBUBLARIUM_WINDOW=OFF -DBUBLARIUM_WERROR=ON
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

tools/soak.sh 300000
tools/fuzz.sh 30

tools/web.sh --tests
tests/web/sim_traces_test.sh build/bublarium-sim build-web/bublarium-sim.js
node tests/web/browser_test.js build-web/site build/bublarium-sim build-web/screenshots
