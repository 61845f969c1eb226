#!/usr/bin/env bash
# The command line's scan next to GNU find with the same patterns, on the same tree, in
# turns; and the peak memory of a dry-run clean over it.
#
#   bench/cli_vs_find.sh TREE
#
# Builds brushwinder (Release, into build-bench/), generates TREE with make_tree.py when it
# does not exist (FILES files, default 200,000), warms the cache, then times RUNS (default 5)
# runs of `brushwinder scan -0 --deep TREE` and of find printing the same fields (size, date,
# path, NUL-terminated), one after the other. Prints every run, the medians, the peak
# resident memory of `brushwinder clean --dry-run --deep TREE`, and as its last line
# "ratio R": the command line's median wall time divided by find's.
set -euo pipefail

tree=${1:?usage: bench/cli_vs_find.sh TREE}
runs=${RUNS:-5}
source "$(dirname "$0")/common.sh"

if [ ! -e "$tree" ]; then
    python3 "$top/bench/make_tree.py" "$tree" --files "${FILES:-200000}"
fi
tree=$(cd "$tree" && pwd)

build_bench_target brushwinder

# brushwinder keeps its data beside itself: a copy with the scandisk the application comes
# with, so the run records nothing in the build.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp "$build/bin/brushwinder" "$data/"
cp "$top/resources/scandisk" "$data/scandisk"

find_patterns "$top/resources/scandisk"

run_find() {
    find "$tree" \( "${find_args[@]}" \) -printf '%s\t%TY-%Tm-%Td %TH:%TM:%TS\t%p\0' >/dev/null
}
run_cli() { "$data/brushwinder" scan -0 --deep "$tree" >/dev/null 2>&1; }

echo "tree: $tree ($(find "$tree" -type f | wc -l) files, $(find "$tree" -type d | wc -l) folders)"
echo "find matches: $(find "$tree" \( "${find_args[@]}" \) -printf x | wc -c)"
"$data/brushwinder" scan -0 --deep "$tree" 2>&1 >/dev/null | tail -1 # also warms the cache
run_find

find_times=()
cli_times=()
for ((i = 1; i <= runs; i++)); do
    start=$(now); run_find; end=$(now)
    find_times+=("$(minus "$end" "$start")")
    start=$(now); run_cli; end=$(now)
    cli_times+=("$(minus "$end" "$start")")
    printf 'run %d: find %.3f s, brushwinder scan %.3f s\n' "$i" "${find_times[-1]}" "${cli_times[-1]}"
done

# A dry run lists what it would remove and keeps none of it.
peak_kib=$(/usr/bin/time -f %M "$data/brushwinder" clean --dry-run --deep "$tree" 2>&1 >/dev/null | tail -1)

find_median=$(printf '%s\n' "${find_times[@]}" | median)
cli_median=$(printf '%s\n' "${cli_times[@]}" | median)
printf 'median: find %.3f s, brushwinder scan %.3f s\n' "$find_median" "$cli_median"
awk -v k="$peak_kib" 'BEGIN { printf "clean --dry-run peak memory: %.1f MB\n", k / 1024 }'
ratio "$cli_median" "$find_median"
