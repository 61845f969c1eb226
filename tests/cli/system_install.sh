#!/bin/bash
# What "cmake --install" puts in place for the system clean: the helper in libexec, the
# polkit action that names it by its installed path (valid against polkit's DTD, or at
# least well-formed where the DTD is not installed), and the command line finding the
# helper from its own installed place. The helper refuses to run without its arguments.
#
# Usage: system_install.sh BUILD-FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "$(cat "$work/install.log")"

helper=$(find "$prefix" -name brushwinder-system-helper)
[ -n "$helper" ] && [ -x "$helper" ] || fail "no helper installed under $prefix"
case "$helper" in
    "$prefix"/libexec/vantrel-brushwinder/brushwinder-system-helper) ;;
    *) fail "the helper is not in libexec: $helper" ;;
esac

action=$prefix/share/polkit-1/actions/io.github.vantrel.Brushwinder.clean-system.policy
[ -f "$action" ] || fail "no polkit action at $action"
dtd=/usr/share/polkit-1/policyconfig-1.dtd
if command -v xmllint >/dev/null && [ -f "$dtd" ]; then
    xmllint --noout --dtdvalid "$dtd" "$action" || fail "the polkit action does not validate"
elif command -v xmllint >/dev/null; then
    echo "polkit's DTD is not installed: the action is checked for well-formedness only"
    xmllint --noout "$action" || fail "the polkit action is not well-formed XML"
else
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$action" ||
        fail "the polkit action is not well-formed XML"
fi
grep -q "<allow_active>auth_admin_keep</allow_active>" "$action" ||
    fail "the action does not keep the consent for a while (auth_admin_keep)"
grep -q "<annotate key=\"org.freedesktop.policykit.exec.path\">$helper</annotate>" "$action" ||
    fail "the action does not name the installed helper $helper"

# The helper refuses to run without a mode and types, before it touches anything.
set +e
"$helper" >/dev/null 2>"$work/err"
code=$?
set -e
[ "$code" -eq 2 ] || fail "the helper without arguments ended with $code"
grep -q "a mode is needed" "$work/err" || fail "the helper did not say why: $(cat "$work/err")"
echo "installed: $helper and $action"
