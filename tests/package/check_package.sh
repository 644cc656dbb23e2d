#!/usr/bin/env bash
# check_package.sh DEB BUILD_FOLDER
# Checks the Debian package built in BUILD_FOLDER: every file in its place, the font's package among
# the dependencies, a valid menu entry and metadata, icons of the sizes their folders name, man pages
# without warnings, and no error from lintian.
set -euo pipefail

deb=$1
build=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in dpkg-deb dpkg-query desktop-file-validate appstreamcli lintian identify man; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (tools/install-deps.sh installs it)"
done
[ -f "$deb" ] || fail "no package $deb"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== file list"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' >"$work/files"
expect_file() {
    grep -qxF "$1" "$work/files" || fail "the package has no $1"
}
for file in /usr/games/bublarium /usr/games/bublarium-sim /usr/games/bublarium-rounds /usr/games/bublarium-lab \
    /usr/libexec/bublarium/bublarium \
    /usr/share/applications/bublarium.desktop /usr/share/metainfo/org.bublarium.bublarium.metainfo.xml \
    /usr/share/man/man6/bublarium.6.gz /usr/share/man/man6/bublarium-sim.6.gz \
    /usr/share/man/man6/bublarium-rounds.6.gz /usr/share/man/man6/bublarium-lab.6.gz \
    /usr/share/doc/bublarium/copyright /usr/share/doc/bublarium/changelog.gz; do
    expect_file "$file"
done
for size in 16 32 48 64 128 256; do
    expect_file "/usr/share/icons/hicolor/${size}x${size}/apps/bublarium.png"
done
for file in "$build"/pliki/*; do
    expect_file "/usr/share/bublarium/pliki/$(basename "$file")"
done
outside=$(grep -v '^/usr\(/\|$\)' "$work/files" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb -x "$deb" "$work/root"
root="$work/root"

echo "== dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
[[ "$depends" == *libsfml-graphics* ]] || fail "no dependency on SFML's graphics library"
font_link="$root/usr/share/bublarium/pliki/czcionka.ttf"
[ -L "$font_link" ] || fail "czcionka.ttf is not a link to the system's font"
font=$(realpath -m "/usr/share/bublarium/pliki/$(readlink "$font_link")")
font_package=$(dpkg-query --search "$font" | sed 's/:.*//') || fail "no package holds the font $font"
[[ ", $depends," == *", $font_package,"* || ", $depends," == *", $font_package ("* ]] ||
    fail "the font's package $font_package is not a dependency"

echo "== menu entry, metadata, icons, man pages, launcher"
desktop-file-validate "$root/usr/share/applications/bublarium.desktop" || fail "the menu entry is not valid"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/bublarium.desktop")
expect_file "/usr/games/$command"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.bublarium.bublarium.metainfo.xml" ||
    fail "the metadata is not valid"
for size in 16 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/bublarium.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has another size"
done
for page in "$root"/usr/share/man/man6/*.6.gz; do
    MANWIDTH=80 man --warnings -l "$page" >/dev/null 2>"$work/man.err"
    [ ! -s "$work/man.err" ] || fail "$(basename "$page"): $(cat "$work/man.err")"
done
sh -n "$root/usr/games/bublarium" || fail "the launcher is not a valid shell script"

echo "== lintian"
lintian --fail-on error --info "$deb" || fail "lintian reports errors"

echo "PASS: $deb"
