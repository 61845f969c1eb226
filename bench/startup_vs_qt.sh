#!/usr/bin/env bash
# The time from start to the main window on screen, beside an empty QMainWindow built with
# the same flags (bench/EmptyWindow.cpp), in turns on a virtual X server.
#
#   bench/startup_vs_qt.sh
#
# Builds vantrel-brushwinder and empty-window (Release, into build-bench/), starts each RUNS
# times (default 9) in a fresh temporary home and data folder, and takes the moment its
# window is mapped and visible (polled with xdotool every few milliseconds; Qt paints a
# window as it maps it) less the moment it was started. Prints every run, the medians and
# as its last line "ratio R": the application's median divided by the empty window's.
set -euo pipefail

runs=${RUNS:-9}
source "$(dirname "$0")/common.sh"
build_bench_target vantrel-brushwinder
build_bench_target empty-window
build_bench_target scan-clip
build_bench_target scan-types

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/measure.sh" <<'SH'
set -euo pipefail
# Prints the seconds from the start of "$@" to its window "$TITLE" being visible.
visible_after() {
    local title=$1; shift
    local start window=
    start=$(date +%s.%N)
    "$@" >/dev/null 2>"$WORK/stderr" &
    local app=$!
    while [ -z "$window" ]; do
        if ! kill -0 "$app" 2>/dev/null; then
            wait "$app" && status=0 || status=$?
            echo "$title: ended ($status) before its window showed: $(cat "$WORK/stderr")" >&2
            exit 1
        fi
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) || true
    done
    local end
    end=$(date +%s.%N)
    kill "$app"; wait "$app" 2>/dev/null || true
    awk -v a="$end" -v b="$start" 'BEGIN { printf "%.3f\n", a - b }'
}
for ((i = 1; i <= RUNS; i++)); do
    rm -rf "$WORK/run" && mkdir -p "$WORK/run/data" "$WORK/run/home" && install -d -m 700 "$WORK/run/rt"
    cp "$BIN/vantrel-brushwinder" "$BIN/scan.avi" "$BIN/scandisk" "$WORK/run/data/"
    app=$(HOME=$WORK/run/home XDG_CONFIG_HOME=$WORK/run/home/c XDG_DATA_HOME=$WORK/run/home/d \
        XDG_CACHE_HOME=$WORK/run/home/k XDG_RUNTIME_DIR=$WORK/run/rt \
        visible_after 'Vantrel Brushwinder' "$WORK/run/data/vantrel-brushwinder")
    empty=$(visible_after 'Empty Window' "$EMPTY")
    echo "run $i: empty window $empty s, brushwinder $app s"
done
SH
export WORK=$work RUNS=$runs BIN=$build/bin EMPTY=$build/bench/empty-window
export QT_QPA_PLATFORM=xcb
# Without -noreset the X server resets whenever its last client leaves, and a program started
# in that moment cannot connect.
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash ${TRACE:+-x} "$work/measure.sh" | tee "$work/runs"
empty_median=$(awk '{ print $5 }' "$work/runs" | median)
app_median=$(awk '{ print $8 }' "$work/runs" | median)
printf 'median: empty window %.3f s, brushwinder %.3f s\n' "$empty_median" "$app_median"
ratio "$app_median" "$empty_median"
