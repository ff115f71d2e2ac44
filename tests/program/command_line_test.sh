#!/usr/bin/env bash
# The program's command line, run as a script would run it: with no display
# at all, each case in a fresh working directory, checking the exit status,
# standard output, standard error and the files left behind.
#
# Usage: command_line_test.sh PROGRAM VERSION
set -euo pipefail
program=$(realpath "$1")
version=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

# Runs the program in a new empty directory, which becomes the current one,
# without any display; sets status and leaves out, err there.
run() {
    case_name="$*"
    work=$(mktemp -d "$scratch/case.XXXXXX")
    cd "$work"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >out 2>err || status=$?
}

expect_status() { [[ $status == "$1" ]] || fail "exit status $status, expected $1; stderr: $(cat err)"; }
expect_no_stderr() { [[ ! -s err ]] || fail "unexpected standard error: $(cat err)"; }
expect_no_stdout() { [[ ! -s out ]] || fail "unexpected standard output: $(head -c 200 out)"; }
expect_stderr_has() {
    local text
    for text in "$@"; do
        grep -qF -- "$text" err || fail "standard error lacks \"$text\": $(cat err)"
    done
}
# Nothing but the captured streams, and whatever the case set up itself.
expect_files() {
    local listed
    listed=$(ls -A | grep -vxE 'out|err' | paste -sd ' ' || true)
    [[ $listed == "$*" ]] || fail "files left: \"$listed\", expected \"$*\""
}

ramp=100,120,140,160,180,200,220,240

# --- Answers that need neither window nor state -----------------------------
run --version
expect_status 0
[[ $(cat out) == "dct-teacher $version" ]] || fail "version text: $(cat out)"
expect_no_stderr

for help in -h --help; do
    run $help
    expect_status 0
    expect_no_stderr
    [[ $(head -n 1 out) == "Usage: dct-teacher [options]" ]] || fail "first line: $(head -n 1 out)"
    for option in --help --version --samples --count --show-all --print --coefficients --plot --size \
        --dft --compaction --platform --style; do
        grep -qE -- "^ +(-h, )?$option( |$)" out || fail "the help does not list $option"
    done
    cp out "$scratch/help$help"
done
cmp -s "$scratch/help-h" "$scratch/help--help" || fail "-h and --help differ"
for option in --quality --step; do
    grep -qE -- "^ +$option( |$)" "$scratch/help-h" || fail "the help does not list $option"
done

# The half of the program without Qt answers text alone by itself and hands
# the rest to the window's half beside it; the window's half, given a command
# line directly, answers it alike.
window_half=$(dirname "$program")/dct-teacher-window
for args in --help "--samples 1,2,3,4,5,6,7,8 --quality 20 --coefficients" "--count 9"; do
    run $args
    cp out "$scratch/text-half.out" && cp err "$scratch/text-half.err" && text_status=$status
    program=$window_half run $args
    cmp -s out "$scratch/text-half.out" && cmp -s err "$scratch/text-half.err" && [[ $status == "$text_status" ]] ||
        fail "the window's half answers otherwise"
done
mkdir "$scratch/alone" && cp "$program" "$scratch/alone/dct-teacher"
program=$scratch/alone/dct-teacher run --coefficients
expect_status 0
[[ $(wc -l <out) == 8 ]] || fail "eight coefficients without the window's half: $(cat out)"
program=$scratch/alone/dct-teacher run --samples 1,2,3,4,5,6,7,8
expect_status 1
expect_stderr_has "dct-teacher: cannot start the window: dct-teacher-window: No such file or directory"
expect_no_stdout

# --- The text file of Print ------------------------------------------------
run --samples $ramp --print text.txt
expect_status 0
expect_no_stdout
expect_no_stderr
expect_files text.txt
[[ $(stat -c %s text.txt) == 1595 ]] || fail "text.txt is $(stat -c %s text.txt) bytes, expected 1595"
[[ $(head -n 1 text.txt) == $'100.000000\t0.000000\t100.000000\t0\r' ]] || fail "line 1: $(head -n 1 text.txt)"
[[ $(sed -n 71p text.txt) == $'240.000000\t7.000000\r' ]] || fail "line 71: $(sed -n 71p text.txt)"
cp text.txt "$scratch/ramp.txt"

# Every form a sample field takes gives the same samples.
run --samples ' 100,+120,$8C,0xA0,xB4,X0C8,0XDC,0240' --print text.txt
expect_status 0
cmp -s text.txt "$scratch/ramp.txt" || fail "the same samples in other forms give another file"

run --samples $ramp --print -
expect_status 0
expect_no_stderr
cmp -s out "$scratch/ramp.txt" || fail "--print - differs from --print FILE"

