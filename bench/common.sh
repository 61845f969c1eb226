# shellcheck shell=bash
# Shared by the benchmark scripts: where things are, timing and a few small helpers.
# Sourced, not run.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$top/build-bench}

# Builds one benchmark target (Release, no tests) into $build/bench/.
build_bench_target() {
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DBRUSHWINDER_BENCHMARKS=ON >/dev/null
    cmake --build "$build" --target "$1" >/dev/null
}

# Fills find_args with the enabled name patterns of a scandisk file, each as -iname, joined
# by -o.
find_patterns() {
    find_args=()
    local enabled pattern
    while IFS='&' read -r enabled pattern _; do
        [ "$enabled" = 1 ] || continue
        # A type with "/" names a place, walked only there: no name test of find's.
        case $pattern in */*) continue ;; esac
        [ ${#find_args[@]} -eq 0 ] || find_args+=(-o)
        find_args+=(-iname "$pattern")
    done < <(tr -d '\r' < "$1")
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
largest() { sort -g | tail -1; }
now() { date +%s.%N; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { print a - b }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "ratio %.2f\n", a / b }'; }
