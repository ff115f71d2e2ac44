#!/usr/bin/env bash
# The real program under a real window manager (openbox on a private X
# server), on the screens a class meets: every window's frame, title bar and
# borders included, lies wholly on the screen; the main window stands at its
# designed place wherever its frame fits there; the first lesson window opens
# beside it without covering it where there is room; and the window a command
# line asks for opens in front of the main one.
#
# Usage: placement_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
trap x_cleanup EXIT

# The frame of a window as "left top width height", from the client area
# xwininfo gives and the frame extents the window manager sets.
frame_of() {
    local info left top width height extents
    info=$(timeout 10 xwininfo -id "$1")
    left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(timeout 10 xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    [[ -n $extents ]] || x_fail "the window manager gave window $1 no frame"
    local l r t b
    read -r l r t b <<<"$extents"
    echo "$((left - l)) $((top - t)) $((width + l + r)) $((height + t + b))"
}

# Fails unless the frame of the window named lies wholly on the screen.
check_on_screen() {
    local name=$1 id=$2 screen_width=$3 screen_height=$4
    local left top width height
    read -r left top width height <<<"$(frame_of "$id")"
    echo "$name: frame $left,$top ${width}x$height"
    ((left >= 0 && top >= 0 && left + width <= screen_width && top + height <= screen_height)) ||
        x_fail "$name's frame $left,$top ${width}x$height leaves the ${screen_width}x$screen_height screen"
}

# Waits until the window is framed: the window manager sets its extents.
wait_framed() {
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS | grep -q = && return 0
        sleep 0.1
    done
    x_fail "window $1 was never framed"
}

overlap() {
    local a=($1) b=($2)
    local w=$((${a[0]} + ${a[2]} < ${b[0]} + ${b[2]} ? ${a[0]} + ${a[2]} : ${b[0]} + ${b[2]}))
    local h=$((${a[1]} + ${a[3]} < ${b[1]} + ${b[3]} ? ${a[1]} + ${a[3]} : ${b[1]} + ${b[3]}))
    w=$((w - (${a[0]} > ${b[0]} ? ${a[0]} : ${b[0]})))
    h=$((h - (${a[1]} > ${b[1]} ? ${a[1]} : ${b[1]})))
    ((w > 0 && h > 0)) && echo $((w * h)) || echo 0
}

# A screen as WIDTHxHEIGHT, then the scale.
screens=("1024x768 1" "1280x800 1" "1920x1200 1" "1600x1000 2")
for entry in "${screens[@]}"; do
    read -r screen scale <<<"$entry"
    width=${screen%x*}
    height=${screen#*x}
    echo "== $screen at scale $scale"
    export XVFB_SCREEN=${screen}x24
    xvfb_start
    x_start_window_manager
    x_temp_dir work
    cd "$work"
    x_start_program env QT_SCALE_FACTOR="$scale" "$program"
    WINDOW=$(x_find_window "Discrete Cosine Transform" 60)
    wait_framed "$WINDOW"
    check_on_screen "the main window" "$WINDOW" "$width" "$height"
    main=$(frame_of "$WINDOW")
    if ((scale == 1)); then
        read -r left top _ _ <<<"$main"
        [[ $left,$top == 500,139 ]] || x_fail "the main window's frame is at $left,$top, not at its place 500,139"
    fi
    for key in "${X_LESSON_KEYS[@]}"; do
        name=$(x_lesson_caption "$key")
        x_focus "$WINDOW"
        xdotool key "$key"
        lesson=$(x_find_window "$name" 30)
        wait_framed "$lesson"
        check_on_screen "$name" "$lesson" "$width" "$height"
        if [[ $key == F2 ]]; then
            covered=$(overlap "$main" "$(frame_of "$lesson")")
            [[ $covered == 0 ]] || x_fail "Basis Functions covers $covered pixels of the main window"
        fi
    done
    x_cleanup
done

# Asked for by the command line, Quantise opens in front of the main window.
export XVFB_SCREEN=1024x768x24
xvfb_start
x_start_window_manager
x_temp_dir work
cd "$work"
x_start_program "$program" --quality 15
WINDOW=$(x_find_window "Discrete Cosine Transform" 60)
lesson=$(x_find_window "Quantise" 30)
wait_framed "$lesson"
stacking=$(timeout 10 xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ,)
order=()
for id in $stacking; do order+=($((id))); done
main_at=-1 lesson_at=-1
for i in "${!order[@]}"; do
    ((order[i] == WINDOW)) && main_at=$i
    ((order[i] == lesson)) && lesson_at=$i
done
((main_at >= 0 && lesson_at > main_at)) || x_fail "Quantise is not in front of the main window (stacking: $stacking)"
echo "PASS"
