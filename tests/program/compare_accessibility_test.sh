#!/usr/bin/env bash
# The Compare Qualities window as a screen reader meets it, over a private
# accessibility bus: its four qualities are spin buttons, and each pane's
# figures are named with the very numbers the command line's --figures gives
# at that quality, in grey and, with a sampling, in colour, where the
# picture's heading says so too.
#
# Usage: compare_accessibility_test.sh PROGRAM [SAMPLING]
set -euo pipefail
program=$(realpath "$1")
sampling=${2:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

trap x_cleanup EXIT

x_temp_dir pictures
colour=()
if [[ -n $sampling ]]; then
    convert -size 90x70 xc: -channel R -fx '(i * 7) % 256 / 255' -channel G -fx '(j * j * 5) % 256 / 255' \
        -channel B -fx '(i + j) % 2' +channel -depth 8 \
        "$pictures/texture.png"
    colour=(--colour "$sampling")
    over=" over RGB"
    expected=("Picture: texture.png: 90 x 70 pixels, in colour at $sampling")
else
    convert -size 90x70 xc: -fx '(i * 7 + j * j * 5) % 256 / 255' -depth 8 -colorspace Gray "$pictures/texture.png"
    over=
    expected=("Picture: texture.png: 90 x 70 pixels")
fi
# "Quality Q: B bytes, P bits per pixel, PSNR D dB", from --figures.
for quality in 90 50 20 5; do
    figures=$("$program" --image "$pictures/texture.png" "${colour[@]}" --quality $quality --figures)
    value() { awk -F'\t' -v name="$1" '$1 == name { print $2 }' <<<"$figures"; }
    expected+=("Quality $quality: $(value bytes) bytes, $(value bits-per-pixel) bits per pixel, PSNR $(value psnr) dB$over")
done

x_private_session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x_open_main_window "$program" --image "$pictures/texture.png" "${colour[@]}"
block=$(x_find_window "Image Block" 30)
x_focus "$block"
xdotool key F7
x_find_window "Compare Qualities" 30 >/dev/null
timeout 110 /usr/bin/python3 "$here/compare_atspi.py" "Compare Qualities" "${expected[@]}"
echo "PASS"
