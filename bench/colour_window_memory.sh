#!/usr/bin/env bash
# The peak memory (maximum resident set) of the Image Block window in colour
# on colour photographs, two builds side by side: each picture's runs take
# turns, the earlier build first. The program is started on the picture at
# a sampling (--image PICTURE --colour SAMPLING) and runs until the window
# reads out the colour pass's figures over the accessibility bus: the
# colour pixels read, their planes made and the whole pass done. Each figure
# is given in bytes per pixel of the picture, the program's own room
# counted in.
#
# Usage: colour_window_memory.sh OLD-PROGRAM NEW-PROGRAM PHOTOGRAPH X-CLOSE-WINDOW [ROUNDS [SIZES...]]
#   (PROGRAM is build/<tree>/src/app/dct-teacher, PHOTOGRAPH
#   build/release/bench/photograph, X-CLOSE-WINDOW
#   build/release/tests/program/x_close_window; ROUNDS 3 by default, SIZES
#   as 4000x3000, by default 4000x3000 8000x6000)
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
photograph=$(realpath "$3")
close_window=$(realpath "$4")
rounds=${5:-3}
shift $(($# < 5 ? $# : 5))
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(4000x3000 8000x6000)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../scripts/lib/xvfb.sh"
trap x_cleanup EXIT
x_temp_dir pictures
x_temp_dir runs

# The window's peak in kilobytes, from its start on the picture until the
# colour figures of the whole picture are read out.
window_peak() {
    local program=$1 picture=$2 sampling=$3
    x_open_another_main_window /usr/bin/time -f %M -o "$runs/window-peak" "$program" --image "$picture" --colour "$sampling"
    x_find_window "Image Block" 120 >/dev/null
    timeout 300 /usr/bin/python3 "$here/window_figures_wait.py" >"$runs/figures" \
        || x_fail "the Image Block window of $program never showed the colour figures of $picture"
    grep -q "over R, G and B" "$runs/figures" || x_fail "$program showed no colour figures of $picture"
    x_close_expecting_success "$close_window"
    cat "$runs/window-peak"
}

x_private_session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xvfb_start

per_pixel() { awk -v kb="$1" -v px="$2" 'BEGIN { printf "%.2f", kb * 1024 / px }'; }

printf '%-22s %-8s %5s %9s %9s %8s %8s\n' picture sampling round old-MB new-MB old-B/px new-B/px
for size in "${sizes[@]}"; do
    width=${size%x*}
    height=${size#*x}
    pixels=$((width * height))
    for format in jpg png; do
        picture=$pictures/colour-$size.$format
        "$photograph" "$width" "$height" colour "$picture"
        for sampling in 4:2:0 4:4:4; do
            for ((round = 1; round <= rounds; ++round)); do
                before=$(window_peak "$old" "$picture" "$sampling")
                after=$(window_peak "$new" "$picture" "$sampling")
                printf '%-22s %-8s %5d %9d %9d %8s %8s\n' "$(basename "$picture")" "$sampling" "$round" \
                    $((before / 1024)) $((after / 1024)) "$(per_pixel "$before" "$pixels")" "$(per_pixel "$after" "$pixels")"
            done
        done
        rm -f "$picture"
    done
done
