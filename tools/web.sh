#!/usr/bin/env bash
# tools/web.sh [--tests] [--serve [PORT]]
# Installs what is missing (Debian's emscripten; with --tests also Chromium and the browser tests' node
# packages), builds the game for the browser and the simulator for node into build-web/, and writes
# the static site into build-web/site/: the page, the game, and the pictures (as PNG), sounds and font
# that the project's own generators make. --serve then serves the site on 127.0.0.1.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

tests=false
serve=false
port=8350
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=true ;;
    --serve)
      serve=true
      if [[ "${2:-}" =~ ^[0-9]+$ ]]; then port=$2; shift; fi ;;
    *) echo "web.sh: unknown option '$1'; usage: tools/web.sh [--tests] [--serve [PORT]]" >&2; exit 2 ;;
  esac
  shift
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
install() {
  local missing=()
  for package in "$@"; do dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package"); done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The generators of the pictures and sounds are native programs of the desktop build.
tools/install-deps.sh
install emscripten imagemagick python3
command -v node >/dev/null || install nodejs
if $tests; then
  install chromium
  command -v npm >/dev/null || install npm
  (cd tests/web && npm ci --no-audit --no-fund)
fi
jobs=$(nproc)

cmake -S . -B build-web/native -DCMAKE_BUILD_TYPE=Release -DBUBLARIUM_WINDOW=ON -DBUBLARIUM_TESTS=OFF \
  -DBUBLARIUM_BENCHMARKS=OFF
cmake --build build-web/native -j "$jobs" --target bublarium-pliki bublarium-dzwieki

# Debian's emcc runs its tools under node and finds their modules where Debian keeps them, whichever
# node is on the path.
export NODE_PATH=/usr/share/nodejs
# emcc builds its system libraries once into its cache; one that is not ours to write goes to our own.
[ -w /usr/share/emscripten/cache ] || export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/bublarium-emscripten"
cmake --preset web
cmake --build --preset web -j "$jobs"

# The site's files from the generators: BMP pictures as PNG, which every browser shows.
site=build-web/site
rm -rf "$site/pliki"
cp -r build-web/native/pliki "$site/pliki"
cp build-web/native/icons/64x64/apps/bublarium.png "$site/ikona.png"
find "$site/pliki" -name '*.bmp' | while read -r bmp; do
  convert "$bmp" "${bmp%.bmp}.png"
  rm "$bmp"
done
echo "The site is in $repo/$site"

if $serve; then
  echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
fi
