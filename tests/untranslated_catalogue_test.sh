#!/usr/bin/env bash
# untranslated_catalogue_test.sh PICTURES_TOOL FONT SOURCE_FOLDER
# A translator's first step: a catalogue made from po/bublarium.pot with every text still untranslated
# compiles, and the game shows Polish through it: its lettered pictures come out the same as the Polish ones.
set -euo pipefail

pictures=$1
font=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A new language "xx": the template with its header filled in, as msginit would, and nothing translated.
sed -e '/^#, fuzzy$/d' -e 's/^"Language: \\n"$/"Language: xx\\n"/' \
    -e 's/^"Plural-Forms: .*$/"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/' \
    "$source/po/bublarium.pot" >"$work/xx.po"
mkdir -p "$work/locale/xx/LC_MESSAGES"
msgfmt --check -o "$work/locale/xx/LC_MESSAGES/bublarium.mo" "$work/xx.po" || fail "the untranslated catalogue does not compile"
printf 'pl\nxx\n' >"$work/LINGUAS"
"$pictures" "$work/pliki" "$font" "$work/LINGUAS" "$work/locale" || fail "no pictures drawn with the untranslated catalogue"
for picture in info.bmp tlomenu1.bmp tlomenu2.bmp tlomenu3.bmp tlomenu4.bmp tlomenu5.bmp jak_grac1.bmp jak_grac2.bmp \
    jak_grac3.bmp jak_grac4.bmp jak_grac5.bmp jak_grac6.bmp; do
    [ -f "$work/pliki/xx/$picture" ] || fail "no xx/$picture"
    cmp -s "$work/pliki/xx/$picture" "$work/pliki/$picture" || fail "xx/$picture differs from the Polish one"
done
echo "PASS: the untranslated catalogue falls back to Polish"
