#!/usr/bin/env bash
# catalogues_check.sh SOURCE_FOLDER XGETTEXT MSGFMT
# The translations as translators meet them: po/bublarium.pot holds every text marked in the code and
# the menu entry's and metadata's (what po/make_pot.sh extracts now), every language of po/LINGUAS has
# its catalogue and every catalogue its line, and each passes msgfmt --check.
set -euo pipefail

source=$1
xgettext=$2
msgfmt=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$source/po/make_pot.sh" "$xgettext" "$source" "$work/bublarium.pot"
diff -u "$source/po/bublarium.pot" "$work/bublarium.pot" ||
    fail "po/bublarium.pot is out of date: cmake --build build --target bublarium-pot writes it anew"

languages=$(grep -v '^#' "$source/po/LINGUAS")
for po in "$source"/po/*.po; do
    code=$(basename "$po" .po)
    grep -qxF "$code" <<<"$languages" || fail "po/$code.po is not listed in po/LINGUAS"
done
for code in $languages; do
    [ -f "$source/po/$code.po" ] || fail "po/LINGUAS lists $code, but there is no po/$code.po"
    "$msgfmt" --check --statistics -o /dev/null "$source/po/$code.po" 2>"$work/$code.out" ||
        fail "po/$code.po: $(cat "$work/$code.out")"
    echo "$code: $(cat "$work/$code.out")"
done
echo "PASS: $(wc -w <<<"$languages") catalogues"
