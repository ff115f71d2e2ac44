#!/usr/bin/env bash
# A lesson saved by one run of the program and opened by another, both with
# their windows on an X server with a window manager, each file chosen in the
# program's own dialog as a teacher chooses it: every field of the lesson
# comes back, the same lesson windows open, Print writes the same text, and
# the second run saves the very same file again. The worksheet it exports is
# the one --worksheet writes from the lesson file without a window. A grey
# lesson and ones in colour: of a picture file, of the built-in colour
# picture, of a grey built-in one and of a picture kept in the lesson file.
#
# Usage: lesson_between_processes_test.sh PROGRAM X-CLOSE-WINDOW
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
x_program_test "$@"
xvfb_start
x_start_window_manager
x_temp_dir home
cd "$home"

# A picture of 5x3 blocks with detail in every one.
python3 - <<'PICTURE'
width, height = 40, 24
pixels = bytes((x * 6 + (y * 37) % 50 + x * y) % 256 for y in range(height) for x in range(width))
with open('photo.pgm', 'wb') as out:
    out.write(b'P5 %d %d 255\n' % (width, height) + pixels)
PICTURE
# Every field changed from the value a new start has, in grey and in colour.
table=$(seq -s, 3 3 192)
prepare() {
    local version=$1 colour=$2 picture=$3
    cat <<LESSON
{
    "format": "dct-teacher lesson",
    "version": $version,
    "samples": [52, 55, 61, 66, 70, 61, 64, 73],
    "count": 3,
    "showAll": true,
    "quantise": {"step": 12.5},
    "buildSignalTarget": "cosine 3",
    "picture": $picture,
    "block": [2, 1],
    "quality": 30,
    "table": [$table],
    "comparedQualities": [80, 40, 15, 3],$colour
    "windows": ["basis", "dct_dft", "image_block", "build_signal", "quantise", "compare"]
}
LESSON
}

captions=("Basis Functions" "DCT and DFT" "Image Block.*" "Build the Signal" "Quantise" "Compare Qualities.*")
wait_for_lesson_windows() {
    local caption
    for caption in "${captions[@]}"; do
        x_find_window "$caption" 30 >/dev/null || x_fail "the window \"$caption\" did not open in $1"
    done
}

# Chooses a file in the dialog of that title that Ctrl+key opens on WINDOW.
choose_in_dialog() {
    local key=$1 title=$2 path=$3
    x_focus "$WINDOW"
    xdotool key "ctrl+$key"
    local dialog
    dialog=$(x_find_window "$title" 30) || x_fail "no dialog \"$title\""
    x_focus "$dialog"
    # The name field has the focus; whatever it suggests goes first.
    xdotool key ctrl+a
    xdotool type "$path"
    xdotool key Return
}

wait_for_file() {
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    x_fail "$1 was not written"
}

print_into() {
    x_focus "$WINDOW"
    rm -f text.txt
    xdotool key alt+p
    x_wait_for_print
    mv text.txt "$1"
}

# Whether every field of the first lesson file has its value in the second.
fields_kept() {
    python3 - "$1" "$2" <<'FIELDS'
import json, sys
prepared, saved = (json.load(open(path, encoding='utf-8')) for path in sys.argv[1:])
wrong = [f'{name}: {saved.get(name)!r} where {value!r} was opened' for name, value in prepared.items()
         if saved.get(name) != value]
print('\n'.join(wrong), file=sys.stderr)
sys.exit(1 if wrong else 0)
FIELDS
}

# The version, the colour field, the picture, and the heading of the
# worksheet's block.
file='{"file": "photo.pgm"}'
kept="{\"file\": \"kept.pgm\", \"bytes\": \"$(base64 -w0 photo.pgm)\"}"
lessons=(
    "1||$file|The grey values of block (2, 1) of photo.pgm"
    "2| \"colour\": \"4:2:0\",|$file|The Y samples of block (2, 1) of photo.pgm in colour 4:2:0"
    "2| \"colour\": \"4:2:0\",|{\"builtIn\": \"colour strokes\"}|The Y samples of block (2, 1) of colour strokes in colour 4:2:0"
    "2| \"colour\": \"4:4:4\",|{\"builtIn\": \"texture\"}|The Y samples of block (2, 1) of texture in colour 4:4:4"
    "2| \"colour\": \"4:2:2\",|$kept|The Y samples of block (2, 1) of kept.pgm in colour 4:2:2"
)
for entry in "${lessons[@]}"; do
    IFS='|' read -r version colour picture heading <<<"$entry"
    echo "== version $version$colour $picture" | cut -c1-80
    prepare "$version" "$colour" "$picture" >prepared.dct-lesson
    rm -f saved.dct-lesson again.dct-lesson window.html command.html
    # The first run, from the prepared lesson, saves it.
    x_start_program "$program" --lesson "$home/prepared.dct-lesson"
    WINDOW=$(x_find_window "Discrete Cosine Transform" 60)
    wait_for_lesson_windows "the run that saves"
    print_into "$home/first.txt"
    choose_in_dialog s "Save Lesson" "$home/saved.dct-lesson"
    wait_for_file "$home/saved.dct-lesson"
    x_close_expecting_success "$close_window"

    fields_kept "$home/prepared.dct-lesson" "$home/saved.dct-lesson" || x_fail "the saved lesson lost a field"

    # The second run starts afresh elsewhere and opens the saved lesson.
    x_temp_dir elsewhere
    cd "$elsewhere"
    x_start_program "$program"
    WINDOW=$(x_find_window "Discrete Cosine Transform" 60)
    choose_in_dialog o "Open Lesson" "$home/saved.dct-lesson"
    wait_for_lesson_windows "the run that opens"
    print_into "$home/second.txt"
    cmp -s "$home/first.txt" "$home/second.txt" || x_fail "Print writes another text after the lesson is opened"
    choose_in_dialog s "Save Lesson" "$home/again.dct-lesson"
    wait_for_file "$home/again.dct-lesson"
    cmp -s "$home/saved.dct-lesson" "$home/again.dct-lesson" \
        || x_fail "the lesson saved again differs: $(diff "$home/saved.dct-lesson" "$home/again.dct-lesson")"
    choose_in_dialog e "Export Worksheet" "$home/window.html"
    wait_for_file "$home/window.html"
    x_close_expecting_success "$close_window"

    env -u DISPLAY "$program" --lesson "$home/saved.dct-lesson" --worksheet "$home/command.html" \
        || x_fail "--worksheet from the saved lesson failed"
    cmp -s "$home/window.html" "$home/command.html" || x_fail "the window's worksheet differs from --worksheet's"
    grep -q "$heading" "$home/window.html" || x_fail "the worksheet lacks \"$heading\""
    cd "$home"
done
echo PASS
