#!/usr/bin/env bash
# Makes the README's pictures from the running program: a single spike of 255
# at sample 1 with "Show All" ticked, so the rebuilt signal shows as the
# continuous curve. Only the window is grabbed, no desktop around it.
# With -b, the basis window beside it instead: the ramp 0, 32, ... 224 rebuilt
# from two coefficients, each window grabbed alone and the two set side by side.
# With -e, exploring with the mouse instead (see photograph_exploring).
# With -d, the window "DCT and DFT" alone: the ramp 0, 36, ... 255 and three
# real numbers for each transform. With -q, the Quantise window alone at
# quality 15; with -s, the Build the Signal window alone, part way through
# building the ramp.
# With -i, the Image Block window on its built-in edge picture, on the block
# it opens on; -Q, -P, -B, -C, -D and -F set it up otherwise, for looking at
# it in a class's conditions.
# With -c, the Compare Qualities window on a photo-like picture drawn here
# (clouds of every scale with a sharp-edged disc in them), a block on the
# disc's edge chosen; with -k as well, under a dark colour scheme; with -C,
# the same picture in colour (a red disc in coloured clouds) at a sampling.
# With -a, the whole screen with the main window and every lesson window
# opened from it, F2 onwards, framed and placed by a window manager
# (openbox): on a screen of -g's size, at -z's scale.
# The lessons' windows alone are photographed on a screen where they open at
# their own sizes, 1920x1200.
#
# Usage: screenshot.sh [-b|-e|-d|-q|-s|-i [-Q QUALITY] [-P PICTURE [-B COL,ROW]] [-C SAMPLING] [-D]
#                      [-F POINTS]|-c [-k] [-C SAMPLING]|-a [-g WxH] [-z SCALE] [-C SAMPLING] [-D]] [-p PROGRAM] [OUTPUT.png]
#   -b          both windows
#   -e          the plot's menu over a dragged example
#   -d          the DCT and DFT window
#   -q          the Quantise window
#   -s          the Build the Signal window
#   -i          the Image Block window (F4)
#   -Q QUALITY  with -i: the quality slider at 1 to 100 instead of 50
#   -P PICTURE  with -i: that picture file, opened with --image, instead of
#               the edge; "photo" makes a photograph-like one (ImageMagick's
#               seeded plasma, 320x240, turned grey by the program)
#   -B COL,ROW  with -P: the block chosen, as --block gives it; with -C on
#               the built-in colour strokes, the block chosen with the keys
#   -C SAMPLING with -i or -a: the Image Block window in colour at 4:4:4,
#               4:2:2 or 4:2:0, on the built-in colour strokes (or -P's
#               picture, opened with --colour); with -c, the compared
#               picture in colour at that sampling
#   -D          with -i or -a: a dark colour scheme, as a desktop sets it
#   -F POINTS   with -i: the desktop's font at that size, DejaVu Sans
#   -c          the Compare Qualities window (F7)
#   -k          with -c, in dark colours
#   -a          every window on the screen, under a window manager
#   -g WxH      the screen's size for -a, 1024x768 by default
#   -z SCALE    the program's scale for -a, 1 by default
#   -p PROGRAM  the program to photograph; without it the release build is
#               set up and built first, as scripts/run.sh does
#   OUTPUT.png  where the picture goes; docs/screenshot.png by default,
#               docs/basis-window.png with -b, docs/explore.png with -e,
#               docs/dct-and-dft.png with -d, docs/quantise.png with -q,
#               docs/build-signal.png with -s, docs/image-block.png with -i
#               (docs/image-block-colour.png with -C, -colour-dark with -C -D),
#               docs/compare.png with -c, docs/compare-dark.png with -c -k,
#               docs/compare-colour.png and docs/compare-colour-dark.png
#               with -C as well,
#               windows-WxH.png with -a
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/xvfb.sh"

