#!/usr/bin/env bash
# For a few start states, what --print and --plot write without a window must
# be what the window opened in the same state prints with Alt+P, byte for
# byte, and shows in its plot area, pixel for pixel.
#
# Usage: headless_matches_window_test.sh PROGRAM X-CLOSE-WINDOW
set -euo pipefail
program=$(realpath "$1")
close_window=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb_lib.sh"

trap x_cleanup EXIT
x_temp_dir headless
xvfb_start

states=(
    ""
    "--samples 100,120,140,160,180,200,220,240 --count 3 --show-all"
    "--samples 0,0,200,0,0,0,0,0 --count 2"
    "--samples -2147483648,\$7FFFFFFF,-1,0x10,255,0,1000,-1000 --count 1"
    "--samples 255,0,0,0,0,0,0,0 --count 8 --show-all"
)
for index in "${!states[@]}"; do
    read -ra state <<<"${states[$index]}"
    expected=$headless/$index
    (cd "$headless" && env -u DISPLAY "$program" "${state[@]}" --print "$expected.txt" --plot "$expected.png") \
        || x_fail "headless run of \"${state[*]}\" failed"

    x_open_another_main_window "$program" "${state[@]}"
    # Printing first: Alt+P takes the focus, so the grab shows no focus
    # frame that a test of "Show All" would otherwise see.
    xdotool key alt+p
    for ((tries = 0; tries < 100; tries++)); do
        [[ -f text.txt && $(wc -l <text.txt) -ge 71 ]] && break
        sleep 0.1
    done
    cmp -s text.txt "$expected.txt" || x_fail "Print of \"${state[*]}\" differs from --print"

    x_grab_settled "$WINDOW" window.png
    convert window.png -crop 427x244+0+0 +repage plot.png
    differing=$(compare -metric AE plot.png "$expected.png" null: 2>&1 || true)
    if [[ $differing != 0 ]]; then
        cp plot.png "/tmp/window-plot-$index.png"
        cp "$expected.png" "/tmp/headless-plot-$index.png"
        x_fail "the plot of \"${state[*]}\" differs from --plot in $differing pixels" \
            "(kept as /tmp/window-plot-$index.png and /tmp/headless-plot-$index.png)"
    fi
    x_close_expecting_success "$close_window"
done
echo "PASS"
