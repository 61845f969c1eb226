#!/bin/bash
# End-to-end check of the real executable on a virtual X server (Xvfb) with Debian's
# trayer as the notification area. Its data folder is a temporary copy of the built one,
# and HOME and the XDG folders point at temporary folders.
#
# It starts and shows the window "Vantrel Brushwinder" and writes no autostart entry; a
# second start ends at once with exit code 0 and leaves one window; the window takes the size
# it is given; closing it hides it, puts the icon in the tray and remembers the size in
# config.ini; a second start then shows the window again and ends with 0; SIGTERM ends the
# application with exit code 0 and saves no history. Without a tray host, closing the window
# ends the application with exit code 0 and saves the history.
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
start_watchdog 105

step "starting the X server and the tray host"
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

# A second start, timed: it ends with 0 at once.
second_start() {
    local started second=0
    started=$(date +%s%N)
    # Not a speed check (a busy machine takes over a second just to load Qt): a second start
    # that went on to make its windows would not end at all.
    bounded 30 "the second start" "$data/vantrel-brushwinder" 2>>"$work/app.err" || second=$?
    elapsed_ms=$((($(date +%s%N) - started) / 1000000))
    [ "$second" -eq 0 ] || fail "the second start ended with $second"
}

window_size() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'
}

size_is() {
    [ "$(window_size)" = "$1" ]
}

step "first start"
"$data/vantrel-brushwinder" 2>>"$work/app.err" &
app=$!
wait_for one_main_window || fail "no window titled \"Vantrel Brushwinder\""
window=$(main_windows)
icon_in_tray && fail "the tray icon shows before the window was closed"

step "a second start while the window shows"
second_start
# The second start has ended and took its own windows with it; the first one's are as they
# were (only the closing of the dead start's connection may lag behind, hence the wait).
wait_for one_main_window || fail "the second start changed the windows"
[ "$(main_windows)" = "$window" ] || fail "the second start left another window"

step "resizing the window"
# Without a window manager the X server applies the size asked for; the window follows it.
xdotool windowsize "$window" 900 640
wait_for size_is 900x640 || fail "the window did not take 900x640: $(window_size)"

step "closing the window hides it to the tray"
bounded 20 "close_window.py" /usr/bin/python3 "$here/close_window.py" "$window"
wait_for no_main_window || fail "closing did not hide the window"
wait_for icon_in_tray || fail "closing did not put the icon in the tray"
kill -0 "$app" || fail "closing ended the application"
grep -q '^size=900,640' "$data/config.ini" || fail "closing did not remember the size: $(cat "$data/config.ini")"

step "a second start while hidden in the tray"
second_start
wait_for one_main_window || fail "a second start did not bring the hidden window back"
[ "$(main_windows)" = "$window" ] || fail "a second start showed another window"
kill -0 "$app" || fail "the second start ended the running application"

step "SIGTERM"
kill -TERM "$app"
wait_for_exit "$app" "SIGTERM"
[ "$exit_status" -eq 0 ] || fail "SIGTERM ended the application with $exit_status"
cmp -s "$data/scanhistoryfile" "$work/history-before" || fail "the history file changed"
[ -e "$XDG_CONFIG_HOME/autostart/vantrel-brushwinder.desktop" ] &&
    fail "a start without the choice ticked wrote an autostart entry"

step "closing the window without a tray host"
# No tray host, as on a desktop without a notification area: closing ends the application
# as Exit does, with the history saved (here cut to the one row config.ini keeps).
end_child "$tray"
tray=""
printf '[General]\r\nsaveN=1\r\n' >"$data/config.ini"
printf 'earlier|[Quick Clean]1 KB\r\nlater|[Deep Clean]2 KB\r\n' >"$data/scanhistoryfile"
"$data/vantrel-brushwinder" 2>>"$work/app.err" &
app=$!
wait_for one_main_window || fail "no window without a tray host"
bounded 20 "close_window.py" /usr/bin/python3 "$here/close_window.py" "$(main_windows)"
wait_for_exit "$app" "closing without a tray"
[ "$exit_status" -eq 0 ] || fail "closing without a tray ended the application with $exit_status"
[ "$(cat "$data/scanhistoryfile")" = $'later|[Deep Clean]2 KB\r' ] ||
    fail "closing without a tray did not save the history: $(cat -A "$data/scanhistoryfile")"

echo "PASS: window, single instance ($elapsed_ms ms), size, close to tray, raised by a second start, SIGTERM, close without a tray"
