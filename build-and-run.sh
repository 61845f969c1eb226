#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vantrel Brushwinder.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages
build
exec "$top/build/bin/vantrel-brushwinder"
