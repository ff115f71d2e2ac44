#!/usr/bin/env bash
# The real program at a scale of 2 on a 1600x900 screen, where its designed
# place would put most of it off the screen: it opens wholly on the screen,
# moved no further than that needs, so it touches the right and bottom edges.
#
# Usage: scale_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

trap x_cleanup EXIT
export XVFB_SCREEN=1600x900x24
x_temp_dir work
xvfb_start
cd "$work"
x_start_program env QT_SCALE_FACTOR=2 "$program"
WINDOW=$(x_find_window "Discrete Cosine Transform" 60)

geometry=$(timeout 10 xwininfo -id "$WINDOW")
field() { sed -n "s/^ *$1: *//p" <<<"$geometry"; }
left=$(field "Absolute upper-left X")
top=$(field "Absolute upper-left Y")
width=$(field Width)
height=$(field Height)
echo "window at $left,$top, $width x $height"
[[ $width == 854 && $height == 880 ]] ||
    x_fail "the window is $width x $height, not 854 x 880 (the client area's 427 x 420 and the menu bar at scale 2)"
((left >= 0 && top >= 0)) || x_fail "the window starts off the screen at $left,$top"
((left + width == 1600)) || x_fail "the window's right edge is at $((left + width)), not on the screen's at 1600"
((top + height == 900)) || x_fail "the window's bottom edge is at $((top + height)), not on the screen's at 900"
echo "PASS"
