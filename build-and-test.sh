#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors (after
# ./build-and-run.sh only the test targets are left to build), and runs every
# test.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build
cd "$top/build"
ctest --output-on-failure --timeout 900
