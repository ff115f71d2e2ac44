#!/usr/bin/env bash
# The real program on a private X server started on a picture: --image with
# --block and --quality opens the Image Block window beside the main one, on
# that block; Use row as samples puts the block's first row into the main
# window's fields, and Print writes it; the program ends 0 when the main
# window is closed.
#
# Usage: image_block_test.sh PROGRAM X-CLOSE-WINDOW SCREENSHOT.png
set -euo pipefail
program=$(realpath "$1")
close_window=$(realpath "$2")
screenshot=$(realpath -m "$3")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

trap x_cleanup EXIT
x_temp_dir pictures
# Columns 0 to 23 of 4x3 blocks: x * 10, the same on every row.
convert -size 24x24 xc: -fx 'i * 10 / 255' -depth 8 -colorspace Gray "$pictures/columns.png"
rows=$("$program" --image "$pictures/columns.png" --block 2,1 --block-samples)
first_row=$(head -n 1 <<<"$rows")
[[ $first_row == $'160\t170\t180\t190\t200\t210\t220\t230' ]] || x_fail "block 2,1 row 0 is $first_row"

x_open_main_window "$program" --image "$pictures/columns.png" --block 2,1 --quality 80
block=$(x_find_window "Image Block" 30)
x_grab_settled "$block" "$screenshot"
# The window's layout is the same on every run of this server: the row's
# button stands right of the row's spin box, under the grey values.
x_focus "$block"
xdotool mousemove --window "$block" 430 213 click 1
sleep 0.5
x_focus "$WINDOW"
xdotool key alt+p
x_wait_for_print
[[ $(head -n 1 text.txt) == $'160.000000\t0.000000\t160.000000\t0\r' ]] \
    || x_fail "text.txt line 1 is $(head -n 1 text.txt | od -c | head -2)"
# Lines 1 to 8 carry sample k and its index after the signal and position.
[[ $(sed -n 8p text.txt | cut -f 3,4) == $'230.000000\t7\r' ]] \
    || x_fail "text.txt line 8 is $(sed -n 8p text.txt)"
x_close_expecting_success "$close_window"
echo "PASS"
