#!/usr/bin/env bash
# The peak memory (maximum resident set) of photographs of 12, 48 and 108
# megapixels, JPEG and PNG, colour and grey, in two or more builds side by
# side: each picture's runs take turns, the builds in the order given. On
# the command line --block-samples, --figures, --jpeg and --compressed, each
# alone; in the window, the program started on the picture until the Image
# Block window reads the whole picture's figures (over the accessibility
# bus), then closed ("window"), and the same with the quality slider dragged
# by the mouse for three seconds once they are shown, until the figures of
# the quality it stopped at are ("drag"). Each figure is given in bytes per
# pixel of the picture, with the last build's over each earlier one's, and
# each run must have done its work: its output made, the figures shown.
#
# Usage: picture_memory.sh PHOTOGRAPH X-CLOSE-WINDOW PROGRAM... [SIZE...]
#   (PHOTOGRAPH is build/release/bench/photograph, X-CLOSE-WINDOW
#   build/release/tests/program/x_close_window, each PROGRAM
#   build/<tree>/src/app/dct-teacher, the earliest first; each SIZE as
#   4000x3000, by default 4000x3000 8000x6000 12000x9000)
set -euo pipefail
photograph=$(realpath "$1")
close_window=$(realpath "$2")
shift 2
programs=()
sizes=()
for argument in "$@"; do
    if [[ $argument =~ ^[0-9]+x[0-9]+$ ]]; then sizes+=("$argument"); else programs+=("$(realpath "$argument")"); fi
done
[[ ${#programs[@]} -ge 2 ]] || { echo "usage: picture_memory.sh PHOTOGRAPH X-CLOSE-WINDOW PROGRAM... [SIZE...]" >&2; exit 2; }
[[ ${#sizes[@]} -gt 0 ]] || sizes=(4000x3000 8000x6000 12000x9000)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../scripts/lib/xvfb.sh"
trap x_cleanup EXIT
x_temp_dir pictures
x_temp_dir runs

# One command line's peak in kilobytes; fails unless it ended well and wrote
# what it was asked for.
command_peak() {
    local program=$1 picture=$2 output=$3
    local dir=$runs/cli
    rm -rf "$dir" && mkdir "$dir"
    local args=(--image "$picture")
    case $output in
        --block-samples|--figures) args+=("$output") ;;
        --jpeg) args+=(--jpeg "$dir/out.jpg") ;;
        --compressed) args+=(--compressed "$dir/out.png") ;;
    esac
    /usr/bin/time -f %M -o "$dir/peak" "$program" "${args[@]}" >"$dir/out" 2>"$dir/err" \
        || x_fail "$program ${args[*]} ended with $(cat "$dir/err")"
    case $output in
        --block-samples) [[ $(wc -l <"$dir/out") == 8 ]] ;;
        --figures) grep -q '^bits-per-pixel' "$dir/out" ;;
        --jpeg) [[ -s $dir/out.jpg ]] ;;
        --compressed) [[ -s $dir/out.png ]] ;;
    esac || x_fail "$program ${args[*]} did not write its output"
    cat "$dir/peak"
}

# The window's peak in kilobytes, from its start on the picture until the
# figures of the whole picture are read out, and with "drag" until those of
# the quality the slider was dragged to are.
window_peak() {
    local program=$1 picture=$2 drag=${3:-}
    x_open_another_main_window /usr/bin/time -f %M -o "$runs/window-peak" "$program" --image "$picture"
    x_find_window "Image Block" 120 >/dev/null
    timeout 300 /usr/bin/python3 "$here/window_figures_wait.py" >"$runs/figures" \
        || x_fail "the Image Block window of $program never showed the figures of $picture"
    if [[ -n $drag ]]; then
        timeout 300 /usr/bin/python3 "$here/window_slider_drag.py" >"$runs/dragged" \
            || x_fail "the quality slider of $program was not dragged over $picture"
    fi
    x_close_expecting_success "$close_window"
    cat "$runs/window-peak"
}

x_private_session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xvfb_start

per_pixel() { awk -v kb="$1" -v px="$2" 'BEGIN { printf "%.2f", kb * 1024 / px }'; }
ratio() { awk -v last="$1" -v earlier="$2" 'BEGIN { printf "%.2f", last / earlier }'; }

header=$(printf '%-22s %-16s' picture output)
for ((i = 0; i < ${#programs[@]}; i++)); do header+=$(printf ' %8s %7s' "MB-$i" "B/px-$i"); done
for ((i = 0; i < ${#programs[@]} - 1; i++)); do header+=$(printf ' %9s' "last/$i"); done
echo "$header"
for ((i = 0; i < ${#programs[@]}; i++)); do echo "# $i: ${programs[i]}"; done
last=$((${#programs[@]} - 1))
for size in "${sizes[@]}"; do
    width=${size%x*}
    height=${size#*x}
    pixels=$((width * height))
    for kind in colour grey; do
        for format in jpg png; do
            picture=$pictures/$kind-$size.$format
            "$photograph" "$width" "$height" "$kind" "$picture"
            for output in --block-samples --figures --jpeg --compressed window drag; do
                peaks=()
                for program in "${programs[@]}"; do
                    case $output in
                        window) peaks+=("$(window_peak "$program" "$picture")") ;;
                        drag) peaks+=("$(window_peak "$program" "$picture" drag)") ;;
                        *) peaks+=("$(command_peak "$program" "$picture" "$output")") ;;
                    esac
                done
                line=$(printf '%-22s %-16s' "$(basename "$picture")" "$output")
                for peak in "${peaks[@]}"; do line+=$(printf ' %8d %7s' $((peak / 1024)) "$(per_pixel "$peak" "$pixels")"); done
                for ((i = 0; i < last; i++)); do line+=$(printf ' %9s' "$(ratio "${peaks[last]}" "${peaks[i]}")"); done
                echo "$line"
            done
            rm -f "$picture"
        done
    done
done
