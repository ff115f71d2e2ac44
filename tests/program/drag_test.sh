#!/usr/bin/env bash
# The real program on a private X server, driven by the mouse: the dot of
# sample 3 is dragged from the zero line up to the +100 line and released,
# then Alt+P prints, and text.txt carries the dragged sample.
#
# Usage: drag_test.sh PROGRAM X-CLOSE-WINDOW
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
x_program_test "$@"
x_open_main_window "$program"

# The plot fills the top 244 rows of the client area below the menu bar as
# designed: the third dot is centred in column 139 on the zero line, row
# 122; the +100 line is row 94, whose middle whole number is 101.
bar=$(x_menu_bar_height "$WINDOW")
x_drag_dot 139 $((bar + 122)) $((bar + 115)) $((bar + 105)) $((bar + 94))
xdotool key alt+p

x_wait_for_print
[[ -f text.txt ]] || x_fail "no text.txt in the working directory after the drag and Alt+P"
line3=$(sed -n 3p text.txt)
[[ $line3 == *$'\t0.200000\t101.000000\t2\r' ]] || x_fail "line 3 is $(printf %q "$line3")"
line1=$(sed -n 1p text.txt)
[[ $line1 == *$'\t0.000000\t0.000000\t0\r' ]] || x_fail "line 1 is $(printf %q "$line1")"

x_close_expecting_success "$close_window"
echo "PASS"
