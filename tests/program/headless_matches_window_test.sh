#!/usr/bin/env bash
# For a few start states and plot sizes, what --print and --plot write
# without a window must be what the window, opened in the same state and
# size, prints with Alt+P, byte for byte, and shows in its plot area, pixel
# for pixel.
#
# Usage: headless_matches_window_test.sh PROGRAM X-CLOSE-WINDOW
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
x_program_test "$@"
x_temp_dir headless
xvfb_start

# A start state, then the size of the plot area.
states=(
    "|427x244"
    "--samples 100,120,140,160,180,200,220,240 --count 3 --show-all|427x244"
    "--samples 0,0,200,0,0,0,0,0 --count 2|427x244"
    "--samples -2147483648,\$7FFFFFFF,-1,0x10,255,0,1000,-1000 --count 1|427x244"
    "--samples 255,0,0,0,0,0,0,0 --count 8 --show-all|427x244"
    "--samples 100,120,140,160,180,200,220,240 --count 3 --show-all|600x300"
    "--samples 0,0,200,0,0,0,0,0 -style Windows|427x244"
)
# The two strips of controls below the plot area, and the menu bar above
# it, measured on each window that opens at the designed size (its height
# depends on the style) and kept for the next of another size.
strips_height=176
bar=
for index in "${!states[@]}"; do
    read -ra state <<<"${states[$index]%|*}"
    size=${states[$index]#*|}
    expected=$headless/$index
    (cd "$headless" && env -u DISPLAY "$program" "${state[@]}" --print "$expected.txt" \
        --plot "$expected.png" --size "$size") || x_fail "headless run of \"${state[*]}\" failed"

    window_size=()
    [[ $size == 427x244 ]] \
        || window_size=(-qwindowgeometry "${size%x*}x$((bar + ${size#*x} + strips_height))+0+0")
    x_open_another_main_window "$program" "${state[@]}" "${window_size[@]}"
    [[ $size != 427x244 ]] || bar=$(x_menu_bar_height "$WINDOW")
    # Printing first: Alt+P takes the focus, so the grab shows no focus
    # frame that a test of "Show All" would otherwise see.
    xdotool key alt+p
    x_wait_for_print
    cmp -s text.txt "$expected.txt" || x_fail "Print of \"${state[*]}\" differs from --print"

    x_grab_settled "$WINDOW" window.png
    convert window.png -crop "$size+0+$bar" +repage plot.png
    differing=$(compare -metric AE plot.png "$expected.png" null: 2>&1 || true)
    if [[ $differing != 0 ]]; then
        cp plot.png "/tmp/window-plot-$index.png"
        cp "$expected.png" "/tmp/headless-plot-$index.png"
        x_fail "the plot of \"${state[*]}\" at $size differs from --plot in $differing pixels" \
            "(kept as /tmp/window-plot-$index.png and /tmp/headless-plot-$index.png)"
    fi
    x_close_expecting_success "$close_window"
done
echo "PASS"