program=
both=false
explore=false
dft=false
quantise=false
build=false
image_block=false
compare=false
dark=false
quality=
colour=
picture=
block=
points=
all=false
screen=1024x768
scale=1
while getopts bedqsickag:z:p:Q:P:B:C:DF: option; do
    case $option in
        b) both=true ;;
        e) explore=true ;;
        d) dft=true ;;
        q) quantise=true ;;
        s) build=true ;;
        i) image_block=true ;;
        c) compare=true ;;
        k) dark=true ;;
        a) all=true ;;
        g) screen=$OPTARG ;;
        z) scale=$OPTARG ;;
        p) program=$OPTARG ;;
        Q) quality=$OPTARG ;;
        P) picture=$OPTARG ;;
        B) block=$OPTARG ;;
        C) colour=$OPTARG ;;
        D) dark=true ;;
        F) points=$OPTARG ;;
        *) echo "usage: screenshot.sh [-b|-e|-d|-q|-s|-i [-Q QUALITY] [-P PICTURE [-B COL,ROW]] [-C SAMPLING] [-D]" \
               "[-F POINTS]|-c [-k]|-a [-g WxH] [-z SCALE] [-C SAMPLING] [-D]] [-p PROGRAM] [OUTPUT.png]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if $both; then
    output=${1:-$root/docs/basis-window.png}
elif $explore; then
    output=${1:-$root/docs/explore.png}
elif $dft; then
    output=${1:-$root/docs/dct-and-dft.png}
elif $quantise; then
    output=${1:-$root/docs/quantise.png}
elif $build; then
    output=${1:-$root/docs/build-signal.png}
elif $image_block; then
    output=${1:-$root/docs/image-block${colour:+-colour}$(if [[ -n $colour ]] && $dark; then echo -dark; fi).png}
elif $compare; then
    output=${1:-$root/docs/compare${colour:+-colour}$(if $dark; then echo -dark; fi).png}
elif $all; then
    output=${1:-windows-$screen.png}
else
    output=${1:-$root/docs/screenshot.png}
fi

if [[ -z $program ]]; then
    "$root/scripts/install-deps.sh" --tests
    cmake -S "$root" -B "$root/build/program" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$root/build/program" -j "$(nproc)" --target dct-teacher dct-teacher-window
    program=$root/build/program/src/app/dct-teacher
fi
program=$(realpath "$program")
output=$(realpath -m "$output")
mkdir -p "$(dirname "$output")"

# From "Show All" past the count field and Print to Data1; the Tab after 255
# takes the sample over. Four Shift+Tabs lead back to "Show All", and Space
# ticks it.
photograph_spike() {
    xdotool key Tab Tab Tab
    xdotool type 255
    xdotool key Tab
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space
    x_grab_settled "$WINDOW" grab.png
    mv grab.png "$output"
}

# Each Tab after a sample takes it over, and the last one wraps round to
# "Show All"; one more reaches the count, which Down steps from 8 to 2. The
# main window moves to the corner first, so that the basis window has room
# to open beside it.
photograph_both_windows() {
    xdotool key Tab Tab Tab
    local sample
    for sample in 0 32 64 96 128 160 192 224; do
        xdotool type "$sample"
        xdotool key Tab
    done
    xdotool key Tab Down Down Down Down Down Down
    xdotool windowmove --sync "$WINDOW" 0 0
    xdotool key F2
    local basis
    basis=$(x_find_window "Basis Functions" 30)
    x_grab_settled "$WINDOW" main.png
    x_grab_settled "$basis" basis.png
    convert main.png -size 16x1 xc:none basis.png -background none -gravity North +append "$output"
}

# The ramp typed as for photograph_both_windows, the count stepped from 8
# to 3, and F3; only the new window is grabbed.
photograph_dct_and_dft() {
    xdotool key Tab Tab Tab
    local sample
    for sample in 0 36 73 109 146 182 219 255; do
        xdotool type "$sample"
        xdotool key Tab
    done
    xdotool key Tab Down Down Down Down Down
    xdotool windowmove --sync "$WINDOW" 0 0
    xdotool key F3
    local comparison
    comparison=$(x_find_window "DCT and DFT" 30)
    x_grab_settled "$comparison" grab.png
    mv grab.png "$output"
}

# The cosine of coefficient 2 chosen from the plot's menu, the fifth
# sample's dot dragged up from it, and the menu open again with its
# examples. The menus are windows of their own, so the screen is grabbed
# around the main window, with room right of it for them.
photograph_exploring() {
    # Shift+F10 opens the menu; Down picks its first entry, Examples, and
    # Right opens that on its first example. "Cosine k = 2" is the seventh.
    xdotool key shift+F10
    sleep 0.3
    xdotool key Down Right
    sleep 0.3
    xdotool key Down Down Down Down Down Down Return
    sleep 0.3
    # The fifth dot stands in column 238; cosine 2 puts it at
    # 128 + 100·cos(9π/8), 36, on row 112 of the plot, below the menu bar.
    # Up to the +200 line, row 67.
    local bar
    bar=$(x_menu_bar_height "$WINDOW")
    x_drag_dot 238 $((bar + 112)) $((bar + 100)) $((bar + 85)) $((bar + 67))
    # Near the plot's top left, so that Examples opens whole to the right of
    # the menu and over the plot rather than the fields.
    xdotool mousemove --window "$WINDOW" 120 $((bar + 8)) click 3
    sleep 0.3
    xdotool key Down Right
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    import -window root -crop "$((WIDTH + 80))x${HEIGHT}+${X}+${Y}" +repage "$output"
}