# An earlier, longer file is replaced as a whole.
run --samples $ramp --print text.txt --print text.txt
expect_status 0
cmp -s text.txt "$scratch/ramp.txt" || fail "printing twice gives another file"
head -c 4000 /dev/zero >text.txt
"$program" --samples $ramp --print text.txt
cmp -s text.txt "$scratch/ramp.txt" || fail "an earlier file was not replaced"

run --samples $ramp --count 1 --print -
expect_status 0
[[ $(cut -f 1 out | sort -u) == 170.000000 ]] || fail "count 1 does not rebuild the mean everywhere"

run --samples 0,0,200,0,0,0,0,0 --count 2 --show-all --print -
expect_status 0
[[ $(sed -n 1p out) == $'52.244755\t0.000000\t0.000000\t0\r' ]] || fail "line 1: $(sed -n 1p out)"
[[ $(sed -n 3p out) == $'51.735574\t0.200000\t200.000000\t2\r' ]] || fail "line 3: $(sed -n 3p out)"
[[ $(sed -n 71p out) == $'-2.244755\t7.000000\r' ]] || fail "line 71: $(sed -n 71p out)"

# --- The coefficient texts --------------------------------------------------
run --coefficients
expect_status 0
expect_no_stderr
[[ $(wc -l <out) == 8 && $(head -n 1 out) == -362.0387 ]] || fail "coefficients of zero samples: $(cat out)"
grep -qvxE -- '-?[0-9]+\.[0-9]{4}' out && fail "a coefficient text is not a number with four decimals"

run --samples 128,128,128,128,128,128,128,128 --coefficients
[[ $(tr -d '-' <out | sort -u) == 0.0000 ]] || fail "samples of 128 do not give zero coefficients: $(cat out)"

# Outputs come in the order given, repeats included.
run --samples $ramp --coefficients --print - --coefficients --print again.txt
expect_status 0
cp out "$scratch/ordered"
run --samples $ramp --coefficients
{ cat out; cat "$scratch/ramp.txt"; cat out; } >expected
cmp -s expected "$scratch/ordered" || fail "the outputs are not in the order given"

# --- The DCT beside the DFT ------------------------------------------------
grey_ramp=0,36,73,109,146,182,219,255
run --samples $grey_ramp --dft
expect_status 0
expect_no_stderr
expect_files
# X_0 is the sum less 8·128 over √8; X_4 alternates; X_(8-k) mirrors X_k.
printf '%s\t%s\n' -1.4142 0.0000 -51.6188 124.6188 -51.6188 51.6188 -51.6188 21.3812 \
    -50.9117 0.0000 -51.6188 -21.3812 -51.6188 -51.6188 -51.6188 -124.6188 >expected
cmp -s expected out || fail "DFT of the ramp: $(cat out)"
cp out "$scratch/dft"

run --samples $grey_ramp --compaction
expect_status 0
expect_no_stderr
# The ramp's mean is almost 128, so one number keeps nothing; the DCT holds
# the rest in one coefficient, the DFT needs its mirrored pairs.
printf '%s\t%s\t%s\n' 1 0.00 0.00 2 98.84 0.00 3 98.84 65.12 4 99.91 65.12 5 99.91 84.19 6 100.00 84.19 \
    7 100.00 95.36 8 100.00 100.00 >expected
cmp -s expected out || fail "compaction of the ramp: $(cat out)"
cp out "$scratch/compaction"

# A flat row has no energy to keep: a dash for both, and no failure.
run --samples 128,128,128,128,128,128,128,128 --compaction --dft
expect_status 0
expect_no_stderr
{ printf '%s\t-\t-\n' 1 2 3 4 5 6 7 8; printf '0.0000\t0.0000\n%.0s' 1 2 3 4 5 6 7 8; } >expected
cmp -s expected out || fail "compaction and DFT of a flat row: $(cat out)"

# Both go with the other outputs, in the order given.
run --samples $grey_ramp --coefficients
cp out "$scratch/ramp_coefficients"
run --samples $grey_ramp --dft --coefficients --compaction --dft
expect_status 0
{ cat "$scratch/dft" "$scratch/ramp_coefficients" "$scratch/compaction" "$scratch/dft"; } >expected
cmp -s expected out || fail "--dft, --coefficients and --compaction are not in the order given: $(cat out)"
run --samples $grey_ramp --dft --dft=1
expect_status 2
expect_stderr_has "Unexpected value after '--dft=1'."
# --- Quantised as JPEG does -------------------------------------------------
# Per line the coefficient, the table's step, the row's step, the level and
# the dequantised value: at a quality the row's step is the table's over the
# square root of 8, so level = round(coefficient / row step) by hand.
run --samples $ramp --quality 50 --coefficients
expect_status 0
expect_no_stderr
[[ $(wc -l <out) == 8 ]] || fail "not eight lines: $(cat out)"
grep -qvxE -- '-?[0-9]+\.[0-9]{4}'$'\t''[0-9]+'$'\t''[0-9]+\.[0-9]{4}'$'\t''-?[0-9]+'$'\t''-?[0-9]+\.[0-9]{4}' out \
    && fail "a line is not coefficient, table step, row step, level and dequantised value: $(cat out)"
