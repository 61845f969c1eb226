#!/usr/bin/env bash
# How long the window stops answering while it works: the longest gap between two turns of
# its event loop during a Quick Clean over TREE, and during the delete (for good) of
# DELETE_FILES (default 10,000) junk files in a temporary folder, each RUNS (default 3) times
# on Qt's offscreen platform.
#
#   bench/ui_stall.sh TREE
#
# Prints every run and as its last line "max_stall_ms S", the longest gap of all.
set -euo pipefail
source "$(dirname "$0")/window_common.sh"

tree=${1:?usage: bench/ui_stall.sh TREE}
runs=${RUNS:-3}
[ -e "$tree" ] || python3 "$top/bench/make_tree.py" "$tree"
build_window_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stalls=()
for ((i = 1; i <= runs; i++)); do
    scan=$(window_bench scan "$tree" --stall | field max_stall_ms)
    make_junk_files "$work/junk" "${DELETE_FILES:-10000}"
    delete=$(window_bench delete "$work/junk" --stall | field max_stall_ms)
    printf 'run %d: scan %.0f ms, delete %.0f ms\n' "$i" "$scan" "$delete"
    stalls+=("$scan" "$delete")
done
printf 'max_stall_ms %.0f\n' "$(printf '%s\n' "${stalls[@]}" | largest)"
