# Sourced by the end-to-end checks: a private X server and Debian's trayer as the
# notification area, each checked to answer before anything uses it, and ended in order
# at exit, the X server waited for, so a later server cannot lose its socket to this one's
# shutdown. The sourcing script sets `work` (a temporary folder it removes) and may set
# `app` to the pid of the application it started, with its standard error in
# "$work/app.err".
#
# Every wait is bounded. A check that fails, or a wait that runs out, says which step it
# was at and prints what it saw: the application's windows with their types and the
# application's standard error.
app=""
tray=""
server=""
watchdog=""
last_step="setting up"

# Names the step the check is at; a failure repeats it.
step() {
    last_step=$*
    echo "-- $last_step"
}

# What the X server shows of the application: each of its windows with name and type.
show_windows() {
    [ -n "${DISPLAY:-}" ] || return 0
    echo "Windows of the application:"
    local id
    for id in $(xdotool search --classname '^vantrel-brushwinder$' 2>/dev/null); do
        printf '  %s %s %s\n' "$id" \
            "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/.*Map State: //p')" \
            "$(xprop -id "$id" WM_NAME _NET_WM_WINDOW_TYPE 2>/dev/null | tr '\n' ' ')"
    done
}

fail() {
    echo "FAIL: $*" >&2
    {
        echo "Last step: $last_step"
        show_windows
        if [ -s "$work/app.err" ]; then
            echo "Standard error of the application:"
            tail -n 60 "$work/app.err"
        fi
    } >&2
    exit 1
}

# Ends the check with a failure when it is not over after SECONDS: a last guard below CTest's
# timeout, which would kill the check without a word about where it stood. Every wait has a
# bound of its own, so this one is for a command that hangs: the failure is reported once
# that command returns, and the check's children are ended when it does not within 5 s.
start_watchdog() {
    local seconds=$1 check=$$
    (
        sleeper=""
        trap '[ -z "$sleeper" ] || kill "$sleeper"; exit 0' TERM
        sleep "$seconds" &
        sleeper=$!
        wait "$sleeper"
        kill -USR1 "$check"
        sleep 5 &
        sleeper=$!
        wait "$sleeper"
        pkill -TERM -P "$check"
    ) >/dev/null 2>&1 &
    watchdog=$!
    trap 'fail "the check did not end within '"$seconds"' s"' USR1
}

# The X clients wait for the server without a bound of their own; each call gets one.
xdotool() { timeout -k 2 10 xdotool "$@"; }
xprop() { timeout -k 2 10 xprop "$@"; }
xwininfo() { timeout -k 2 10 xwininfo "$@"; }
xdpyinfo() { timeout -k 2 10 xdpyinfo "$@"; }

# Waits up to 20 seconds for a command to succeed.
wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

running() {
    kill -0 "$1" 2>/dev/null
}

ended() {
    ! running "$1"
}

# Ends a child process and waits for it, forcibly after 10 seconds.
end_child() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 100); do
        running "$pid" || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# wait_for_exit PID WHAT: waits up to 20 seconds for the child to end and sets
# `exit_status`; a child that does not end is ended (SIGTERM, then SIGKILL) and the check
# fails, saying that WHAT did not end it.
wait_for_exit() {
    local pid=$1 what=$2
    if ! wait_for ended "$pid"; then
        end_child "$pid"
        [ "$pid" = "$app" ] && app=""
        fail "$what did not end the application within 20 s"
    fi
    exit_status=0
    wait "$pid" || exit_status=$?
    [ "$pid" = "$app" ] && app=""
    return 0
}

# bounded SECONDS WHAT COMMAND...: runs a command that must end by itself; one still
# running after SECONDS is ended and the check fails.
bounded() {
    local seconds=$1 what=$2 status=0
    shift 2
    timeout -k 5 "$seconds" "$@" || status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        fail "$what did not end within $seconds s"
    fi
    return "$status"
}

end_x_session() {
    trap - USR1
    end_child "$watchdog"
    end_child "$app"
    end_child "$tray"
    end_child "$server"
    watchdog="" app="" tray="" server="" panel=""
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

# trayer's panel window, found once when trayer comes up. A search of the window tree can
# come back empty while other windows come and go, so later steps use the id found then.
panel=""
tray_panel() {
    echo "$panel"
}

# Whether trayer shows its panel; fails at once when trayer has ended.
tray_shown() {
    panel=$(xdotool search --name '^panel$' 2>/dev/null | head -1)
    [ -n "$panel" ] && return 0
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
