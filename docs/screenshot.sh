#!/bin/bash
# Takes a screenshot of the main window of the real executable on a virtual X server, with
# a temporary home, data folder and status of a clean made just now.
#
#   docs/screenshot.sh BUILD-BIN-FOLDER OUT.png [light|dark] [overview|results]
#
# "results" runs a Quick Clean over a made-up home holding the junk of a few applications
# (the other Quick Clean folders are empty temporary ones) and shoots the results page.
# SIZE=WxH resizes the window first.
# "dark" hands the application a dark colour scheme the way KDE Plasma does: the scheme's
# colours in kdeglobals, which Qt's own KDE platform theme reads in a Plasma session.
# WHOLE_SCREEN=1 takes the whole screen instead of the window; SCREEN sets the virtual
# screen (default 1600x1200x24); QT_SCALE_FACTOR and other Qt variables pass through. The README's pictures are made by:
#   docs/screenshot.sh build/bin docs/screenshot-main.png
#   docs/screenshot.sh build/bin docs/screenshot-main-dark.png dark
#   SIZE=1280x800 SCREEN=1400x900x24 docs/screenshot.sh build/bin docs/screenshot-results.png light results
#   SIZE=1280x800 SCREEN=1400x900x24 docs/screenshot.sh build/bin docs/screenshot-results-dark.png dark results
#   QT_SCALE_FACTOR=2 SCREEN=1600x1200x24 docs/screenshot.sh build/bin docs/screenshot-results-scale2.png light results
set -euo pipefail

bin=$(cd "$1" && pwd)
out=$(realpath -m "$2")
scheme=${3:-light}
page=${4:-overview}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

data=$work/data
mkdir -p "$data" "$work/home" "$work/config" "$work/data-home" "$work/cache"
install -d -m 700 "$work/runtime"
cp "$bin/vantrel-brushwinder" "$bin/scan.avi" "$bin/scandisk" "$data/"
now=$(date '+%Y-%m-%d %H:%M')
printf '[Overview]\r\nfixLasttime=%s\r\nhealthTime=%s\r\nmax=1287\r\nsize=48213 KB  [47 MB ]\r\nfreed=39117\r\nmoved=9096\r\n' \
    "$now" "$now" >"$data/config.ini"
# The last cleans, oldest first, as the overview's chart reads them.
printf '%s|[Quick Clean] %s\r\n' \
    "2026-11-20 18:02:11" "12 MB freed" \
    "2026-11-27 09:15:40" "3.4 MB freed, 1.1 MB moved to the trash" \
    "2026-12-04 20:41:05" "850 KB freed" \
    "$now:00" "38 MB freed, 8.9 MB moved to the trash" >"$data/scanhistoryfile"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data-home
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
# The Quick Clean's other folders, empty.
mkdir -p "$work/var" "$work/opt" "$work/tmp"
export SystemRoot=$work/var ProgramFiles=$work/opt temp=$work/tmp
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

# A file of SIZE bytes at PATH below the home, its folders made.
junk() {
    mkdir -p "$(dirname "$HOME/$1")"
    head -c "$2" /dev/zero >"$HOME/$1"
}
if [ "$page" = results ]; then
    export XDG_CACHE_HOME=$HOME/.cache
    for i in $(seq 14); do junk ".cache/mesa_shader_cache/$(printf %02x "$i")/blob" $((900000 + i * 37000)); done
    for i in $(seq 30); do junk ".cache/thumbnails/large/t$i.png" 210000; done
    for i in $(seq 6); do junk ".cache/pip/http-v2/$i/body" 1900000; done
    junk .cache/yarn/v6/npm-left-pad/package.tgz 4200000
    junk .var/app/org.gnome.Builder/cache/gnome-builder/index.db 6300000
    junk .config/Code/Cache/Cache_Data/data_1 3100000
    junk .config/Code/Cache/Cache_Data/index 4096
    junk ".config/Code/Code Cache/js/index" 4096
    junk ".config/Code/Code Cache/js/a1" 2400000
    junk Projects/site/node_modules/.cache/babel/x.json 1700000
    junk Downloads/setup.tmp 350000
    junk Documents/report.docx.tmp 42000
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
if [ "$3" = results ]; then
    # "Quick Clean" on the overview, by its place in the window at its first size.
    scale=${QT_SCALE_FACTOR:-1}
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 322 * scale)) $((Y + 349 * scale)) click 1
    sleep 5
fi
if [ -n "${SIZE:-}" ]; then
    xdotool windowmove "$window" 0 0 windowsize "$window" "${SIZE%x*}" "${SIZE#*x}"
    sleep 1
fi
if [ "${WHOLE_SCREEN:-0}" = 1 ]; then
    import -window root "$2"
else
    import -window "$window" "$2"
fi
SH
xvfb-run -a -s "-screen 0 ${SCREEN:-1600x1200x24}" bash "$work/shoot.sh" "$data" "$out" "$page"
echo "$out"
