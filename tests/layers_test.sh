#!/usr/bin/env bash
# tests/layers_test.sh SOURCE_FOLDER: the game's folders are layers, each including only the folders below
# it, and only the window layer includes the window toolkit. The page's host, web/, stands beside the
# window on the screens: neither includes the other. Fails naming every include that points up or across.
set -euo pipefail
cd "$1"

layers=(files ground board shooting resolution game menus history screens window web)
failed=0
for ((i = 0; i < ${#layers[@]}; i++)); do
    folder=${layers[i]}
    allowed=("${layers[@]:0:i+1}")
    while IFS= read -r line; do
        target=${line#*\"}
        target=${target%%/*}
        if [[ " ${layers[*]} " == *" $target "* && " ${allowed[*]} " != *" $target "* ]]; then
            echo "$folder includes a folder above it: $line"
            failed=1
        fi
    done < <(grep -rn --include='*.cpp' --include='*.hpp' -E '^#include "[a-z_]+/' "$folder" || true)
    if [ "$folder" != window ] && grep -rn --include='*.cpp' --include='*.hpp' -E '^#include <SFML/' "$folder"; then
        echo "$folder includes the window toolkit: only window/ may"
        failed=1
    fi
done
if grep -rn --include='*.cpp' --include='*.hpp' -E '^#include "window/' web; then
    echo "web includes the window layer: the page's host stands beside it, on the screens"
    failed=1
fi
exit $failed
