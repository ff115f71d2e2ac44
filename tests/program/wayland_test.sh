#!/usr/bin/env bash
# The real program as a native Wayland client of a headless weston: it
# starts, asks for its window by caption, draws it once the compositor has
# configured it, and keeps running until it is ended.
#
# Usage: wayland_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/weston.sh"

APP_PID=
stop_all() {
    if [[ -n $APP_PID ]]; then
        kill -KILL "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    weston_cleanup
}
trap stop_all EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -z ${log-} || ! -f $log ]] || tail -n 20 "$log" >&2
    exit 1
}

weston_start
log=$WESTON_RUNTIME/client.log
work=$WESTON_RUNTIME/work
mkdir "$work"
cd "$work"
# The client's side of the protocol shows what it asked for and drew.
WAYLAND_DEBUG=client "$program" 2>"$log" &
APP_PID=$!

shown() {
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Discrete Cosine Transform")' "$log" &&
        grep -q 'xdg_toplevel@[0-9]*\.configure(' "$log" &&
        sed -n '/xdg_toplevel@[0-9]*\.configure(/,$p' "$log" | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer'
}
for ((tries = 0; tries < 300; tries++)); do
    shown && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before it showed its window"
    sleep 0.1
done
shown || fail "no window drawn within 30 s"
grep -q 'set_app_id("io.github.dct_teacher")' "$log" || fail "the window does not name the desktop entry as its application id"
# Still running a moment later: nothing failed once the window was up.
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended on its own"
echo "PASS"
