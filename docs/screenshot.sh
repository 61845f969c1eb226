#!/bin/bash
# Takes a screenshot of the main window of the real executable on a virtual X server, with
# a temporary home, data folder and status of a clean made just now.
#
#   docs/screenshot.sh BUILD-BIN-FOLDER OUT.png [light|dark]
#
# "dark" hands the application a dark colour scheme the way KDE Plasma does: the scheme's
# colours in kdeglobals, which Qt's own KDE platform theme reads in a Plasma session.
# WHOLE_SCREEN=1 takes the whole screen instead of the window; SCREEN sets the virtual
# screen (default 1600x1200x24); QT_SCALE_FACTOR and other Qt variables pass through. The README's pictures are made by:
#   docs/screenshot.sh build/bin docs/screenshot-main.png
#   docs/screenshot.sh build/bin docs/screenshot-main-dark.png dark
set -euo pipefail

bin=$(cd "$1" && pwd)
out=$(realpath -m "$2")
scheme=${3:-light}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

data=$work/data
mkdir -p "$data" "$work/home" "$work/config" "$work/data-home" "$work/cache"
install -d -m 700 "$work/runtime"
cp "$bin/vantrel-brushwinder" "$bin/scan.avi" "$bin/scandisk" "$data/"
printf '[Overview]\r\nfixLasttime=%s\r\nmax=1287\r\nsize=48213 KB  [47 MB ]\r\n' \
    "$(date '+%Y-%m-%d %H:%M')" >"$data/config.ini"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data-home
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
export QT_STYLE_OVERRIDE=Fusion
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME
if [ "$scheme" = dark ]; then
    # The colours of KDE's Breeze Dark scheme.
    cat >"$XDG_CONFIG_HOME/kdeglobals" <<'INI'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundAlternate=49,54,59
BackgroundNormal=35,38,41
ForegroundLink=41,128,185
ForegroundNormal=239,240,241
ForegroundVisited=127,140,141

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
INI
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
else
    export XDG_CURRENT_DESKTOP=none
    unset KDE_SESSION_VERSION
fi

cat >"$work/shoot.sh" <<'SH'
set -euo pipefail
"$1/vantrel-brushwinder" &
app=$!
trap 'kill $app 2>/dev/null || true; wait $app 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Vantrel Brushwinder$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
sleep 1.5 # the first paint, and the animation's first frame
if [ "${WHOLE_SCREEN:-0}" = 1 ]; then
    import -window root "$2"
else
    import -window "$window" "$2"
fi
SH
xvfb-run -a -s "-screen 0 ${SCREEN:-1600x1200x24}" bash "$work/shoot.sh" "$data" "$out"
echo "$out"
