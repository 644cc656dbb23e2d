#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its data folder, where the progress file
# liczby.txt stays from one build to the next; the folder's pliki/ links to the build's pictures and sounds.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

"$repo/tools/install-deps.sh"
# Only the game, its pictures and its sounds: the tests and benchmarks are built by the test command.
(cd "$repo" && cmake --preset play && cmake --build --preset play -j "$(nproc)")

exec "$repo/build/bublarium" --folder "${XDG_DATA_HOME:-$HOME/.local/share}/bublarium" \
    --installed-pliki "$repo/build/pliki" "$@"
