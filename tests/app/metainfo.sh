#!/bin/bash
# The AppStream description software centres read: installed to share/metainfo/ under the
# id of the desktop entry installed beside it, launching that entry, and accepted by
# appstreamcli without the network.
#
# Usage: metainfo.sh BUILD-FOLDER
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" || fail "install: $(cat "$prefix/install.log")"
shopt -s nullglob
files=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#files[@]} -eq 1 ] || fail "expected one file in share/metainfo/, found ${#files[@]}"
metainfo=${files[0]}
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$metainfo is not named after its id $id"
[ -f "$prefix/share/applications/$id.desktop" ] || fail "no desktop entry $id.desktop installed"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"
echo "PASS: $id"
