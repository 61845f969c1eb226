#!/bin/bash
# Builds the libFuzzer harnesses of the data files' round trips (text lines, the in-place
# update of config.ini, scandisk, scanhistoryfile) with clang and the address and
# undefined-behaviour sanitizers, then runs each for a while. Not part of CI or ctest.
#
#   tests/fuzz/run.sh [SECONDS_EACH] [HARNESS...]
#
# SECONDS_EACH defaults to 180; the harnesses are fuzz_TextLines, fuzz_IniFile,
# fuzz_ScanTypeList and fuzz_History (all by default). The build goes to build-fuzz beside
# the sources (BRUSHWINDER_FUZZ_BUILD overrides); the corpora grow in its corpus/ folder
# between runs, and an input that breaks a round trip is kept in its artifacts/ folder. On a
# busy machine FUZZ_TIMEOUT (seconds an input may take, default 10) keeps a slow turn from
# ending a run as a timeout; replay such an input with the harness alone to tell.
# Needs clang and its fuzzer runtime (Debian: clang, libclang-rt-14-dev).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=${BRUSHWINDER_FUZZ_BUILD:-$source_dir/build-fuzz}
seconds=${1:-180}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(fuzz_TextLines fuzz_IniFile fuzz_ScanTypeList fuzz_History)

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON \
    -DBRUSHWINDER_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=$sanitizers -fsanitize=fuzzer-no-link" \
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers" >/dev/null
ninja -C "$build_dir" "${harnesses[@]}"

# A few seeds in every encoding the files come in.
seeds="$build_dir/seeds"
mkdir -p "$seeds"
printf '[General]\r\nsaveN=30\r\nstartup=1\r\ndelete=1\r\n[Overview]\r\nsize=1 KB\r\nmax=3\r\n' >"$seeds/config.ini"
printf '1&*.tmp&Temporary files&1\r\n0&*.caf\xe9&Caf\xe9 files&0\r\n' >"$seeds/scandisk-1252"
printf '10/03/2024 09:05:07|[Quick Clean]1 KB\r\na|b|c\n\xef\xbb\xbfd|\xef\xbb\xbfe\n' >"$seeds/scanhistoryfile"
cp "$source_dir/resources/scandisk" "$seeds/scandisk"
for seed in config.ini scandisk scanhistoryfile; do
    iconv -f UTF-8 -t UTF-16LE "$seeds/$seed" >"$seeds/$seed-utf16le"
    { printf '\xfe\xff'; iconv -f UTF-8 -t UTF-16BE "$seeds/$seed"; } >"$seeds/$seed-utf16be-mark"
    { printf '\xef\xbb\xbf'; cat "$seeds/$seed"; } >"$seeds/$seed-utf8-mark"
done

# The harnesses write their data files under TMPDIR: a RAM disk spares the disk.
export TMPDIR=${TMPDIR:-/dev/shm}
status=0
for harness in "${harnesses[@]}"; do
    corpus="$build_dir/corpus/$harness"
    artifacts="$build_dir/artifacts/$harness"
    mkdir -p "$corpus" "$artifacts"
    echo "== $harness: $seconds s"
    "$build_dir/bin/$harness" -max_total_time="$seconds" -max_len=2048 -timeout="${FUZZ_TIMEOUT:-10}" \
        -dict="$source_dir/tests/fuzz/state.dict" -artifact_prefix="$artifacts/" \
        -print_final_stats=1 "$corpus" "$seeds" || status=1
done
exit $status
