#!/usr/bin/env bash
# Makes the README's picture from the running program: a single spike of 255
# at sample 1 with "Show All" ticked, so the rebuilt signal shows as the
# continuous curve. Only the window is grabbed, no desktop around it.
#
# Usage: screenshot.sh [-p PROGRAM] [OUTPUT.png]
#   -p PROGRAM  the program to photograph; without it the release build is
#               set up and built first, as scripts/run.sh does
#   OUTPUT.png  where the picture goes; docs/screenshot.png by default
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/xvfb_lib.sh"

program=
while getopts p: option; do
    case $option in
        p) program=$OPTARG ;;
        *) echo "usage: screenshot.sh [-p PROGRAM] [OUTPUT.png]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
output=${1:-$root/docs/screenshot.png}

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

# From "Show All" past the count field and Print to Data1; the Tab after 255
# takes the sample over. Four Shift+Tabs lead back to "Show All", and Space
# ticks it.
xdotool key Tab Tab Tab
xdotool type 255
xdotool key Tab
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space

x_grab_settled "$WINDOW" grab.png
mv grab.png "$output"
echo "$output"
