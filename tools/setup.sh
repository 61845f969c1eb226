# Sourced by the build scripts: installs the Debian packages that are missing (asking for
# sudo when not run as root), then configures and builds into build/.
#
# Both scripts configure build/ the same way (warnings as errors, tests configured), so
# running one after the other never changes a compile flag: ./build-and-run.sh builds the
# application only, ./build-and-test.sh then adds just the test targets.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [PACKAGE...]: installs those of the packages (by default the ones
# tools/debian-packages.txt lists) that are missing.
install_missing_packages() {
    local wanted missing=()
    if [ $# -gt 0 ]; then
        wanted="$*"
    else
        wanted=$(grep -v '^#' "$top/tools/debian-packages.txt")
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: configures build/ and builds the targets (everything without any).
build() {
    cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBRUSHWINDER_WERROR=ON -DBUILD_TESTING=ON
    local targets=()
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake --build "$top/build" "${targets[@]}"
}