[[ $(sed -n 1p out) == $'118.7939\t16\t5.6569\t21\t118.7939' ]] || fail "line 1 at quality 50: $(sed -n 1p out)"
[[ $(sed -n 2p out) == $'-128.8465\t11\t3.8891\t-33\t-128.3399' ]] || fail "line 2 at quality 50: $(sed -n 2p out)"

run --samples $ramp --step 0.5 --coefficients
expect_status 0
[[ $(cut -f 2,3 out | sort -u) == $'0.5\t0.5' ]] || fail "not one step of 0.5: $(cat out)"
[[ $(sed -n 2p out) == $'-128.8465\t0.5\t0.5\t-258\t-129.0000' ]] || fail "line 2 at step 0.5: $(sed -n 2p out)"

# A step larger than every coefficient leaves only the level shift; the
# samples are still written as they are.
run --samples $ramp --step 10000 --print -
expect_status 0
expect_no_stderr
[[ $(cut -f 1 out | sort -u) == 128.000000 ]] || fail "step 10000 does not rebuild 128 everywhere"
[[ $(sed -n 2p out) == $'128.000000\t0.100000\t120.000000\t1\r' ]] || fail "line 2 at step 10000: $(sed -n 2p out)"
[[ $(wc -l <out) == 71 ]] || fail "not 71 lines at step 10000"

# The count still chooses how many dequantised coefficients rebuild the row.
run --samples $ramp --quality 50 --count 1 --print -
[[ $(cut -f 1 out | sort -u) == 170.000000 ]] || fail "count 1 at quality 50 does not rebuild the mean"

run --samples $ramp --quality 10 --plot q.png --plot -
expect_status 0
expect_files q.png
[[ $(file -b q.png) == "PNG image data, 427 x 244,"* ]] || fail "q.png is: $(file -b q.png)"
cmp -s q.png out || fail "the quantised plot differs between a file and standard output"
cp q.png "$scratch/quantised.png"
run --samples $ramp --plot exact.png
cmp -s exact.png "$scratch/quantised.png" && fail "quality 10 draws the exact plot"

# --- The plot picture -------------------------------------------------------
run --samples $ramp --show-all --plot plot.png
expect_status 0
expect_no_stdout
expect_no_stderr
[[ $(file -b plot.png) == "PNG image data, 427 x 244,"* ]] || fail "plot.png is: $(file -b plot.png)"

# One --size for every picture, wherever it stands; suffixes in any case.
run --samples $ramp --plot wide.PNG --size 854x488 --plot small.Svg
expect_status 0
expect_files small.Svg wide.PNG
[[ $(file -b wide.PNG) == "PNG image data, 854 x 488,"* ]] || fail "wide.PNG is: $(file -b wide.PNG)"
grep -q '<svg' small.Svg || fail "small.Svg is no SVG picture"

# "-" is standard output for the picture as for the text.
run --samples $ramp --plot -
expect_status 0
expect_files
[[ $(file -b out) == "PNG image data, 427 x 244,"* ]] || fail "--plot - wrote: $(file -b out)"

# Qt's own options are taken as Qt's, with one dash or two.
run -platform offscreen --style Fusion --coefficients
expect_status 0
expect_no_stderr

# --- A window with nowhere to show it --------------------------------------
for args in "" "--samples $ramp --show-all" "--quality 50"; do
    run $args
    expect_status 1
    expect_no_stdout
    [[ $(wc -l <err) == 1 ]] || fail "not one line on standard error: $(cat err)"
    expect_stderr_has DISPLAY WAYLAND_DISPLAY
    expect_files
done

# --- Command lines that cannot be followed: status 2, nothing written -------
while IFS='|' read -r args texts; do
    [[ -z $args ]] && continue
    eval "set -- $args"
    run --print text.txt "$@"
    expect_status 2
    expect_no_stdout
    IFS=';' read -ra wanted <<<"$texts"
    expect_stderr_has "${wanted[@]}"
    expect_files
