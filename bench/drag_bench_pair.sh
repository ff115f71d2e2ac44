#!/usr/bin/env bash
# Two builds of drag_bench side by side on one private X server, in turns, so
# that the machine's drift falls on both alike: the drag step with the basis
# window at the screen's size and at 1024x768, each round running the one
# build and then the other, and the medians of the rounds at the end.
#
# Usage: bench/drag_bench_pair.sh OLD_DRAG_BENCH NEW_DRAG_BENCH [ROUNDS] [WIDTHxHEIGHT]
# (9 rounds and 3840x2160 unless given).
set -euo pipefail

old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-9}
screen=${4:-3840x2160}
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/xvfb.sh"
trap x_cleanup EXIT
XVFB_SCREEN=${screen}x24 xvfb_start
x_temp_dir work

# The real and the processor time in ms of one benchmark of one build; a run
# that skipped gives no figure and says why.
time_of() {
    local program=$1 filter=$2
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$work" "$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
        awk -F, -v filter="$filter" 'index($1, filter) {
            if ($9 == "") print $3, $4; else print "skipped: " $10 >"/dev/stderr" }'
}

# The median of the column given.
median() {
    awk -v c="$1" '{ print $c }' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for size in "${screen/x//}" 1024/768; do
    filter="DragStepWithBasisWindow/$size"
    : >"$work/old" && : >"$work/new"
    for ((round = 0; round < rounds; round++)); do
        time_of "$old" "$filter" >>"$work/old"
        time_of "$new" "$filter" >>"$work/new"
    done
    [[ -s $work/old && -s $work/new ]] || x_fail "no figure for $filter"
    printf '%s, medians of %d rounds: old %s ms (processor %s), new %s ms (processor %s)\n' "$filter" \
        "$rounds" "$(median 1 <"$work/old")" "$(median 2 <"$work/old")" "$(median 1 <"$work/new")" \
        "$(median 2 <"$work/new")"
    printf '  old: %s\n  new: %s\n' "$(awk '{ print $1 }' "$work/old" | tr '\n' ' ')" \
        "$(awk '{ print $1 }' "$work/new" | tr '\n' ' ')"
done
