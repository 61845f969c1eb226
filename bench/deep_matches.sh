#!/usr/bin/env bash
# Matches deep down a chain of folders, as another user can leave one in a shared temporary
# folder: LEVELS (default 1,000) nested folders with NAME-byte names (default 255), each
# holding FILES (default 5) empty junk files, scanned and removed for good by
# `brushwinder clean --yes --permanent --deep TREE`; then the same for BIG_LEVELS (default
# 2,500) levels of BIG_FILES (default 10) files. Then both again with every file refused, as
# when the chain is another user's: its folders are read-only (as root, the clean runs as
# the user nobody, for whom the permissions hold).
#
#   bench/deep_matches.sh
#
# The paths run far past PATH_MAX, so the chain is made folder by folder relative to the
# one before. Prints for each chain the matches removed, the time and the peak resident
# memory of the clean, the larger chain's as "big_peak_mb M", the refused chains' as
# "refused_peak_mb M" and "big_refused_peak_mb M", and as its last line "peak_mb M": the peak
# of the clean of the first chain.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_bench_target brushwinder
work=$(mktemp -d)
# brushwinder keeps its data beside itself: a copy with the scandisk the application comes
# with, so the run records nothing in the build.
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/app"
cp "$build/bin/brushwinder" "$top/resources/scandisk" "$work/app/"
# Root runs the refused cleans as nobody, who must reach the tree and own the data folder.
as_refused=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown -R nobody:nogroup "$work/app"
    as_refused=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

make_chain() {
    python3 - "$1" "$2" "$3" "$4" "$5" <<'PY'
import os, sys
root, levels, length, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
read_only = sys.argv[5] == "refused"
os.makedirs(root)
name = "d" * length
fd = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
for _ in range(levels):
    for i in range(files):
        os.close(os.open("junk%d.tmp" % i, os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd))
    os.mkdir(name, dir_fd=fd)
    child = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
    if read_only:
        os.fchmod(fd, 0o555)
    os.close(fd)
    fd = child
os.close(fd)
PY
}

# Cleans a fresh chain, its files removed or, with "refused", all refused; prints a line about
# it and leaves the peak in MB in $peak_mb.
clean_chain() {
    local levels=$1 files=$2 outcome=${3:-removed} tree=$work/chain-$1x$2 out start end
    local run=()
    [ "$outcome" = refused ] && run=("${as_refused[@]}")
    make_chain "$tree" "$levels" "${NAME:-255}" "$files" "$outcome"
    start=$(now)
    # A clean that could not remove everything ends with 1.
    out=$( { /usr/bin/time -f 'maxrss_kib %M' "${run[@]}" "$work/app/brushwinder" clean --yes \
        --permanent --deep "$tree" >/dev/null; } 2>&1) || [ $? -eq 1 ] || { echo "$out" >&2; exit 1; }
    end=$(now)
    peak_mb=$(awk '$1 == "maxrss_kib" { printf "%.1f", $2 / 1024 }' <<<"$out")
    printf '%d levels of %d bytes, %d junk files each, %s: %s, %.2f s, peak %s MB\n' "$levels" \
        "${NAME:-255}" "$files" "$outcome" "$(grep -m1 '^Removed' <<<"$out")" \
        "$(minus "$end" "$start")" "$peak_mb"
    chmod -R u+w "$tree"
    rm -rf "$tree"
}

clean_chain "${BIG_LEVELS:-2500}" "${BIG_FILES:-10}" refused
echo "big_refused_peak_mb $peak_mb"
clean_chain "${LEVELS:-1000}" "${FILES:-5}" refused
echo "refused_peak_mb $peak_mb"
clean_chain "${BIG_LEVELS:-2500}" "${BIG_FILES:-10}"
echo "big_peak_mb $peak_mb"
clean_chain "${LEVELS:-1000}" "${FILES:-5}"
echo "peak_mb $peak_mb"
