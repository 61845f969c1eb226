#!/usr/bin/env bash
# A tree far deeper than any path the system takes, as another user can make one in the
# temporary folder in seconds: the headless scan walks DEPTH (default 5,000) nested folders
# of NAME (default 255) byte names down to the junk file at the bottom, and a Quick Clean
# through the window walks WINDOW_DEPTH (default 3,000) levels of WINDOW_NAME (default 200)
# byte names.
#
#   bench/deep_scan.sh
#
# Prints the headless scan's time and memory growth ("scan_peak_mb"), and the window's
# time from the start click to "Scan completed." beside the headless walk of the same tree,
# with the whole window process's peak resident memory ("window_peak_mb").
set -euo pipefail
source "$(dirname "$0")/window_common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build_bench_target scan-bench
build_window_bench
cp "$top/resources/scandisk" "$work/scandisk"

# Folders made relative to the previous one: their paths are far past PATH_MAX.
make_deep_tree() {
    python3 - "$1" "$2" "$3" <<'PY'
import os, sys
root, depth, length = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
os.makedirs(root)
name = "d" * length
fd = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
for _ in range(depth):
    os.mkdir(name, dir_fd=fd)
    child = os.open(name, os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
    os.close(fd)
    fd = child
os.close(os.open("bottom.tmp", os.O_WRONLY | os.O_CREAT, 0o644, dir_fd=fd))
os.close(fd)
PY
}

deep=$work/deep
make_deep_tree "$deep" "${DEPTH:-5000}" "${NAME:-255}"
line=$("$build/bench/scan-bench" "$work" "$deep")
echo "headless, ${DEPTH:-5000} levels of ${NAME:-255} bytes: $line"
echo "scan_peak_mb $(awk '{ print $10 }' <<<"$line")"

window=$work/window
make_deep_tree "$window" "${WINDOW_DEPTH:-3000}" "${WINDOW_NAME:-200}"
walk=$("$build/bench/scan-bench" "$work" "$window" | awk '{ print $2 }')
out=$( { QT_QPA_PLATFORM=offscreen /usr/bin/time -f 'maxrss_kib %M' \
    "$build/bench/window-bench" scan "$window"; } 2>&1)
echo "window, ${WINDOW_DEPTH:-3000} levels of ${WINDOW_NAME:-200} bytes: headless walk $walk s," \
    "rows $(field rows <<<"$out"), start click to \"Scan completed.\" $(field window_s <<<"$out") s"
echo "window_peak_mb $(awk '{ printf "%.1f", $1 / 1024 }' <<<"$(field maxrss_kib <<<"$out")")"
