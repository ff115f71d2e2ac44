#!/usr/bin/env bash
# The peak memory (maximum resident set) of photographs of 12, 48 and 108
# megapixels, JPEG and PNG, colour and grey, in two builds side by side: each
# picture's runs take turns, the earlier build first. On the command line
# --block-samples, --figures, --jpeg and --compressed, each alone; in the
# window, the program started on the picture until the Image Block window
# reads the whole picture's figures (over the accessibility bus), then
# closed. Each figure is given in bytes per pixel of the picture, and each
# run must have done its work: its output made, the figures shown.
#
# Usage: picture_memory.sh OLD-PROGRAM NEW-PROGRAM PHOTOGRAPH X-CLOSE-WINDOW [SIZES...]
#   (PROGRAM is build/<tree>/src/app/dct-teacher, PHOTOGRAPH
#   build/release/bench/photograph, X-CLOSE-WINDOW
#   build/release/tests/program/x_close_window; SIZES as 4000x3000, by
#   default 4000x3000 8000x6000 12000x9000)
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
photograph=$(realpath "$3")
close_window=$(realpath "$4")
shift 4
sizes=("$@")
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
# figures of the whole picture are read out.
window_peak() {
    local program=$1 picture=$2
    x_open_another_main_window /usr/bin/time -f %M -o "$runs/window-peak" "$program" --image "$picture"
    x_find_window "Image Block" 120 >/dev/null
    timeout 300 /usr/bin/python3 "$here/window_figures_wait.py" >"$runs/figures" \
        || x_fail "the Image Block window of $program never showed the figures of $picture"
    x_close_expecting_success "$close_window"
    cat "$runs/window-peak"
}

x_private_session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
xvfb_start

per_pixel() { awk -v kb="$1" -v px="$2" 'BEGIN { printf "%.2f", kb * 1024 / px }'; }

printf '%-22s %-16s %9s %9s %7s %7s\n' picture output old-MB new-MB old-B/px new-B/px
for size in "${sizes[@]}"; do
    width=${size%x*}
    height=${size#*x}
    pixels=$((width * height))
    for kind in colour grey; do
        for format in jpg png; do
            picture=$pictures/$kind-$size.$format
            "$photograph" "$width" "$height" "$kind" "$picture"
            for output in --block-samples --figures --jpeg --compressed window; do
                if [[ $output == window ]]; then
                    before=$(window_peak "$old" "$picture")
                    after=$(window_peak "$new" "$picture")
                else
                    before=$(command_peak "$old" "$picture" "$output")
                    after=$(command_peak "$new" "$picture" "$output")
                fi
                printf '%-22s %-16s %9d %9d %7s %7s\n' "$(basename "$picture")" "$output" \
                    $((before / 1024)) $((after / 1024)) "$(per_pixel "$before" "$pixels")" "$(per_pixel "$after" "$pixels")"
            done
            rm -f "$picture"
        done
    done
done