done <<'CASES'
--bogus                                 |bogus
-x                                      |'x'
stray                                   |'stray'
--count 0                               |--count;'0'
--count 9                               |--count;'9'
--count three                           |--count;'three'
--count ''                              |--count;''
--count                                 |--count
--samples 1,2,3,4,5,6,7                 |--samples;'1,2,3,4,5,6,7';7
--samples 1,2,3,4,5,6,7,8,9             |--samples;'1,2,3,4,5,6,7,8,9';9
--samples 1,2,3,4,5,6,7,1.5             |--samples;'1.5' is not a valid integer value
--samples 1,2,3,4,5,6,7,2147483648      |--samples;'2147483648' is not a valid integer value
--samples '1,2,3,4,5,6,7,8 '            |--samples;'8 ' is not a valid integer value
--samples 1,2,3,4,5,6,7,-\$10           |--samples;'-$10' is not a valid integer value
--samples                               |--samples
--size 0x244                            |--size;'0x244'
--size 427                              |--size;'427'
--size 427x244x1                        |--size;'427x244x1'
--size ' 427x244'                       |--size;' 427x244'
--samples bad --samples 1,2,3,4,5,6,7,8 |--samples;more than once
--samples 1,2,3,4,5,6,7,8 --samples 1,2,3,4,5,6,7,8|--samples;more than once
--count 2 --count 3                     |--count;more than once
--size 10x10 --size 20x20               |--size;more than once
--show-all --show-all                   |--show-all;more than once
--plot p.jpg                            |--plot;'p.jpg';.png;.svg
--plot picture                          |--plot;'picture';.png;.svg
--plot .png                             |--plot;'.png'
--show-all=yes                          |--show-all=yes
--quality 0                             |--quality;'0'
--quality 101                           |--quality;'101'
--quality abc                           |--quality;'abc'
--quality ' 50'                         |--quality;' 50'
--quality                               |--quality
--step 0                                |--step;'0'
--step -3                               |--step;'-3'
--step abc                              |--step;'abc'
--step 1e-300                           |--step;'1e-300'
--step 10000.5                          |--step;'10000.5'
--quality 50 --step 2                   |--step cannot be given with --quality
--step 2 --quality 50                   |--quality cannot be given with --step
--quality 50 --quality 50               |--quality;more than once
--step 2 --step 3                       |--step;more than once
CASES

# --- Outputs that cannot be written: status 1, nothing half-written ---------
# The message names the file as given or made absolute.
expect_cannot_write() {
    local target=$1 reason=$2
    grep -qE -- "Could not write ($work/)?$target: $reason" err \
        || fail "standard error lacks \"Could not write $target: $reason\": $(cat err)"
}
cannot_write() {
    local target=$1 reason=$2
    shift 2
    run "$@"
    expect_status 1
    expect_cannot_write "$target" "$reason"
}

cannot_write missing/text.txt "No such file or directory" --print missing/text.txt
expect_files
cannot_write missing/plot.png "No such file or directory" --plot missing/plot.png
expect_files

# A directory of the name stays as it was, with nothing left beside it.
case_name="directories in the way"
work=$(mktemp -d "$scratch/case.XXXXXX")
cd "$work"
mkdir text.txt plot.png
for args in "--print text.txt" "--plot plot.png"; do
    status=0
    env -u DISPLAY "$program" $args >out 2>err || status=$?
    expect_status 1
    expect_cannot_write "${args#* }" ".+"
    expect_files plot.png text.txt
    [[ -z $(find text.txt plot.png -mindepth 1) ]] || fail "something was written into a directory in the way"
done

# The first output that fails stops the rest.
run --print missing/text.txt --print later.txt
expect_status 1
expect_files

# A full device of our own, never the machine's /dev/full.
if mknod "$scratch/full" c 1 7 2>/dev/null; then
    for args in "--print -" "--coefficients" "--plot -" "--dft" "--compaction"; do
        case_name="$args into a full standard output"
        status=0
        env -u DISPLAY "$program" $args >"$scratch/full" 2>"$scratch/err" || status=$?
        expect_status 1
        grep -qF "Could not write" "$scratch/err" || fail "no message: $(cat "$scratch/err")"
    done
else
    echo "SKIP: a full standard output needs a device node of our own, which only root may make"
fi

# --- Names as the system has them ---------------------------------------------
# A name that is no UTF-8 is the file written, byte for byte.
run --samples $ramp --print $'caf\xe9.txt' --plot $'caf\xe9.png'
expect_status 0
[[ -f $'caf\xe9.txt' && -f $'caf\xe9.png' ]] || fail "the files of non-UTF-8 names were not written: $(ls)"
cmp -s $'caf\xe9.txt' "$scratch/ramp.txt" || fail "the non-UTF-8 name holds another text"

# Standard output into a pipe, by its names in /dev and /proc.
for name in /dev/stdout /proc/self/fd/1; do
    case_name="--print $name into a pipe"
    lines=$(env -u DISPLAY "$program" --samples $ramp --print "$name" 2>"$scratch/err" | wc -l)
    [[ $lines == 71 ]] || fail "$lines lines came through the pipe: $(cat "$scratch/err")"
done

# --- The block lesson on a picture ------------------------------------------
# Pictures made here, never taken from elsewhere: a 20x12 grey ramp (3x2
# blocks, the last ones cut by the edge) and a colour one.
pictures="$scratch/pictures"
mkdir -p "$pictures"
convert -size 12x20 gradient:white-black -rotate 90 -depth 8 "$pictures/ramp.png"
convert -size 20x12 gradient:red-blue "$pictures/colour.png"
echo "not a picture" >"$pictures/text.png"
ramp_png="$pictures/ramp.png"

