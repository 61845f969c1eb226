# shellcheck shell=bash
# Shared by the window benchmarks (window_vs_find.sh, rows_memory.sh, ui_stall.sh,
# delete_vs_rm.sh): builds window-bench and offers small helpers. Sourced, not run.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$top/build-bench}

# Builds the benchmark driver (Release, no tests) into $build/bench/window-bench.
build_window_bench() {
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" --target window-bench >/dev/null
}

# The driver on Qt's offscreen platform; its chatter about the missing tray goes away.
window_bench() {
    QT_QPA_PLATFORM=offscreen "$build/bench/window-bench" "$@" 2>/dev/null
}

# The value of "name value" in the driver's output.
field() { awk -v name="$1" '$1 == name { print $2 }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
largest() { sort -g | tail -1; }
now() { date +%s.%N; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { print a - b }'; }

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
