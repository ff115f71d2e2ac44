#!/usr/bin/env bash
# The real program on a private X server, driven from the keyboard as a user
# would: it shows its window, takes eight typed samples, prints "text.txt"
# into its working directory with Alt+P, and exits 0 when its window is
# closed through the window manager's protocol.
#
# Usage: program_test.sh PROGRAM X-CLOSE-WINDOW
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
x_program_test "$@"
x_open_main_window "$program"

# The focus starts on "Show All"; the count field and Print come before Data1.
# Data8 is left without a Tab: Alt+P must take its unfinished typing over.
xdotool key Tab Tab Tab
for sample in 100 120 140 160 180 200 220; do
    xdotool type "$sample"
    xdotool key Tab
done
xdotool type 240
xdotool key alt+p

x_wait_for_print
[[ -f text.txt ]] || x_fail "no text.txt in the working directory after Alt+P"

size=$(stat -c %s text.txt)
[[ $size == 1595 ]] || x_fail "text.txt is $size bytes, expected 1595"
lines=$(wc -l <text.txt)
[[ $lines == 71 ]] || x_fail "text.txt has $lines lines, expected 71"
first=$(head -n 1 text.txt)
[[ $first == $'100.000000\t0.000000\t100.000000\t0\r' ]] \
    || x_fail "line 1 is $(printf %q "$first")"
last=$(sed -n 71p text.txt)
[[ $last == $'240.000000\t7.000000\r' ]] \
    || x_fail "line 71 is $(printf %q "$last") (Data8 not taken over?)"
[[ $(tail -c 2 text.txt | od -An -tx1) == " 0d 0a" ]] \
    || x_fail "text.txt does not end with CR LF"

x_close_expecting_success "$close_window"
echo "PASS"