run --help
for option in --image --colour --channel --block --quality --block-samples --block-coefficients --block-levels \
    --zigzag --compressed --jpeg --figures; do
    grep -qE -- "^ +$option( |$)" out || fail "the help does not list $option"
done

# Texts in the order given; the block at 2,1 is the bottom right one.
run --image "$ramp_png" --block 2,1 --zigzag --block-samples --block-levels --block-coefficients --quality 90
expect_status 0
expect_no_stderr
expect_files
[[ $(wc -l <out) == 25 ]] || fail "zig-zag, samples, levels, coefficients: $(wc -l <out) lines, expected 25"
[[ $(head -n 1 out | awk -F'\t' '{print NF}') == 64 ]] || fail "zig-zag line: $(head -n 1 out)"
[[ $(sed -n 2p out | awk -F'\t' '{print NF}') == 8 ]] || fail "first sample line: $(sed -n 2p out)"
# Columns beyond the picture's edge repeat its last column.
sed -n 2p out | awk -F'\t' '{ for (i = 5; i <= 8; ++i) if ($i != $4) exit 1 }' \
    || fail "the edge block does not repeat the last column: $(sed -n 2p out)"
[[ $(sed -n 18p out) == *.* ]] || fail "coefficients without decimals: $(sed -n 18p out)"

# Defaults: block 0,0 at quality 50, the same as said outright.
run --image "$ramp_png" --block-levels --zigzag
cp out "$scratch/defaults"
run --image "$ramp_png" --block 0,0 --quality 50 --block-levels --zigzag
cmp -s out "$scratch/defaults" || fail "block 0,0 at quality 50 is not the default"
run --image "$ramp_png" --quality 5 --block-levels --zigzag
cmp -s out "$scratch/defaults" && fail "quality 5 gives the levels of quality 50"

# The JPEG file decodes with Qt's own reader (read back as a picture here),
# and --figures counts its bytes.
run --image "$ramp_png" --quality 75 --jpeg out.JPEG --figures --compressed rebuilt.Png
expect_status 0
expect_no_stderr
expect_files out.JPEG rebuilt.Png
[[ $(head -c 3 out.JPEG | xxd -p) == ffd8ff ]] || fail "no JPEG start of image"
[[ $(awk -F'\t' '$1 == "bytes" { print $2 }' out) == "$(stat -c %s out.JPEG)" ]] \
    || fail "--figures bytes $(grep bytes out), file $(stat -c %s out.JPEG)"
for name in psnr nonzero bytes bits-per-pixel libjpeg-bytes; do
    grep -qE "^$name"$'\t'"[0-9.]+$" out || fail "--figures lacks $name: $(cat out)"
done
[[ $(cut -f 1 out | tr '\n' ' ') == "psnr nonzero bytes bits-per-pixel libjpeg-bytes " ]] \
    || fail "--figures lines: $(cut -f 1 out | tr '\n' ' ')"
# A grey PNG (colour type 0, 8 bits) of the original 20x12.
[[ $(xxd -p -s 16 -l 10 rebuilt.Png) == 000000140000000c0800 ]] \
    || fail "--compressed header: $(xxd -p -s 16 -l 10 rebuilt.Png)"
cp out.JPEG "$scratch/written.jpg"
cp rebuilt.Png "$scratch/rebuilt.png"
run --image "$scratch/written.jpg" --block 2,1 --block-samples
expect_status 0
expect_no_stderr
[[ $(wc -l <out) == 8 ]] || fail "the written JPEG does not read back as 3x2 blocks"
run --image "$scratch/rebuilt.png" --block-samples
expect_status 0
# Standard output takes the files too, byte for byte the same.
run --image "$ramp_png" --quality 75 --jpeg -
cmp -s out "$scratch/written.jpg" || fail "--jpeg - differs from the file"
run --image "$ramp_png" --quality 75 --compressed -
cmp -s out "$scratch/rebuilt.png" || fail "--compressed - differs from the file"
# Each output's picture is given back once the last output that reads it has
# what it needs: in any order, every one is still made of the whole picture.
run --image "$ramp_png" --quality 75 --compressed again.png --figures --jpeg again.jpg
expect_status 0
cmp -s again.png "$scratch/rebuilt.png" || fail "--compressed first differs from --compressed last"
cmp -s again.jpg "$scratch/written.jpg" || fail "--jpeg last differs from --jpeg first"
[[ $(awk -F'\t' '$1 == "bytes" { print $2 }' out) == "$(stat -c %s again.jpg)" ]] \
    || fail "--figures between the two files: $(cat out)"

