#!/usr/bin/env bash
# Deleting FILES (default 100,000) checked rows for good through the window next to
# removing the same files with xargs rm, in turns, RUNS (default 3) times.
#
#   bench/delete_vs_rm.sh
#
# The window (Qt's offscreen platform) first scans a temporary folder of empty junk files,
# then the Delete click is timed to the completion; xargs rm gets the same files, listed
# beforehand. Prints every run, the medians and as its last line "ratio R": the window's
# median divided by rm's.
set -euo pipefail
source "$(dirname "$0")/window_common.sh"

files=${FILES:-100000}
runs=${RUNS:-3}
build_window_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

window_times=()
rm_times=()
for ((i = 1; i <= runs; i++)); do
    make_junk_files "$work/junk" "$files"
    out=$(window_bench delete "$work/junk")
    window_times+=("$(field delete_s <<<"$out")")
    left=$(find "$work/junk" -type f | wc -l)

    make_junk_files "$work/junk" "$files"
    find "$work/junk" -type f -print0 >"$work/list"
    start=$(now); xargs -0 rm -- <"$work/list"; end=$(now)
    rm_times+=("$(minus "$end" "$start")")
    printf 'run %d: window %.3f s (%s rows, %s files left), rm %.3f s\n' "$i" \
        "${window_times[-1]}" "$(field rows <<<"$out")" "$left" "${rm_times[-1]}"
done

window_median=$(printf '%s\n' "${window_times[@]}" | median)
rm_median=$(printf '%s\n' "${rm_times[@]}" | median)
printf 'median: window %.3f s, rm %.3f s\n' "$window_median" "$rm_median"
ratio "$window_median" "$rm_median"
