#!/usr/bin/env bash
# Pictures made to harm a reader, given to --image: each is refused with a
# sentence that names it and why, or read as its own true pixels; nothing is
# written, and nothing waits for ever. On the command line without a display
# (every refusal under three settings of MALLOC_PERTURB_, so a pixel the
# reader never wrote would show as a different output), then on a private X
# server, where the window's start refuses the same pictures and opens on
# the good ones.
#
# Usage: hostile_pictures_test.sh PROGRAM X-CLOSE-WINDOW
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
x_program_test "$@"

failures=0
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

x_temp_dir pictures
cd "$pictures"

# --- The pictures, all made here ----------------------------------------------
convert -size 37x29 -seed 3 plasma: -colorspace gray -depth 8 plasma.png
convert plasma.png plasma.jpg
mkfifo fifo.png
for kind in svg svgz; do
    picture='<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="16" height="16">'
    picture+="<image xlink:href=\"$pictures/fifo.png\" width=\"16\" height=\"16\"/></svg>"
    if [[ $kind == svg ]]; then echo "$picture" >fifo-inside.svg; else echo "$picture" | gzip >fifo-inside.svgz; fi
done
echo '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="16"><rect width="40" height="16" fill="white"/><text x="2" y="12" font-size="12">Hi</text></svg>' >text.svg
# Far beyond the largest picture file read, and sparse: it takes no room.
truncate -s 300M huge.png
# Four kinds of BMP, each cut after two thirds of its bytes.
convert plasma.png -type TrueColor BMP3:full-24bit.bmp
convert plasma.png -type Palette -colors 200 -compress None BMP3:full-8bit.bmp
convert plasma.png -monochrome BMP3:full-1bit.bmp
convert plasma.png -type Palette -colors 200 -compress RLE BMP3:full-rle8.bmp
for kind in 24bit 8bit 1bit rle8; do
    size=$(stat -c %s "full-$kind.bmp")
    head -c $((size * 2 / 3)) "full-$kind.bmp" >"cut-$kind.bmp"
