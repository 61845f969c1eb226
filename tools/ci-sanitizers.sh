#!/usr/bin/env bash
# Builds the project and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there, the end-to-end scripts included (they start the
# sanitized executables), so a memory error, undefined behaviour or a leak fails CI.
#
# Usage: tools/ci-sanitizers.sh [EXTRA-CMAKE-ARGUMENTS...]
# (for example -DCMAKE_CXX_COMPILER_LAUNCHER=ccache while developing)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-asan

# -O1 keeps the build and the run short while the reports still point at the right lines;
# Debug keeps Q_ASSERT and assert() on.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DBRUSHWINDER_WERROR=ON -DBUILD_TESTING=ON \
    -DCMAKE_CXX_FLAGS="-O1 $sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
    "$@"
cmake --build "$build"

# Stop at the first report with its stack; a local used after its function returned (a
# lambda handed to another thread) is caught too, for a few seconds more. Leaks are checked
# at each process's exit, with the few that third-party libraries leave behind named in the
# suppressions file.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0

cd "$build"
ctest --output-on-failure --timeout 900