# A row with an edge in it, quantised at quality 15 from the command line,
# which opens the Quantise window so set: the exact row in grey beneath shows
# what the zeroed coefficients took away.
photograph_quantise() {
    local lesson
    lesson=$(x_find_window "Quantise" 30)
    x_grab_settled "$lesson" "$output"
}

# The ramp as target, with coefficients 0 and 1 set by hand near their true
# values, -1.41 and -235.02: the first Tab leaves the target for coefficient 0's box, the next
# two pass its slider to coefficient 1's.
photograph_build() {
    xdotool key F5
    local exercise
    exercise=$(x_find_window "Build the Signal" 30)
    x_focus "$exercise"
    xdotool key Tab ctrl+a
    xdotool type 0
    xdotool key Tab Tab ctrl+a
    xdotool type -- -220
    x_grab_settled "$exercise" "$output"
}

# A desktop's colour scheme and font, as Qt reads them from a KDE session's
# settings file: a dark one with -D, the font with -F. Only this program's
# own environment is changed, in a scratch folder.
desktop_settings() {
    $dark || [[ -n $points ]] || return 0
    local settings
    x_temp_dir settings
    {
        [[ -z $points ]] || printf '[General]\nfont=DejaVu Sans,%s,-1,5,50,0,0,0,0,0\n' "$points"
        if $dark; then
            local group
            for group in Window View Button Tooltip; do
                printf '[Colors:%s]\nBackgroundNormal=35,38,41\nForegroundNormal=232,232,232\n' "$group"
            done
            printf '[Colors:Selection]\nBackgroundNormal=61,174,233\nForegroundNormal=255,255,255\n'
        fi
    } >"$settings/kdeglobals"
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME=$settings
    # No session bus here to tell of changes to the settings, which is as it should be.
    export QT_LOGGING_RULES=qt.qpa.theme.dbus=false
}

# A picture for -P photo: clouds of grey at every scale, as a photograph has.
photo_like_picture() {
    local pictures
    x_temp_dir pictures
    convert -seed 7 -size 320x240 plasma:fractal -blur 0x1 "$pictures/photo.png"
    echo "$pictures/photo.png"
}

# Alt+C reaches the colour choice, whose entries follow grey in this order;
# three Shift+Tabs from it the list of built-in pictures, whose last entry is
# the colour strokes.
choose_colour() {
    local downs
    case $colour in
        4:4:4) downs=1 ;; 4:2:2) downs=2 ;; 4:2:0) downs=3 ;;
        *) echo "screenshot.sh: -C takes 4:4:4, 4:2:2 or 4:2:0" >&2; exit 2 ;;
    esac
    [[ -n $picture ]] || xdotool key alt+c shift+Tab shift+Tab shift+Tab End
    xdotool key alt+c Home
    for ((; downs > 0; downs--)); do
        xdotool key Down
    done
}

