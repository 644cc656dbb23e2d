#!/bin/sh
# make_pot.sh XGETTEXT SOURCE_FOLDER POT_FILE
# Extracts every text marked in the code (N_ and plural_text), the built-in rounds' names, the menu entry's
# and the metadata's into the template POT_FILE, without its creation date, so that an unchanged tree
# gives the same bytes.
set -eu
xgettext=$1
source=$2
pot=$3
cd "$source"
names=$(mktemp --suffix=.po)
trap 'rm -f "$names"' EXIT
# The round wheel shows the built-in rounds' names in the shown language; a pack's own stay as written.
sed -n 's/^round: *\(.*[^ ]\) *$/#. TRANSLATORS: a built-in round'"'"'s name, under its number on the round wheel.\n#: rounds\/bublarium.txt\nmsgid "\1"\nmsgstr ""\n/p' \
    rounds/bublarium.txt >"$names"
"$xgettext" --from-code=UTF-8 --keyword=N_ --keyword=plural_text:1,2 --add-comments=TRANSLATORS: \
    --package-name=bublarium --msgid-bugs-address=zentrovik@example.org --sort-by-file --no-wrap --add-location=file \
    -o - ground/texts.hpp history/records.cpp "$names" dist/bublarium.desktop dist/org.bublarium.bublarium.metainfo.xml |
    sed '/^"POT-Creation-Date: /d' >"$pot"
