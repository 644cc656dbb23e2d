#!/usr/bin/env bash
# tests/web/sim_traces_test.sh NATIVE_SIM NODE_SIM_JS: the simulator built for node traces every frame
# byte for byte as the native one does, on random scripts of aims, clicks, pauses, dumps and Escape
# across all 24 rounds; its words and exit status are the same too.
set -euo pipefail
native=$1
node_sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys=(P P D Escape Enter Space Left Right)
buttons=(left left left right)
failed=0
for round in $(seq 1 24); do
  for seed in 3 11; do
    # The same script for the same round and seed on every run.
    RANDOM=$((round * 100 + seed))
    script=$work/script_${round}_$seed.txt
    : > "$script"
    for ((f = RANDOM % 30; f < 4000; f += 1 + RANDOM % 45)); do
      choice=$((RANDOM % 10))
      if [ $choice -lt 5 ]; then
        echo "$f mouse $((RANDOM % 390 - 20)) $((RANDOM % 390 - 20))" >> "$script"
      elif [ $choice -lt 8 ]; then
        echo "$f press ${buttons[RANDOM % ${#buttons[@]}]}" >> "$script"
      else
        echo "$f key ${keys[RANDOM % ${#keys[@]}]}" >> "$script"
      fi
    done
    options=(--round "$round" --seed "$seed" --frames 4000 --script "$script" --cues)
    status=0
    "$native" "${options[@]}" --trace "$work/native.jsonl" > "$work/native.out" 2>&1 || status=$?
    echo "exit $status" >> "$work/native.out"
    status=0
    node --no-experimental-fetch "$node_sim" "${options[@]}" --trace "$work/node.jsonl" > "$work/node.out" 2>&1 || status=$?
    echo "exit $status" >> "$work/node.out"
    if ! cmp -s "$work/native.jsonl" "$work/node.jsonl" || ! cmp -s "$work/native.out" "$work/node.out"; then
      echo "round $round seed $seed: the node simulator differs; script kept as $script"
      cmp "$work/native.jsonl" "$work/node.jsonl" || true
      diff "$work/native.out" "$work/node.out" || true
      trap - EXIT
      failed=1
    fi
  done
done
[ $failed -eq 0 ] && echo "48 scripts across 24 rounds: node and native traces identical"
exit $failed