# The colour strokes open on their busiest block: from the colour's list two
# Tabs pass the slider to the picture, whose arrow keys go to the top left
# corner and from there to -B's block.
choose_block() {
    local step chosen=$1
    xdotool key alt+c Tab Tab
    for ((step = 0; step < 64; step++)); do
        xdotool key Left Up
    done
    for ((step = 0; step < ${chosen%,*}; step++)); do
        xdotool key Right
    done
    for ((step = 0; step < ${chosen#*,}; step++)); do
        xdotool key Down
    done
}

# F4 opens the window on the edge picture, on a block the edge crosses, with
# the focus on the picture (a picture from -P opens it from the command line
# instead). One Shift+Tab reaches the slider: Home takes it to 1, and each
# Right one higher.
photograph_image_block() {
    local chosen=$block block
    if [[ -z $picture ]]; then
        xdotool windowmove --sync "$WINDOW" 0 0
        xdotool key F4
    fi
    block=$(x_find_window "Image Block" 30)
    xdotool windowmove --sync "$block" 0 0
    x_focus "$block"
    sleep 0.5
    # The quality first, while the picture has the focus: the colour's
    # keys leave it on the colour's list.
    if [[ -z $picture && -n $quality && $quality != 50 ]]; then
        xdotool key shift+Tab Home
        local step
        for ((step = 1; step < quality; step++)); do
            xdotool key Right
        done
    fi
    [[ -z $colour || -n $picture ]] || choose_colour
    [[ -z $colour || -n $picture || -z $chosen ]] || choose_block "$chosen"
    sleep 1
    x_grab_settled "$block" "$output"
}

# The Image Block window opens on the picture and block; F7 compares it.
photograph_compare() {
    local block compare
    block=$(x_find_window "Image Block" 30)
    xdotool windowmove --sync "$WINDOW" 0 0
    x_focus "$block"
    xdotool key F7
    compare=$(x_find_window "Compare Qualities" 30)
    xdotool windowmove --sync "$compare" 0 0
    x_focus "$compare"
    # The magnifier, four times.
    xdotool key alt+m Down
    sleep 1
    x_grab_settled "$compare" "$output"
}

# Every lesson window from the main window's keys, each opened once the last
# one is on the screen; the screen is grabbed whole.
photograph_all_windows() {
    local key
    for key in "${X_LESSON_KEYS[@]}"; do
        x_focus "$WINDOW"
        xdotool key "$key"
        x_find_window "$(x_lesson_caption "$key")" 30 >/dev/null
    done
    if [[ -n $colour ]]; then
        x_focus "$(x_find_window "Image Block" 30)"
        choose_colour
    fi
    sleep 1
    import -window root "$output"
}

trap x_cleanup EXIT
if $all; then
    export XVFB_SCREEN=${screen}x24
    xvfb_start
    x_start_window_manager
    desktop_settings
    x_start_program env QT_SCALE_FACTOR="$scale" "$program"
    WINDOW=$(x_find_window "Discrete Cosine Transform" 60)
    photograph_all_windows
    echo "$output"
    exit 0
fi
# A lesson's window alone opens at its own size only where the screen has
# room for it beside the main window, unless the caller asks for a screen.
$explore || $both || [[ $quantise$dft$build$image_block$compare == falsefalsefalsefalsefalse ]] ||
    export XVFB_SCREEN=${XVFB_SCREEN:-1920x1200x24}
if $compare; then
    x_temp_dir picture_dir
    style=()
    if [[ -n $colour ]]; then
        convert -size 640x480 -seed 7 plasma:fractal -blur 0x1 \
            -fill '#d01818' -draw "circle 400,240 400,330" -blur 0x0.6 -depth 8 "$picture_dir/photo.png"
        style=(--colour "$colour")
    else
        convert -size 640x480 -seed 7 plasma:fractal -blur 0x1 -colorspace Gray \
            -fill grey85 -draw "circle 400,240 400,330" -blur 0x0.6 -depth 8 "$picture_dir/photo.png"
    fi
    if $dark; then
        printf '%s\n' '* { background-color: #202124; color: #e8e8e8; }' \
            'QSpinBox, QComboBox { background-color: #303134; }' >"$picture_dir/dark.qss"
        style+=(-stylesheet "$picture_dir/dark.qss")
    fi
    x_open_main_window "$program" --image "$picture_dir/photo.png" --block 38,30 "${style[@]}"
elif $quantise; then
    x_open_main_window "$program" --samples 20,30,40,200,210,220,60,50 --quality 15
elif $image_block; then
    # The window whole, with room for its larger fonts, unless the caller
    # asks for a screen of its own.
    export XVFB_SCREEN=${XVFB_SCREEN:-1920x1200x24}
    desktop_settings
    start=()
    if [[ -n $picture ]]; then
        [[ $picture != photo ]] || picture=$(photo_like_picture)
        start=(--image "$(realpath "$picture")" --quality "${quality:-50}")
        [[ -z $block ]] || start+=(--block "$block")
        [[ -z $colour ]] || start+=(--colour "$colour")
    fi
    x_open_main_window "$program" "${start[@]}"
else
    x_open_main_window "$program"
fi
if $both; then
    photograph_both_windows
elif $explore; then
    photograph_exploring
elif $dft; then
    photograph_dct_and_dft
elif $quantise; then
    photograph_quantise
elif $build; then
    photograph_build
elif $image_block; then
    photograph_image_block
elif $compare; then
    photograph_compare
else
    photograph_spike
fi
echo "$output"
