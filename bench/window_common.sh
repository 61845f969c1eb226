# shellcheck shell=bash
# Shared by the window benchmarks (window_vs_find.sh, rows_memory.sh, ui_stall.sh,
# delete_vs_rm.sh): builds window-bench and offers small helpers. Sourced, not run.

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Builds the benchmark driver into $build/bench/window-bench.
build_window_bench() { build_bench_target window-bench; }

# The driver on Qt's offscreen platform; its chatter about the missing tray goes away.
window_bench() {
    QT_QPA_PLATFORM=offscreen "$build/bench/window-bench" "$@" 2>/dev/null
}

# The value of "name value" in the driver's output.
field() { awk -v name="$1" '$1 == name { print $2 }'; }

# A folder of `count` empty junk files, a hundred to a subfolder.
make_junk_files() {
    local folder=$1 count=$2
    mkdir -p "$folder"
    (
        cd "$folder" || exit
        for ((d = 0; d * 100 < count; d++)); do
            mkdir -p "d$d"
            local last=$(((d + 1) * 100 < count ? 99 : count - d * 100 - 1))
            (cd "d$d" && seq -f 'f%g.tmp' 0 "$last" | xargs touch)
        done
    )
}
