# A private Wayland compositor (weston) for the program and its tests.
# Sourced (not run); callers call weston_cleanup from their EXIT trap. Every
# wait here is bounded.

source "$(dirname "${BASH_SOURCE[0]}")/server.sh"

WESTON_PID=
WESTON_RUNTIME=
# Only the shell that started the compositor may stop it (see xvfb.sh).
WESTON_OWNER=$BASHPID

# Starts weston in a runtime directory of its own and exports XDG_RUNTIME_DIR,
# WAYLAND_DISPLAY and QT_QPA_PLATFORM for it, so that Qt programs started
# afterwards are native Wayland clients and nothing reaches the caller's
# desktop. The backend is headless unless one is given: the headless backend
# has no seat, so no window there ever gets the keyboard focus; weston's X11
# backend, on a private X server started before (xvfb.sh), has one.
weston_start() {
    local backend=${1:-headless-backend.so}
    WESTON_RUNTIME=$(mktemp -d)
    chmod 700 "$WESTON_RUNTIME"
    local socket=wayland-dct
    # No on-screen keyboard, panel or screen lock: nothing of the compositor's
    # own may take the keyboard focus from the window under test.
    cat >"$WESTON_RUNTIME/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
locking=false
[input-method]
path=
INI
    XDG_RUNTIME_DIR=$WESTON_RUNTIME weston --backend="$backend" --socket="$socket" \
        --config="$WESTON_RUNTIME/weston.ini" --width=1024 --height=768 \
        >"$WESTON_RUNTIME/weston.log" 2>&1 &
    WESTON_PID=$!
    server_ready weston "$WESTON_PID" "$WESTON_RUNTIME/weston.log" "open its socket" \
        test -S "$WESTON_RUNTIME/$socket" || return 1
    export XDG_RUNTIME_DIR=$WESTON_RUNTIME WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
    unset DISPLAY
}

weston_cleanup() {
    [[ $BASHPID == "$WESTON_OWNER" ]] || return 0
    if [[ -n $WESTON_PID ]]; then
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
        WESTON_PID=
    fi
    [[ -z $WESTON_RUNTIME ]] || rm -rf "$WESTON_RUNTIME"
    WESTON_RUNTIME=
}
