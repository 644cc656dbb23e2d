#!/usr/bin/env bash
# tests/layers_test.sh SOURCE_FOLDER: the top folders are layers. Each rules folder includes only the rules
# folders below it; the kit, the window and the page's host (web/) only the rules, and neither of the two
# hosts the other; the programs (tools, bench, tests) the rules, the kit and the window, and the tests the
# tools too. So nothing below the programs includes tools/ or tests/. Only the window and the programs
# include the window toolkit. Fails naming every include that points where it may not.
set -euo pipefail
cd "$1"

rules=(files ground board shooting resolution game menus history screens)
# Each top folder and the folders it may include besides itself: a new top folder is one more line.
declare -A may_include=(
    [kit]="${rules[*]}"
    [window]="${rules[*]}"
    [web]="${rules[*]}"
    [tools]="${rules[*]} kit window"
    [bench]="${rules[*]} kit window"
    [tests]="${rules[*]} kit window tools"
)
for ((i = 0; i < ${#rules[@]}; i++)); do
    may_include[${rules[i]}]="${rules[*]:0:i}"
done
toolkit_users=(window tools bench tests)
top_folders=("${!may_include[@]}")

failed=0
for folder in "${top_folders[@]}"; do
    allowed=" $folder ${may_include[$folder]} "
    while IFS= read -r line; do
        target=${line#*\"}
        target=${target%%/*}
        if [[ " ${top_folders[*]} " == *" $target "* && "$allowed" != *" $target "* ]]; then
            echo "$folder includes a folder it may not: $line"
            failed=1
        fi
    done < <(grep -rn --include='*.cpp' --include='*.hpp' -E '^#include "[a-z_]+/' "$folder" || true)
    if [[ " ${toolkit_users[*]} " != *" $folder "* ]] &&
        grep -rn --include='*.cpp' --include='*.hpp' -E '^#include <SFML/' "$folder"; then
        echo "$folder includes the window toolkit: only window/ and the programs may"
        failed=1
    fi
done
exit $failed