done
# Wider than any JPEG file: ImageMagick refuses to make it, so it is coded here.
python3 - <<'PY'
import struct, zlib
width, height = 70000, 8
rows = b"".join(b"\0" + bytes((x * 7) % 256 for x in range(width)) for _ in range(height))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open("wide.png", "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
# A header that announces more pixels than the program takes, and a picture
# beyond Qt's own default limit that the program does take.
python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open("vast.png", "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 40000, 30000, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
with open("large.ppm", "wb") as out:
    width, height = 6000, 6000
    out.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(range(256)) * (width * height * 3 // 256))
PY
cp plasma.png same.png
ln -s same.png same-link.png
ln plasma.jpg same-hard.jpg
ln -s plasma.jpg same-link.jpg
# The files that could be read back, so as to see nothing wrote over them.
kept=(plasma.png plasma.jpg same.png text.svg fifo-inside.svg fifo-inside.svgz wide.png ./*.bmp)
sums=$(md5sum "${kept[@]}")

# --- Without a window ----------------------------------------------------------
# Runs the program in a new empty folder with no display, bounded in time.
run() {
    case_name="$*"
    work=$(mktemp -d "$pictures/case.XXXXXX")
    cd "$work"
    status=0
    MALLOC_PERTURB_=${perturb:-0} timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
        >out 2>err || status=$?
    cd "$pictures"
}

# Each line: the arguments; what standard error says, or "read" for a picture
# read as its pixels (status 0, the same output whatever the memory held).
all_outputs='--block-samples --figures --jpeg out.jpg --compressed out.png'
while IFS='|' read -r args expected; do
    [[ -z $args ]] && continue
    eval "set -- $args"
    outputs=()
    for perturb in 0 17 99; do
        run "$@"
        if [[ $expected == read ]]; then
            [[ $status == 0 ]] || fail "status $status, expected 0: $(cat "$work/err")"
        else
            [[ $status == 2 ]] || fail "status $status, expected 2: $(cat "$work/err")"
            grep -qF -- "$expected" "$work/err" || fail "standard error lacks \"$expected\": $(cat "$work/err")"
            [[ ! -s $work/out ]] || fail "wrote to standard output: $(head -c 100 "$work/out")"
            [[ -z $(ls -A "$work" | grep -vxE 'out|err') ]] || fail "files written: $(ls -A "$work")"
        fi
        outputs+=("$(cat "$work/out" "$work/err" | md5sum)")
    done
    [[ ${outputs[0]} == "${outputs[1]}" && ${outputs[1]} == "${outputs[2]}" ]] \
        || fail "the output changes with MALLOC_PERTURB_"
done <<CASES
--image $pictures/fifo.png $all_outputs                         |Could not read $pictures/fifo.png: not a regular file
--image $pictures/fifo-inside.svg $all_outputs                  |Could not read $pictures/fifo-inside.svg: the picture refers to other files
--image $pictures/fifo-inside.svgz $all_outputs                 |Could not read $pictures/fifo-inside.svgz: the picture refers to other files
--image $pictures/text.svg --block-samples --figures            |read
--image $pictures/huge.png $all_outputs                         |Could not read $pictures/huge.png: File too large
--image $pictures/cut-24bit.bmp $all_outputs                    |Could not read $pictures/cut-24bit.bmp: the picture ends before its last pixel
--image $pictures/cut-8bit.bmp $all_outputs                     |Could not read $pictures/cut-8bit.bmp: the picture ends before its last pixel
--image $pictures/cut-1bit.bmp $all_outputs                     |Could not read $pictures/cut-1bit.bmp: the picture ends before its last pixel
--image $pictures/cut-rle8.bmp $all_outputs                     |Could not read $pictures/cut-rle8.bmp: the picture ends before its last pixel
--image $pictures/full-rle8.bmp --block-samples --figures       |read
--image $pictures/wide.png --block-samples --figures            |--figures: the picture is 70000x8 pixels, and a JPEG file holds at most 65500 a side
--image $pictures/wide.png --block-samples --jpeg out.jpg       |--jpeg: the picture is 70000x8 pixels, and a JPEG file holds at most 65500 a side
--image $pictures/wide.png --block-samples --compressed out.png |read
--image $pictures/same.png --compressed $pictures/same.png --jpeg /missing/x.jpg |--compressed '$pictures/same.png': the same file as --image
--image $pictures/same.png --compressed $pictures/same-link.png |--compressed '$pictures/same-link.png': the same file as --image
--image $pictures/plasma.jpg --jpeg $pictures/plasma.jpg |--jpeg '$pictures/plasma.jpg': the same file as --image
--image $pictures/plasma.jpg --jpeg $pictures/same-hard.jpg |--jpeg '$pictures/same-hard.jpg': the same file as --image
--image $pictures/same-link.jpg --jpeg $pictures/plasma.jpg --block-samples |--jpeg '$pictures/plasma.jpg': the same file as --image
--image '' $all_outputs                               |Could not read '': an empty name names no file
--image $pictures/vast.png $all_outputs               |Could not read $pictures/vast.png: too large (40000 x 30000 pixels, at most 256 megapixels)
--image $pictures/large.ppm --block 700,700 --block-samples |read
CASES

# A name that does not exist yet is no picture's: written as any other.
run --image "$pictures/plasma.png" --compressed "$pictures/new.png"
[[ $status == 0 && -s $pictures/new.png ]] || fail "status $status, no new.png: $(cat "$work/err")"
rm -f "$pictures/new.png"
run --image '' --figures
grep -q / "$work/err" && fail "the message names a path: $(cat "$work/err")"
case_name="the pictures themselves"
[[ $(md5sum "${kept[@]}") == "$sums" ]] \
    || fail "a picture was changed"

# --- The window's start ---------------------------------------------------------
xvfb_start
for picture in fifo.png fifo-inside.svg huge.png cut-24bit.bmp cut-rle8.bmp vast.png ''; do
    case_name="the window on '$picture'"
    status=0
    timeout 60 "$program" --image "$picture" >"$X_SCRATCH/out" 2>"$X_SCRATCH/err" || status=$?
    [[ $status == 2 ]] || fail "status $status, expected 2: $(cat "$X_SCRATCH/err")"
    grep -qF "Could not read " "$X_SCRATCH/err" || fail "no message: $(cat "$X_SCRATCH/err")"
done
# An SVG picture with text needs the application's fonts: it opens.
case_name="the window on text.svg"
x_open_another_main_window "$program" --image "$pictures/text.svg"
x_find_window "Image Block" 30 >/dev/null
x_close_expecting_success "$close_window"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
