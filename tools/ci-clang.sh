#!/usr/bin/env bash
# Compiles every target (application, command line, generators, tests, benchmarks and the
# fuzz harnesses) with Clang and warnings as errors into build-clang/, so that code only
# GCC accepts fails CI. Nothing runs here: the tests run in the GCC build of
# ./build-and-test.sh. Unoptimised and without debug information: only the compiler's
# verdict matters, and that is the fastest build.
#
# Usage: tools/ci-clang.sh [EXTRA-CMAKE-ARGUMENTS...]
# (for example -DCMAKE_CXX_COMPILER_LAUNCHER=ccache while developing)
source "$(dirname "$0")/setup.sh"
install_missing_packages
# clang, and the fuzzer runtime the harnesses link against.
install_missing_packages clang libclang-rt-14-dev
cmake -S "$top" -B "$top/build-clang" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DBRUSHWINDER_WERROR=ON -DBUILD_TESTING=ON -DBRUSHWINDER_BENCHMARKS=ON -DBRUSHWINDER_FUZZ=ON \
    "$@"
cmake --build "$top/build-clang"
