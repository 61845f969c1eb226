#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build -DBRUSHWINDER_WERROR=ON -DBUILD_TESTING=ON
cd "$top/build"
ctest --output-on-failure --timeout 900