# The JPEG file holds the lesson's own levels: libjpeg's decoding of it (by
# ImageMagick, with libjpeg's accurate integer inverse DCT) is within one grey
# of the rebuilt picture at every pixel, on a photograph-like picture at
# qualities from coarse to fine.
convert -size 67x45 -seed 7 plasma: -colorspace gray -depth 8 "$pictures/plasma.png"
for quality in 5 50 100; do
    run --image "$pictures/plasma.png" --quality $quality --jpeg lesson.jpg --compressed lesson.png
    expect_status 0
    convert lesson.jpg -define jpeg:dct-method=islow -depth 8 gray:lesson.jpg.grey
    convert lesson.png -depth 8 gray:lesson.png.grey
    python3 - lesson.jpg.grey lesson.png.grey <<'PY' || fail "the JPEG file decodes more than one grey from --compressed at quality $quality"
import sys
a, b = (open(name, "rb").read() for name in sys.argv[1:3])
sys.exit(0 if len(a) == len(b) == 67 * 45 and max(abs(x - y) for x, y in zip(a, b)) <= 1 else 1)
PY
done

# Colour becomes grey; a lossless quality of 100 stays close.
run --image "$pictures/colour.png" --quality 100 --figures
expect_status 0
psnr=$(awk -F'\t' '$1 == "psnr" { print $2 }' out)
awk -v p="$psnr" 'BEGIN { exit !(p == "inf" || p > 40) }' || fail "psnr at quality 100: $psnr"

# In colour: the figures of the file written beside them, which any JPEG
# reader takes as a colour file of the sampling asked for, and the rebuilt
# picture in colour.
convert -size 67x45 -seed 7 plasma: -depth 8 "$pictures/plasma-colour.png"
for sampling in 4:4:4:1x1 4:2:2:2x1 4:2:0:2x2; do
    run --image "$pictures/plasma-colour.png" --colour "${sampling%:*}" --quality 50 --figures --jpeg colour.jpg \
        --compressed colour.png
    expect_status 0
    expect_no_stderr
    [[ $(cut -f 1 out | tr '\n' ' ') == "psnr psnr-y nonzero bytes bits-per-pixel ratio-to-rgb bits-y bits-cb bits-cr share-y share-cb share-cr libjpeg-bytes " ]] \
        || fail "the colour figures are: $(cut -f 1 out | tr '\n' ' ')"
    [[ $(awk -F'\t' '$1 == "bytes" { print $2 }' out) == $(stat -c %s colour.jpg) ]] || fail "bytes is not the file's size"
    [[ $(identify -format '%w %h %[colorspace] %[jpeg:sampling-factor]' colour.jpg) == "67 45 sRGB ${sampling##*:},1x1,1x1" ]] \
        || fail "colour.jpg at ${sampling%:*} is: $(identify -format '%w %h %[colorspace] %[jpeg:sampling-factor]' colour.jpg)"
    [[ $(file -b colour.png) == "PNG image data, 67 x 45, 8-bit/color RGB,"* ]] || fail "colour.png is: $(file -b colour.png)"
done
# The chosen plane's block: a Cb block at 4:2:0 is one of the plane's own.
run --image "$pictures/plasma-colour.png" --colour 4:2:0 --channel Cb --block 4,2 --block-samples --zigzag
expect_status 0
[[ $(wc -l <out) == 9 ]] || fail "the Cb block's outputs have $(wc -l <out) lines"

# A name that is no UTF-8 reads and writes as given.
odd=$(printf 'pic\xff.png')
cp "$ramp_png" "$scratch/$odd"
run --image "$scratch/$odd" --jpeg "$(printf 'out\xfe.jpg')"
expect_status 0
[[ -s $(printf 'out\xfe.jpg') ]] || fail "no file of the name as given"

# --image with no output opens the window, which needs a display.
run --image "$ramp_png" --block 1,0
expect_status 1
expect_stderr_has DISPLAY

# The picture is read before anything is written: nothing comes out of a
# line whose picture cannot be read.
run --image missing.png --block-samples --jpeg out.jpg
expect_status 2
expect_no_stdout
expect_files
expect_stderr_has "Could not read $work/missing.png: No such file or directory"
run --image "$pictures/text.png" --figures
expect_status 2
expect_stderr_has "Could not read $pictures/text.png: not an image Qt can read"
run --image "$pictures" --figures
expect_status 2
expect_stderr_has "Could not read $pictures: Is a directory"
run --image missing.png
expect_status 2
expect_stderr_has "Could not read $work/missing.png"

# Lines that cannot be followed: status 2, naming the option, nothing written.
while IFS='|' read -r args texts; do
    [[ -z $args ]] && continue
    eval "set -- $args"
    run "$@"
    expect_status 2
    expect_no_stdout
    IFS=';' read -ra wanted <<<"$texts"
    expect_stderr_has "${wanted[@]}"
    expect_files
