#!/usr/bin/env bash
# tools/package.sh [BUILD_FOLDER]
# Installs what is missing and builds the Debian package bublarium_VERSION_ARCH.deb in BUILD_FOLDER
# (build-package by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

tools/install-deps.sh --package
# Built with the hardening flags of Debian's own packages; Debian keeps the commands of games in /usr/games.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake --preset package -B "$build" \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/bublarium_*.deb
(cd "$build" && cpack -G DEB)
