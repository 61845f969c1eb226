#!/bin/bash
# End-to-end check of an installed copy whose application folder the user cannot write (as
# under /usr/local): the real executable on a virtual X server with trayer as the
# notification area, HOME and the XDG folders pointing at temporary folders.
#
# Both executables and both launchers are installed. The first start creates
# $XDG_CONFIG_HOME/vantrel-brushwinder/ with a copy of the installed scandisk and writes no
# autostart entry; Options -> Ok saves config.ini there and tray -> Exit the history. The
# installed command line (bin/brushwinder --version, scan) runs on the same data folder. A
# restart with startup=1 and a history length of "abc" stored writes the autostart entry for
# the installed executable, and Exit keeps the history with the default length and ends
# with 0.
#
# As root the application folder is made read-only by a read-only bind mount in a private
# mount namespace (root may write anywhere else); otherwise by its permissions.
#
# Usage: installed_run.sh BUILD-FOLDER
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/x_session.sh"
cleanup() {
    end_x_session
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_watchdog 165

step "installing"
prefix=$work/prefix
bounded 120 "cmake --install" cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    fail "install: $(cat "$work/install.log")"
launcher=$prefix/bin/vantrel-brushwinder
cli=$prefix/bin/brushwinder
lib=$(dirname "$(readlink -f "$launcher")")
[ -f "$lib/scandisk" ] || fail "no scandisk installed beside the executable in $lib"
for program in "$launcher" "$cli"; do
    [ -x "$program" ] || fail "$program is not installed or does not lead to an executable"
done
[ "$(dirname "$(readlink -f "$cli")")" = "$lib" ] || fail "$cli does not lead into $lib"

if [ "$(id -u)" -eq 0 ]; then
    unshare -m --propagation private true 2>/dev/null || {
        echo "SKIP: no private mount namespace for a read-only application folder"
        exit 77
    }
else
    chmod -R a-w "$lib"
fi

# What runs an installed program with the application folder read-only. Each step execs the
# next, so the pid of a program started in the background is the program's own.
as_installed=()
if [ "$(id -u)" -eq 0 ]; then
    as_installed=(unshare -m --propagation private
        sh -c 'mount --bind -o ro "$1" "$1" && shift && exec "$@"' sh "$lib")
fi

# Starts the installed application in the background.
start_app() {
    "${as_installed[@]}" "$launcher" 2>>"$work/app.err" &
    app=$!
    wait_for one_main_window || fail "no window titled \"Vantrel Brushwinder\""
}

# Runs the installed command line, which must end within a minute.
run_cli() {
    bounded 60 "brushwinder $*" "${as_installed[@]}" "$cli" "$@"
}

# The tray icon's window, as its absolute position and size "X Y W H".
tray_icon_geometry() {
    xwininfo -tree -id "$(tray_panel)" |
        sed -n 's/.*"Vantrel Brushwinder".* \([0-9]*\)x\([0-9]*\)+-\?[0-9]*+-\?[0-9]*  *+\(-\?[0-9]*\)+\(-\?[0-9]*\).*/\3 \4 \1 \2/p' |
        head -1
}

# Hides the window to the tray and opens the tray menu.
open_tray_menu() {
    if ! no_main_window; then
        bounded 20 "close_window.py" /usr/bin/python3 "$here/close_window.py" "$(main_windows)"
        wait_for no_main_window || fail "closing did not hide the window"
    fi
    wait_for icon_in_tray || fail "closing did not put the icon in the tray"
    local x y w h
    read -r x y w h < <(tray_icon_geometry) || fail "the tray shows no icon of the application"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
    wait_for menu_shown || fail "the tray menu did not open"
}

# Whether a menu of the application shows. A menu window has a menu type; Qt 6.4 on X11
# gives a context menu none, only KDE's override type beside the normal one, which a tooltip
# (the tray icon's, as the pointer rests on it) has too, but after the tooltip type.
menu_shown() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^vantrel-brushwinder$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -qE '= _NET_WM_WINDOW_TYPE_(POPUP|DROPDOWN)_MENU(,|$)|= _KDE_NET_WM_WINDOW_TYPE_OVERRIDE(,|$)' &&
            return 0
    done
    return 1
}