done <<CASES
--image $ramp_png --block 3,0 --figures --jpeg a.jpg  |--block;'3,0';outside
--image $ramp_png --block 0,2 --block-samples         |--block;'0,2';outside
--image $ramp_png --block 1 --figures                 |--block;'1'
--image $ramp_png --block -1,0 --figures              |--block;'-1,0'
--image $ramp_png --quality 0 --figures               |--quality;'0'
--image $ramp_png --quality 101 --figures             |--quality;'101'
--image $ramp_png --quality high --figures            |--quality;'high'
--image $ramp_png --quality 5 --quality 6 --figures   |--quality;more than once
--image $ramp_png --block 0,0 --block 0,0 --figures   |--block;more than once
--image $ramp_png --image $ramp_png --figures         |--image;more than once
--image $ramp_png --print text.txt                    |--print;--image
--image $ramp_png --coefficients                      |--coefficients;--image
--image $ramp_png --plot p.png                        |--plot;--image
--image $ramp_png --step 4                            |step
--image $ramp_png --compressed c.jpg                  |--compressed;'c.jpg';.png
--image $ramp_png --jpeg j.png                        |--jpeg;'j.png';.jpg;.jpeg
--image $ramp_png --jpeg .jpg.txt                     |--jpeg;'.jpg.txt'
--block-samples                                       |--block-samples;needs --image
--curve                                               |--curve;needs --image
--samples $ramp --figures                             |--figures;needs --image
--jpeg j.jpg                                          |--jpeg;needs --image
--compressed c.png                                    |--compressed;needs --image
--block 1,1 --print text.txt                          |--block;needs --image
--image                                               |--image
--image $ramp_png --channel Cb --figures              |--channel;needs --colour
--image $ramp_png --colour 4:1:1 --figures            |--colour;'4:1:1';4:2:0
--image $ramp_png --colour 4:2:0 --channel cb --zigzag |--channel;'cb';Cr
--image $ramp_png --colour 4:2:0 --colour 4:2:0 --figures |--colour;more than once
--image $ramp_png --colour 4:2:0 --channel Cb --block 0,1 --zigzag --jpeg a.jpg |--block;'0,1';outside the Cb plane;2x1 blocks
--colour 4:2:0 --figures                              |--colour;needs --image
CASES

# --- The curve of size and PSNR against quality -----------------------------
# Row q is what --figures says at quality q: the bytes of the file of the
# lesson's own levels, its bits per pixel and the PSNR. The ramp has a block
# cut by the edge, and the texture one of every frequency; in colour the
# file is the colour one and the PSNR over R, G and B.
convert -size 37x21 xc: -fx '(i * 7 + j * j * 5) % 256 / 255' -depth 8 -colorspace Gray "$pictures/texture.png"
convert -size 29x19 xc: -channel R -fx '(i * 9 % 256) / 255' -channel G -fx '(i * j % 256) / 255' \
    -channel B -fx '((200 - j * 7) % 256) / 255' +channel -depth 8 "$pictures/colour.png"
for chosen in "$ramp_png" "$pictures/texture.png" "$pictures/colour.png --colour 4:2:2"; do
    read -ra picked <<<"--image $chosen"
    picture=${picked[1]}
    run --curve "${picked[@]}"
    expect_status 0
    expect_no_stderr
    cp out "$scratch/curve"
    [[ $(wc -l <"$scratch/curve") == 100 ]] || fail "the curve has $(wc -l <"$scratch/curve") lines"
    for quality in $(seq 1 100); do
        run "${picked[@]}" --quality $quality --figures
        figures=$(awk -F'\t' -v q=$quality '{ f[$1] = $2 } END { print q "\t" f["bytes"] "\t" f["bits-per-pixel"] "\t" f["psnr"] }' out)
        [[ $(sed -n "${quality}p" "$scratch/curve") == "$figures" ]] \
            || fail "$picture at quality $quality: curve $(sed -n "${quality}p" "$scratch/curve"), figures $figures"
    done
done

# --- Headed outputs ----------------------------------------------------------
# --headers puts one line naming the columns before each table and changes
# nothing under it.
tab=$'\t'
x_columns=$(printf 'x%s\t' 0 1 2 3 4 5 6 7)
u_columns=$(printf 'u%s\t' 0 1 2 3 4 5 6 7)
z_columns=$(printf 'z%s\t' $(seq 0 63))
while IFS='|' read -r options header; do
    read -ra words <<<"$options"
    run "${words[@]}"
    cp out "$scratch/plain"
    run --headers "${words[@]}"
    expect_status 0
    expect_no_stderr
    [[ $(head -n 1 out) == "$header" ]] || fail "header line: $(head -n 1 out | od -c | head -3)"
    tail -n +2 out | cmp -s - "$scratch/plain" || fail "under the header the table changed"
