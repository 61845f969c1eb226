#!/usr/bin/env bash
# Moving FILES (default 20,000) checked rows to the trash through the window next to
# `gio trash` given the same files in one call, in turns, RUNS (default 3) times.
#
#   bench/trash_vs_gio.sh
#
# HOME and XDG_DATA_HOME point into a temporary folder on the files' filesystem, so both
# sides fill a home trash of the benchmark's own; each side's trash is emptied before its
# turn. The window (Qt's offscreen platform) first scans a folder of empty junk files, then
# the Delete click with the trash as the delete mode is timed to the completion. gio gets
# the same files, listed beforehand, as one command line (xargs splits it only where the
# system's limit on arguments demands). Prints every run, the medians and as its last line
# "ratio R": the window's median divided by gio's.
set -euo pipefail
source "$(dirname "$0")/window_common.sh"

files=${FILES:-20000}
runs=${RUNS:-3}
command -v gio >/dev/null || {
    echo "gio is missing (Debian package libglib2.0-bin)" >&2
    exit 1
}
build_window_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_DATA_HOME"
trash=$XDG_DATA_HOME/Trash
# As long a command line as the system takes, less room for the environment.
line_limit=$(($(getconf ARG_MAX) - 65536))

in_trash() { find "$trash/files" -mindepth 1 -maxdepth 1 | wc -l; }

window_times=()
gio_times=()
for ((i = 1; i <= runs; i++)); do
    rm -rf "$trash"
    make_junk_files "$work/junk" "$files"
    out=$(window_bench trash "$work/junk")
    window_times+=("$(field delete_s <<<"$out")")
    window_left=$(find "$work/junk" -type f | wc -l)
    window_trashed=$(in_trash)

    rm -rf "$trash" "$work/junk"
    make_junk_files "$work/junk" "$files"
    (cd "$work/junk" && find . -type f -print0) >"$work/list"
    start=$(now)
    (cd "$work/junk" && xargs -0 -s "$line_limit" gio trash -- <"$work/list")
    end=$(now)
    gio_times+=("$(minus "$end" "$start")")
    printf 'run %d: window %.3f s (%s rows, %s trashed, %s left), gio %.3f s (%s trashed)\n' \
        "$i" "${window_times[-1]}" "$(field rows <<<"$out")" "$window_trashed" "$window_left" \
        "${gio_times[-1]}" "$(in_trash)"
    rm -rf "$work/junk"
done

window_median=$(printf '%s\n' "${window_times[@]}" | median)
gio_median=$(printf '%s\n' "${gio_times[@]}" | median)
printf 'median: window %.3f s, gio %.3f s\n' "$window_median" "$gio_median"
ratio "$window_median" "$gio_median"
