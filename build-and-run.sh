#!/usr/bin/env bash
# Installs what is missing, builds the application (without the tests) and starts
# Vantrel Brushwinder. With BRUSHWINDER_NO_START=1 it stops after the build.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build application
[ "${BRUSHWINDER_NO_START:-}" = 1 ] && exit 0
exec "$top/build/bin/vantrel-brushwinder"
