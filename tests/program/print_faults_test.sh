#!/usr/bin/env bash
# Print under faults in the real program, started under a file-size limit
# of one block as a careless shell would leave it: the limit, a pipe whose
# reader takes ten bytes and leaves, and a pipe without a reader each give
# an error box or a clean write; the program lives on, the earlier
# text.txt stays as it was, and the window still closes with status 0.
#
# Usage: print_faults_test.sh PROGRAM X-CLOSE-WINDOW
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
x_program_test "$@"
x_temp_dir tools
limited=$tools/limited
printf '#!/bin/bash\nulimit -f 1\nexec %q\n' "$program" >"$limited"
chmod +x "$limited"
x_open_main_window "$limited"

# The error box has the window's caption; it is the other visible window.
error_box() {
    timeout 5 xdotool search --onlyvisible --name "^Discrete Cosine Transform\$" | grep -vx "$WINDOW" | head -n 1
}

# Presses Alt+P and waits for the error box, which it then closes.
print_expecting_error_box() {
    local box= tries
    x_focus "$WINDOW"
    xdotool key alt+p
    for ((tries = 0; tries < 30; tries++)); do
        box=$(error_box || true)
        [[ -n $box ]] && break
        sleep 0.1
    done
    [[ -n $box ]] || x_fail "$1: no error box within 3 s"
    kill -0 "$APP_PID" 2>/dev/null || x_fail "$1: the program died"
    x_focus "$box"
    xdotool key Return
    for ((tries = 0; tries < 30; tries++)); do
        [[ -z $(error_box || true) ]] && return 0
        sleep 0.1
    done
    x_fail "$1: the error box did not close"
}

printf 'earlier\r\n' >text.txt
print_expecting_error_box "file-size limit"
[[ $(cat text.txt) == $'earlier\r' ]] || x_fail "the earlier text.txt was changed"
[[ $(ls -A) == text.txt ]] || x_fail "files left behind: $(ls -A | tr '\n' ' ')"

rm text.txt
mkfifo text.txt
head -c 10 text.txt >received &
reader=$!
x_focus "$WINDOW"
xdotool key alt+p
x_wait_exit "$reader" 10 || x_fail "the reader got no text"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || x_fail "the program died when the reader left"
[[ $(wc -c <received) == 10 && $(cat received) == *0.000000* ]] || x_fail "the reader got $(od -c received)"
[[ -z $(error_box || true) ]] || x_fail "an error box though the reader took the text"

print_expecting_error_box "pipe without a reader"
[[ -p text.txt ]] || x_fail "the pipe was replaced"

x_close_expecting_success "$close_window"
echo "PASS"
