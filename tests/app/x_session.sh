# Sourced by the end-to-end checks: a private X server and Debian's trayer as the
# notification area, each checked to answer before anything uses it, and ended in order
# at exit, the X server waited for, so a later server cannot lose its socket to this one's
# shutdown. The sourcing script sets `work` (a temporary folder it removes) and may set
# `app` to the pid of the application it started.
app=""
tray=""
server=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 20 seconds for a command to succeed.
wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Ends a child process and waits for it, forcibly after 10 seconds.
end_child() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

end_x_session() {
    end_child "$app"
    end_child "$tray"
    end_child "$server"
    app="" tray="" server=""
}

display_answers() {
    xdpyinfo -display "$DISPLAY" >/dev/null 2>&1
}

# Starts Xvfb on a display number it picks itself (unlike xvfb-run -a, two checks started
# at the same moment cannot end up on one display) and waits until it answers. With
# -noreset it does not reset when its last client leaves (the check that it answers, say),
# so a program started in that moment finds it.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    server=$!
    wait_for test -s "$work/display" || fail "no X server: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(cat "$work/display")
    wait_for display_answers || fail "the X server on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
}

tray_panel() {
    xdotool search --name '^panel$' 2>/dev/null | head -1
}

# Whether trayer shows its panel; fails at once when trayer has ended.
tray_shown() {
    [ -n "$(tray_panel)" ] && return 0
    kill -0 "$tray" 2>/dev/null || return 2
    return 1
}

wait_for_tray() {
    local status
    for _ in $(seq 200); do
        status=0
        tray_shown || status=$?
        [ "$status" -eq 0 ] && return 0
        [ "$status" -eq 2 ] && return 1
        sleep 0.1
    done
    return 1
}

# Starts trayer, once more when the first one does not come up.
start_tray_host() {
    for attempt in 1 2; do
        trayer --edge top --align right --widthtype pixel --width 80 --heighttype pixel \
            --height 24 >"$work/trayer-$attempt.log" 2>&1 &
        tray=$!
        wait_for_tray && return 0
        end_child "$tray"
        tray=""
        display_answers || fail "the X server on $DISPLAY stopped answering"
    done
    fail "the tray host did not start: $(cat "$work"/trayer-*.log)"
}

icon_in_tray() {
    local panel
    panel=$(tray_panel)
    [ -n "$panel" ] && xwininfo -tree -id "$panel" | grep -q '"Vantrel Brushwinder"'
}

main_windows() {
    xdotool search --onlyvisible --name '^Vantrel Brushwinder$' 2>/dev/null || true
}

one_main_window() {
    [ "$(main_windows | wc -l)" -eq 1 ]
}

no_main_window() {
    [ -z "$(main_windows)" ]
}
