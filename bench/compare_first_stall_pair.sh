#!/usr/bin/env bash
# The Compare Qualities window's longest stall the first time a process
# opens it on a 12-megapixel picture, in two builds side by side, in turns,
# so that both meet the machine's load alike: each round starts each build's
# compare_curve_bench afresh, in grey and in colour at 4:2:0, and takes the
# stall of its first window of that kind, which later windows of the same
# process do not show. Each run's stall, and the medians of each. A build
# whose bench has no colour windows (an older one, grey alone) is timed in
# grey only.
#
# Usage: compare_first_stall_pair.sh OLD/compare_curve_bench NEW/compare_curve_bench [ROUNDS]
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The benches' names of the window's runs, in grey (an older bench's
# without an argument) and in colour.
filters=('CurveInTheWindow(/colour:0)?/iterations' 'CurveInTheWindow/colour:1/')

# BENCH COLOUR: the longest stall of the process's first window of the kind.
first_stall() {
    local stall
    stall=$("$1" --benchmark_filter="${filters[$2]}" 2>/dev/null |
        sed -n 's/^[A-Za-z]*CurveInTheWindow\/.*longest_stall_ms=\([0-9.]*\).*/\1/p' | head -1)
    [[ -n $stall ]] || { echo "compare_first_stall_pair.sh: $1 showed no curve in the window" >&2; exit 1; }
    echo "$stall"
}
has_colour() { "$1" --benchmark_list_tests 2>/dev/null | grep -q 'CurveInTheWindow/colour:1/'; }

for ((round = 1; round <= rounds; round++)); do
    line="round $round:"
    for colour in 0 1; do
        for build in old new; do
            if [[ $colour == 1 ]] && ! has_colour "${!build}"; then
                continue
            fi
            stall=$(first_stall "${!build}" "$colour")
            echo "$stall" >>"$scratch/$build.$colour"
            line+=" $build $([[ $colour == 1 ]] && echo colour || echo grey) $stall ms,"
        done
    done
    echo "${line%,}"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for build in old new; do
    for colour in 0 1; do
        [[ -s $scratch/$build.$colour ]] || continue
        echo "$build in $([[ $colour == 1 ]] && echo colour || echo grey): first window's longest stall," \
            "median $(median <"$scratch/$build.$colour") ms, worst $(sort -n "$scratch/$build.$colour" | tail -1) ms"
    done
done
