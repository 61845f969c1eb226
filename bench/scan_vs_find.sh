#!/usr/bin/env bash
# The headless scan next to GNU find with the same patterns, on the same tree, in turns.
#
#   bench/scan_vs_find.sh TREE
#
# Builds scan-bench (Release, into build-bench/), generates TREE with make_tree.py when it
# does not exist, warms the cache, then times RUNS (default 5) runs of each, one after the
# other. Prints every run, the medians, the scan's memory growth, and as its last line
# "ratio R": the scan's median wall time divided by find's.
set -euo pipefail

tree=${1:?usage: bench/scan_vs_find.sh TREE}
runs=${RUNS:-5}
source "$(dirname "$0")/common.sh"

if [ ! -e "$tree" ]; then
    python3 "$top/bench/make_tree.py" "$tree"
fi
tree=$(cd "$tree" && pwd)

build_bench_target scan-bench

# The data folder of the scan holds the scandisk the application comes with.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp "$top/resources/scandisk" "$data/scandisk"

# find gets the same enabled patterns.
find_patterns "$top/resources/scandisk"

run_find() { find "$tree" \( "${find_args[@]}" \) -printf '%s %T@ %p\n' >/dev/null; }
run_scan() { "$build/bench/scan-bench" "$data" "$tree"; }

echo "tree: $tree ($(find "$tree" -type f | wc -l) files, $(find "$tree" -type d | wc -l) folders)"
echo "find matches: $(find "$tree" \( "${find_args[@]}" \) | wc -l)"
echo "scan: $(run_scan)" # also warms the cache
run_find

find_times=()
scan_times=()
peaks=()
for ((i = 1; i <= runs; i++)); do
    start=$(now); run_find; end=$(now)
    find_times+=("$(minus "$end" "$start")")
    start=$(now); line=$(run_scan); end=$(now)
    scan_times+=("$(minus "$end" "$start")")
    peaks+=("$(awk '{ print $10 }' <<<"$line")")
    printf 'run %d: find %.3f s, scan %.3f s (walk %s s, %s MB)\n' "$i" "${find_times[-1]}" \
        "${scan_times[-1]}" "$(awk '{ print $2 }' <<<"$line")" "${peaks[-1]}"
done

find_median=$(printf '%s\n' "${find_times[@]}" | median)
scan_median=$(printf '%s\n' "${scan_times[@]}" | median)
printf 'median: find %.3f s, scan %.3f s; scan memory growth %s MB at most\n' "$find_median" \
    "$scan_median" "$(printf '%s\n' "${peaks[@]}" | largest)"
ratio "$scan_median" "$find_median"
