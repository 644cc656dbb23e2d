#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from its run folder, where the progress
# file liczby.txt stays from one build to the next.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
    echo "bublarium needs a graphical desktop, but no X display is set (DISPLAY is empty)." >&2
    exit 1
fi

"$repo/tools/install-deps.sh"
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=Release -DBUBLARIUM_WINDOW=ON -DBUBLARIUM_SANITIZE=OFF -DBUBLARIUM_TESTS=OFF -DBUBLARIUM_BENCHMARKS=OFF
# Only the game, its pictures and its sounds: the tests and benchmarks are built by the test command.
cmake --build "$repo/build" -j "$(nproc)" --target bublarium bublarium-pliki bublarium-dzwieki

run="${XDG_DATA_HOME:-$HOME/.local/share}/bublarium"
mkdir -p "$run"
rm -rf "$run/pliki"
cp -r "$repo/build/pliki" "$run/pliki"
# The game refuses to start without the progress file; an empty one means only round 1 is open.
[ -e "$run/liczby.txt" ] || : >"$run/liczby.txt"
cd "$run"
exec "$repo/build/bublarium" "$@"