done <<CASES
--samples $ramp --coefficients|coefficient
--samples $ramp --quality 20 --coefficients|coefficient${tab}table-step${tab}row-step${tab}level${tab}dequantised
--samples $ramp --step 7 --coefficients|coefficient${tab}table-step${tab}row-step${tab}level${tab}dequantised
--samples $ramp --dft|real${tab}imaginary
--samples $ramp --compaction|n${tab}dct-percent${tab}dft-percent
--image $ramp_png --block-samples|${x_columns%$tab}
--image $ramp_png --block-coefficients|${u_columns%$tab}
--image $ramp_png --block-levels|${u_columns%$tab}
--image $ramp_png --zigzag|${z_columns%$tab}
--image $ramp_png --figures|figure${tab}value
--image $ramp_png --curve|quality${tab}bytes${tab}bits-per-pixel${tab}psnr
CASES

# A blank line between the outputs on standard output, none before the first;
# what goes to a file, and Print's text, is never headed.
run --samples $ramp --coefficients
cp out "$scratch/coefficients"
run --samples $ramp --dft
cp out "$scratch/dft_plain"
run --headers --samples $ramp --print text.txt --coefficients --print - --dft
expect_status 0
{ echo coefficient; cat "$scratch/coefficients"; echo; cat "$scratch/ramp.txt"; echo; \
  printf 'real\timaginary\n'; cat "$scratch/dft_plain"; } >expected
cmp -s expected out || fail "headed outputs: $(head -c 300 out)"
cmp -s text.txt "$scratch/ramp.txt" || fail "--headers changed the file of --print"
run --headers --headers --coefficients
expect_status 2
expect_stderr_has "--headers given more than once"

cannot_write_image() {
    run --image "$ramp_png" "$@"
    expect_status 1
    expect_files
}
cannot_write_image --jpeg missing/out.jpg
expect_cannot_write missing/out.jpg "No such file or directory"
cannot_write_image --compressed missing/out.png
expect_cannot_write missing/out.png "No such file or directory"

# --- Lesson files -----------------------------------------------------------
lessons=$scratch/lessons
mkdir -p "$lessons"
lesson() { printf '{"format": "dct-teacher lesson", "version": 1%s}' "$2" >"$lessons/$1.dct-lesson"; }
lesson ramp ', "samples": [100, 120, 140, 160, 180, 200, 220, 240], "count": 3, "quantise": {"step": 16}'

# The lesson's row, written as the same options on their own write it.
run --samples $ramp --count 3 --step 16 --coefficients --print -
cp out "$scratch/own-options"
for named in "--lesson $lessons/ramp.dct-lesson" "$lessons/ramp.dct-lesson"; do
    run $named --coefficients --print -
    expect_status 0
    expect_no_stderr
    cmp -s out "$scratch/own-options" || fail "the lesson's outputs differ from its options'"
done
# Options beside it win over the file.
run --samples 1,2,3,4,5,6,7,8 --count 8 --quality 20 --coefficients
cp out "$scratch/own-options"
run --lesson "$lessons/ramp.dct-lesson" --samples 1,2,3,4,5,6,7,8 --count 8 --quality 20 --coefficients
expect_status 0
cmp -s out "$scratch/own-options" || fail "the options beside --lesson did not override it"

# A refused lesson writes nothing and names the file, the field and why.
lesson version ', "version": 3'
lesson early ', "colour": "4:2:0"'
lesson colour ', "version": 2, "colour": "4:1:1"'
lesson count ', "count": 9'
lesson picture ', "picture": {"file": "missing.png"}'
lesson block ', "picture": {"builtIn": "edge"}, "block": [40, 0]'
lesson field ', "brightness": true'
printf '{"format": "dct-teacher lesson", "vers' >"$lessons/cut.dct-lesson"
while IFS='|' read -r name said; do
    run --lesson "$lessons/$name.dct-lesson" --print text.txt
    expect_status 2
    expect_no_stdout
    expect_files
    IFS=';' read -ra texts <<<"$said"
    expect_stderr_has "Could not open the lesson $lessons/$name.dct-lesson: " "${texts[@]}"
done <<'CASES'
version|"version" is not 1 to 2
early|"colour" is not a field of a lesson file of version 1
colour|"colour" is not one of "grey", "4:4:4", "4:2:2" or "4:2:0"
count|"count" is not a whole number from 1 to 8
picture|"picture.file" is not a picture that can be read: Could not read;missing.png: No such file or directory
block|"block" is outside the picture
field|"brightness" is not a field of a lesson file of version 1
cut|not JSON
CASES
run --lesson "$lessons/none.dct-lesson" --print text.txt
expect_status 2
expect_files
expect_stderr_has "Could not read $lessons/none.dct-lesson: No such file or directory"
# Without a display the lesson is still read first: a bad one is a bad command line.
run --lesson "$lessons/count.dct-lesson"
expect_status 2
expect_stderr_has '"count" is not a whole number'

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
