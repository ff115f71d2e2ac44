#!/usr/bin/env bash
# Makes the README's picture of exploring the plot: the cosine of coefficient
# 2 chosen from the plot's menu, the fifth sample's dot dragged up from it,
# and the menu open again with its examples. The menu is a window of its
# own, so the screen is grabbed around the main window rather than the
# window alone.
#
# Usage: screenshot_explore.sh [-p PROGRAM] [OUTPUT.png]
#   -p PROGRAM  the program to photograph; without it the release build is
#               set up and built first, as scripts/run.sh does
#   OUTPUT.png  where the picture goes; docs/explore.png by default
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/xvfb_lib.sh"

program=
while getopts p: option; do
    case $option in
        p) program=$OPTARG ;;
        *) echo "usage: screenshot_explore.sh [-p PROGRAM] [OUTPUT.png]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
output=${1:-$root/docs/explore.png}

if [[ -z $program ]]; then
    "$root/scripts/install-deps.sh"
    cmake -S "$root" -B "$root/build/program" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$root/build/program" -j "$(nproc)" --target dct-teacher
    program=$root/build/program/src/main/dct-teacher
fi
program=$(realpath "$program")
output=$(realpath -m "$output")
mkdir -p "$(dirname "$output")"

trap x_cleanup EXIT
x_open_main_window "$program"

# Shift+F10 opens the menu; Down picks its first entry, Examples, and Right
# opens that on its first example. "Cosine k = 2" is the seventh.
xdotool key shift+F10
sleep 0.3
xdotool key Down Right
sleep 0.3
xdotool key Down Down Down Down Down Down Return
sleep 0.3

# The fifth dot stands in column 238; cosine 2 puts it at 128 + 100·cos(9π/8),
# 36, on row 112. Drag it up to the +200 line, row 67.
xdotool mousemove --window "$WINDOW" 238 112 mousedown 1
for row in 100 85 67; do
    sleep 0.1
    xdotool mousemove --window "$WINDOW" 238 "$row"
done
sleep 0.1
xdotool mouseup 1

# The menu again, near the top left so that Examples opens to its right
# and whole, over the plot rather than the fields.
xdotool mousemove --window "$WINDOW" 120 8 click 3
sleep 0.3
xdotool key Down Right
sleep 0.5

# The window as placed by the program, and room right of it for the menus.
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
import -window root -crop "$((WIDTH + 80))x${HEIGHT}+${X}+${Y}" +repage grab.png
mv grab.png "$output"
echo "$output"
