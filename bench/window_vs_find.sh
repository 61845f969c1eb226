#!/usr/bin/env bash
# A Quick Clean through the results pages next to GNU find with the same patterns, on the
# same tree, in turns.
#
#   bench/window_vs_find.sh TREE
#
# Builds window-bench (Release, into build-bench/), generates TREE with make_tree.py when it
# does not exist, warms the cache, then times RUNS (default 5) runs of each, one after the
# other: the window on Qt's offscreen platform from the Quick Clean start click to "Scan
# completed.", find as a whole process. Prints every run, the medians and as its last line
# "ratio R": the window's median divided by find's.
set -euo pipefail
source "$(dirname "$0")/window_common.sh"

tree=${1:?usage: bench/window_vs_find.sh TREE}
runs=${RUNS:-5}
[ -e "$tree" ] || python3 "$top/bench/make_tree.py" "$tree"
tree=$(cd "$tree" && pwd)
build_window_bench

# find gets the enabled patterns of the scandisk the window uses.
find_patterns "$build/bin/scandisk"

run_find() { find "$tree" \( "${find_args[@]}" \) -printf '%s %T@ %p\n' >/dev/null; }

echo "tree: $tree, find matches: $(find "$tree" \( "${find_args[@]}" \) | wc -l)"
echo "window rows: $(window_bench scan "$tree" | field rows)" # also warms the cache
run_find

find_times=()
window_times=()
for ((i = 1; i <= runs; i++)); do
    start=$(now); run_find; end=$(now)
    find_times+=("$(minus "$end" "$start")")
    window_times+=("$(window_bench scan "$tree" | field window_s)")
    printf 'run %d: find %.3f s, window %.3f s\n' "$i" "${find_times[-1]}" "${window_times[-1]}"
done

find_median=$(printf '%s\n' "${find_times[@]}" | median)
window_median=$(printf '%s\n' "${window_times[@]}" | median)
printf 'median: find %.3f s, window %.3f s\n' "$find_median" "$window_median"
ratio "$window_median" "$find_median"
