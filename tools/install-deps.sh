#!/usr/bin/env bash
# tools/install-deps.sh [--package] [--tests]
# Installs the Debian packages the game needs; with --package also those that build its Debian package,
# with --tests also those of its tests, benchmarks, packaging checks and fuzz targets (clang with libFuzzer,
# and llvm-symbolizer for readable sanitizer reports). A ready machine installs nothing.
set -euo pipefail

packages=(
  build-essential cmake libcli11-dev
  libsfml-dev libfreetype-dev fonts-liberation2 libx11-dev libopenal-dev gettext
)
for group in "$@"; do
  case "$group" in
    --package) packages+=(dpkg-dev file) ;;
    --tests)
      packages+=(
        libgtest-dev libbenchmark-dev
        xvfb xdotool x11-apps x11-utils imagemagick python3
        clang libclang-rt-14-dev llvm
        dpkg-dev file desktop-file-utils appstream lintian
      ) ;;
    *) echo "install-deps.sh: unknown option '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
