#!/bin/bash
# End-to-end check of the real executable on a virtual X server (Xvfb) with Debian's
# trayer as the notification area. Its data folder is a temporary copy of the built one,
# and HOME and the XDG folders point at temporary folders.
#
# It starts and shows the window "Vantrel Brushwinder"; a second start ends at once with
# exit code 0 and leaves one window; closing the window hides it and puts the icon in the
# tray; SIGTERM ends the application with exit code 0 and saves no history.
#
# Usage: end_to_end.sh BUILD-BIN-FOLDER
set -euo pipefail

bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/x_session.sh"
cleanup() {
    end_x_session
    rm -rf "$work"
}
trap cleanup EXIT

start_x_server

data=$work/data
mkdir -p "$data" "$work/home" "$work/config" "$work/data-home" "$work/cache"
install -d -m 700 "$work/runtime"
cp "$bin/vantrel-brushwinder" "$bin/scan.avi" "$bin/scandisk" "$data/"
printf 'earlier|[Quick Clean]1 KB\r\n' >"$data/scanhistoryfile"
cp "$data/scanhistoryfile" "$work/history-before"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data-home
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

start_tray_host

"$data/vantrel-brushwinder" &
app=$!
wait_for one_main_window || fail "no window titled \"Vantrel Brushwinder\""
window=$(main_windows)
icon_in_tray && fail "the tray icon shows before the window was closed"

started=$(date +%s%N)
second=0
"$data/vantrel-brushwinder" || second=$?
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$second" -eq 0 ] || fail "the second start ended with $second"
# Not a speed check (a busy machine takes over a second just to load Qt): a second start
# that went on to make its windows would not end at all.
[ "$elapsed_ms" -lt 10000 ] || fail "the second start took $elapsed_ms ms"
# The second start has ended and took its own windows with it; the first one's are as they
# were (only the closing of the dead start's connection may lag behind, hence the wait).
wait_for one_main_window || fail "the second start changed the windows"

/usr/bin/python3 "$here/close_window.py" "$window"
wait_for no_main_window || fail "closing did not hide the window"
wait_for icon_in_tray || fail "closing did not put the icon in the tray"
kill -0 "$app" || fail "closing ended the application"

kill -TERM "$app"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "SIGTERM ended the application with $status"
cmp -s "$data/scanhistoryfile" "$work/history-before" || fail "the history file changed"
[ -f "$XDG_CONFIG_HOME/autostart/vantrel-brushwinder.desktop" ] ||
    fail "the start wrote no autostart entry"

echo "PASS: window, single instance ($elapsed_ms ms), close to tray, SIGTERM"
