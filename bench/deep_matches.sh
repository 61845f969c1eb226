#!/usr/bin/env bash
# Matches deep down a chain of folders, as another user can leave one in a shared temporary
# folder: LEVELS (default 1,000) nested folders with NAME-byte names (default 255), each
# holding FILES (default 5) empty junk files, scanned and removed for good by
# `brushwinder clean --yes --permanent --deep TREE`; then the same for BIG_LEVELS (default
# 2,500) levels of BIG_FILES (default 10) files.
#
#   bench/deep_matches.sh
#
# The paths run far past PATH_MAX, so the chain is made folder by folder relative to the
# one before. Prints for each chain the matches removed, the time and the peak resident
# memory of the clean, the larger chain's as "big_peak_mb M", and as its last line
# "peak_mb M": the peak of the clean of the first chain.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_bench_target brushwinder
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# brushwinder keeps its data beside itself: a copy with the scandisk the application comes
# with, so the run records nothing in the build.
mkdir "$work/app"
cp "$build/bin/brushwinder" "$top/resources/scandisk" "$work/app/"

make_chain() {
    python3 - "$1" "$2" "$3" "$4" <<'PY'
import os, sys
root, levels, length, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
os.makedirs(root)
name = "d" * length
fd = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
for _ in range(levels):
    for i in range(files):
        os.close(os.open("junk%d.tmp" % i, os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd))
    os.mkdir(name, dir_fd=fd)
    child = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
    os.close(fd)
    fd = child
os.close(fd)
PY
}

# Cleans a fresh chain; prints a line about it and leaves the peak in MB in $peak_mb.
clean_chain() {
    local levels=$1 files=$2 tree=$work/chain-$1x$2 out start end
    make_chain "$tree" "$levels" "${NAME:-255}" "$files"
    start=$(now)
    out=$( { /usr/bin/time -f 'maxrss_kib %M' "$work/app/brushwinder" clean --yes --permanent \
        --deep "$tree" >/dev/null; } 2>&1) || { echo "$out" >&2; exit 1; }
    end=$(now)
    peak_mb=$(awk '$1 == "maxrss_kib" { printf "%.1f", $2 / 1024 }' <<<"$out")
    printf '%d levels of %d bytes, %d junk files each: %s, %.2f s, peak %s MB\n' "$levels" \
        "${NAME:-255}" "$files" "$(grep -m1 '^Removed' <<<"$out")" "$(minus "$end" "$start")" \
        "$peak_mb"
    rm -rf "$tree"
}

clean_chain "${BIG_LEVELS:-2500}" "${BIG_FILES:-10}"
echo "big_peak_mb $peak_mb"
clean_chain "${LEVELS:-1000}" "${FILES:-5}"
echo "peak_mb $peak_mb"