options_dialog() {
    xdotool search --onlyvisible --name '^Options$' 2>/dev/null | head -1
}

options_dialog_shown() {
    [ -n "$(options_dialog)" ]
}

no_options_dialog() {
    [ -z "$(options_dialog)" ]
}

# Ends the application through tray -> Exit and checks its exit code.
exit_through_tray() {
    open_tray_menu
    step "choosing Exit in the tray menu"
    xdotool key Up Return
    wait_for_exit "$app" "tray -> Exit"
    [ "$exit_status" -eq 0 ] || fail "Exit ended the application with $exit_status"
}

mkdir -p "$work/home" "$work/config" "$work/data-home" "$work/cache"
install -d -m 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data-home
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
data=$XDG_CONFIG_HOME/vantrel-brushwinder
entry=$XDG_CONFIG_HOME/autostart/vantrel-brushwinder.desktop
installed=$(cd "$lib" && ls -A)

start_x_server
start_tray_host

step "first start: the user's data folder is made and seeded"
start_app
[ -d "$data" ] || fail "the first start made no data folder $data"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data is not private: $(stat -c %a "$data")"
cmp -s "$lib/scandisk" "$data/scandisk" || fail "$data/scandisk is not the installed default"
[ -e "$entry" ] && fail "the first start wrote an autostart entry"

step "tray -> Options -> Ok saves the settings into the data folder"
open_tray_menu
xdotool key Down Down Down Return
wait_for options_dialog_shown || fail "tray -> Options showed no dialog"
eval "$(xdotool getwindowgeometry --shell "$(options_dialog)")"
xdotool mousemove $((X + 508)) $((Y + 464)) click 1 # "OK"
wait_for no_options_dialog || fail "Ok did not close the options"
wait_for test -f "$data/config.ini" || fail "Ok saved no $data/config.ini"
grep -q '^startup=0' "$data/config.ini" || fail "config.ini: $(cat "$data/config.ini")"
[ -e "$entry" ] && fail "Ok without the choice ticked wrote an autostart entry"

step "tray -> Exit saves the history"
exit_through_tray
[ -f "$data/scanhistoryfile" ] || fail "Exit saved no $data/scanhistoryfile"
[ "$(cd "$lib" && ls -A)" = "$installed" ] || fail "the application folder changed"

# The installed command line, on the same data folder: the junk file in the home folder is
# found with the installed types (*.tmp is on by default).
step "the installed command line runs on the same data folder"
status=0
run_cli --version >"$work/version.out" || status=$?
[ "$status" -eq 0 ] || fail "brushwinder --version ended with $status"
grep -q '[0-9]\.[0-9]' "$work/version.out" || fail "brushwinder --version printed: $(cat "$work/version.out")"
printf 'x' >"$HOME/left.tmp"
status=0
run_cli scan >"$work/scan.out" 2>"$work/scan.err" || status=$?
[ "$status" -eq 0 ] || fail "brushwinder scan ended with $status: $(cat "$work/scan.err")"
grep -qF "$HOME/left.tmp" "$work/scan.out" || fail "brushwinder scan did not list $HOME/left.tmp"
[ "$(cd "$lib" && ls -A)" = "$installed" ] || fail "the command line changed the application folder"

step "a restart with autostart on and an unreadable history length"
sed -i -e 's/^startup=0/startup=1/' -e 's/^saveN=.*/saveN=abc/' "$data/config.ini"
printf 'earlier|[Quick Clean]1 KB\r\n' >"$data/scanhistoryfile"
cp "$data/scanhistoryfile" "$work/history-before"
start_app
grep -qF "Exec=\"$lib/vantrel-brushwinder\"" "$entry" || fail "no autostart entry for $lib"
exit_through_tray
cmp -s "$data/scanhistoryfile" "$work/history-before" ||
    fail "Exit with saveN=abc did not keep the history: $(cat "$data/scanhistoryfile")"

echo "PASS: both programs installed, data folder $data seeded, settings and history saved there, the command line runs, autostart only when chosen"
