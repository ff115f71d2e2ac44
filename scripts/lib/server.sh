# Waiting for a display server started in the background, bounded. Sourced
# by xvfb.sh and weston.sh.

# Calls READY (a command with its arguments) until it succeeds, for at most
# 20 s and only while process PID runs; shows the server's LOG when it ends
# first. NAME and AWAITED make the message: "Xvfb did not report a display".
#
# Usage: server_ready NAME PID LOG AWAITED READY...
server_ready() {
    local name=$1 pid=$2 log=$3 awaited=$4
    shift 4
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        "$@" && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$name exited early:" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "$name did not $awaited within 20 s" >&2
    return 1
}
