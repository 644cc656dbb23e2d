#!/usr/bin/env bash
# Installs the Debian packages the game needs; with --tests also those of its tests, benchmarks and
# packaging checks. A ready machine installs nothing.
set -euo pipefail

packages=(
  build-essential cmake
  libsfml-dev libfreetype-dev fonts-dejavu-core libopenal-dev
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    xvfb xdotool x11-apps x11-utils imagemagick libx11-dev python3
  )
fi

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
