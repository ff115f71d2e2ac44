#!/usr/bin/env bash
# --worksheet as a teacher runs it: a PDF and an HTML worksheet of a row at
# a quality, each with and without --questions, hold every number the window
# shows, the answer cells empty in the questions variant until its answers.
#
# With --image the worksheet holds the chosen block, table for table as the
# block's own outputs give it, in grey and in colour; a block outside the
# picture writes no worksheet.
#
# Usage: worksheet_test.sh PROGRAM CHECK-SCRIPT BLOCK-CHECK-SCRIPT
set -euo pipefail
program=$(realpath "$1")
check=$(realpath "$2")
block_check=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failures=0

row=(--samples 52,55,61,66,70,61,64,73 --count 3)
echo 52 55 61 66 70 61 64 73 >given
# What the window shows of the row: its coefficients, and at quality 20 the
# steps given and the levels and dequantised values to work out.
env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${row[@]}" --coefficients >coefficients
env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${row[@]}" --quality 20 --coefficients >quantised
cut -f2,3 quantised | tr '\t' '\n' >>given
{ cat coefficients; cut -f1,4,5 quantised | tr '\t' ' '; } >answers
# The figures of the count, as the count's tooltip and the basis window give them.
echo 99.68 3.7298 6.8406 >>answers

for suffix in html pdf; do
    for questions in 0 1; do
        extra=()
        ((questions)) && extra=(--questions)
        sheet=sheet-$questions.$suffix
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${row[@]}" --quality 20 --worksheet "$sheet" "${extra[@]}" \
            || { echo "FAIL: --worksheet $sheet ${extra[*]} failed" >&2; failures=$((failures + 1)); continue; }
        python3 "$check" "$sheet" "$questions" given answers || failures=$((failures + 1))
    done
done

# A picture of 5x3 blocks with detail in every one: a ramp across, waves
# down, the colours apart.
python3 - <<'PICTURE'
width, height = 40, 24
pixels = bytearray()
for y in range(height):
    for x in range(width):
        pixels += bytes([(x * 6 + (y * 37) % 50) % 256, (200 - x * 3 + y * y) % 256, (x * y * 7) % 256])
with open('picture.ppm', 'wb') as out:
    out.write(b'P6 %d %d 255\n' % (width, height) + pixels)
PICTURE
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@"; }
# A choice of block, then the samples' heading it gives.
choices=(
    "--block 2,1 --quality 20|The grey values of block (2, 1) of picture.ppm"
    "--block 1,0 --quality 75 --colour 4:2:0 --channel Cb|The Cb samples of block (1, 0) of picture.ppm in colour 4:2:0"
)
for entry in "${choices[@]}"; do
    read -ra choice <<<"${entry%|*}"
    picked=(--image picture.ppm "${choice[@]}")
    no_display "${picked[@]}" --block-samples >samples
    no_display "${picked[@]}" --block-levels >levels
    no_display "${picked[@]}" --zigzag >zigzag
    for questions in 0 1; do
        extra=()
        ((questions)) && extra=(--questions)
        no_display "${row[@]}" "${picked[@]}" --worksheet block.html "${extra[@]}" \
            || { echo "FAIL: --worksheet with ${picked[*]} ${extra[*]} failed" >&2; failures=$((failures + 1)); continue; }
        python3 "$block_check" block.html "$questions" "${entry#*|}" samples levels zigzag || failures=$((failures + 1))
        # The row's part stays as it is without the picture.
        python3 "$check" block.html "$questions" <(echo 52 55 61 66 70 61 64 73) <(head -3 coefficients) \
            || failures=$((failures + 1))
    done
done
no_display "${picked[@]}" --worksheet block.pdf >/dev/null || failures=$((failures + 1))
pdftotext block.pdf - | grep -q "The Cb samples of block (1, 0) of picture.ppm in colour 4:2:0" \
    || { echo "FAIL: the PDF worksheet does not name the colour block" >&2; failures=$((failures + 1)); }
# A lesson file gives its block while its Image Block window is open, as
# --image would, and none while it is closed.
for windows in '"image_block"' ''; do
    printf '{"format": "dct-teacher lesson", "version": 1, "samples": [52, 55, 61, 66, 70, 61, 64, 73],
        "count": 3, "picture": {"file": "picture.ppm"}, "block": [3, 2], "quality": 30, "windows": [%s]}' \
        "$windows" >class.dct-lesson
    no_display --lesson class.dct-lesson --worksheet lesson.html || failures=$((failures + 1))
    expected=("${row[@]}")
    [[ -z $windows ]] || expected+=(--image picture.ppm --block 3,2 --quality 30)
    no_display "${expected[@]}" --worksheet given.html || failures=$((failures + 1))
    cmp -s lesson.html given.html \
        || { echo "FAIL: the worksheet of a lesson with windows [$windows] differs" >&2; failures=$((failures + 1)); }
done
rm -f outside.html
status=0
no_display --image picture.ppm --block 5,0 --worksheet outside.html 2>outside.err || status=$?
if ((status != 2)) || [[ -e outside.html ]] || ! grep -q "outside the picture" outside.err; then
    echo "FAIL: a block outside the picture ended with $status and $(cat outside.err)" >&2
    failures=$((failures + 1))
fi

if ((failures > 0)); then
    echo "$failures worksheet(s) failed" >&2
    exit 1
fi
echo PASS
