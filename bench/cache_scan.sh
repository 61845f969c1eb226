#!/usr/bin/env bash
# The Quick Clean of a home whose cache folder holds FILES files (default 100,000) in
# browser-like cache folders, with the junk-file types the application comes with, next to
# `find ~/.cache -type f` on the same home, in turns.
#
#   bench/cache_scan.sh [HOME_FOLDER]
#
# Builds brushwinder (Release, into build-bench/) and makes HOME_FOLDER (a temporary folder
# when none is given) when it does not exist: Firefox cache2 entries, Chromium Cache_Data
# and Code Cache, thumbnails and pip's http cache, a few documents beside them. Times RUNS
# (default 5) runs of `brushwinder scan -0` with HOME set to it (the other Quick Clean
# folders empty) and of find, one after the other. Prints every run, the medians, what the
# scan listed, and as its last line "ratio R": the scan's median wall time divided by
# find's. The scan reads every name as find does, and also the size of every file in a
# cache folder, which it counts into the folder's row: one stat per file that plain find
# never makes. So the runs also time find printing each size (as du must stat), and say the
# scan's ratio to that one too.
set -euo pipefail

runs=${RUNS:-5}
files=${FILES:-100000}
source "$(dirname "$0")/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=${1:-$work/home}
if [ ! -e "$home" ]; then
    python3 - "$home" "$files" <<'PY'
import os, sys
home, total = sys.argv[1], int(sys.argv[2])
cache = os.path.join(home, ".cache")
places = [
    ("mozilla/firefox/ab12cd.default-release/cache2/entries", 0.4),
    ("chromium/Default/Cache/Cache_Data", 0.3),
    ("chromium/Default/Code Cache/js", 0.1),
    ("thumbnails/normal", 0.15),
    ("pip/http/a/b/c", 0.05),
]
for place, share in places:
    folder = os.path.join(cache, place)
    os.makedirs(folder, exist_ok=True)
    for i in range(int(total * share)):
        with open(os.path.join(folder, "%08X" % i), "wb") as f:
            f.write(b"x" * (i % 4096))
for doc in ("Documents/thesis.tex", "Pictures/photo.jpg", ".ssh/id_ed25519"):
    os.makedirs(os.path.dirname(os.path.join(home, doc)), exist_ok=True)
    open(os.path.join(home, doc), "w").write("kept")
PY
fi
home=$(cd "$home" && pwd)

build_bench_target brushwinder
data=$work/app
mkdir -p "$data" "$work/empty"
cp "$build/bin/brushwinder" "$data/"
cp "$top/resources/scandisk" "$data/scandisk"

run_scan() {
    env -u XDG_CACHE_HOME HOME="$home" SystemRoot="$work/empty" ProgramFiles="$work/empty" \
        temp="$work/empty" "$data/brushwinder" scan -0 "$@"
}
run_find() { find "$home/.cache" -type f >/dev/null; }
run_find_sizes() { find "$home/.cache" -type f -printf '%s\n' >/dev/null; }

echo "home: $home ($(find "$home" -type f | wc -l) files)"
run_scan 2>&1 >/dev/null | tail -1 # also warms the cache
run_find
echo "rows: $(run_scan 2>/dev/null | tr -cd '\0' | wc -c)"

scan_times=()
find_times=()
sized_times=()
for ((i = 1; i <= runs; i++)); do
    start=$(now); run_find; end=$(now)
    find_times+=("$(minus "$end" "$start")")
    start=$(now); run_find_sizes; end=$(now)
    sized_times+=("$(minus "$end" "$start")")
    start=$(now); run_scan >/dev/null 2>&1; end=$(now)
    scan_times+=("$(minus "$end" "$start")")
    printf 'run %d: find %.3f s, find with sizes %.3f s, brushwinder scan %.3f s\n' "$i" \
        "${find_times[-1]}" "${sized_times[-1]}" "${scan_times[-1]}"
done

find_median=$(printf '%s\n' "${find_times[@]}" | median)
sized_median=$(printf '%s\n' "${sized_times[@]}" | median)
scan_median=$(printf '%s\n' "${scan_times[@]}" | median)
printf 'median: find %.3f s, find with sizes %.3f s, brushwinder scan %.3f s\n' \
    "$find_median" "$sized_median" "$scan_median"
printf 'to find with sizes: '
ratio "$scan_median" "$sized_median"
ratio "$scan_median" "$find_median"
