#!/usr/bin/env bash
# The quality slider dragged over a 12-megapixel picture, an older build of
# the window beside this one, in turns on one private X server so that the
# machine's drift falls on both alike: the whole picture's figures shown each
# second of the drag, the longest wait for them, the time from the last move
# to the last quality's figures and the window thread's longest stall, with
# the medians of the rounds at the end. This tree's drag is built against the
# older tree's libraries, so both builds run the very same drag.
#
# Usage: bench/image_block_bench_pair.sh OLD_BUILD_DIR NEW_BUILD_DIR [ROUNDS]
# (5 rounds unless given); each build directory a Release tree with
# benchmarks, such as build/release.
set -euo pipefail

old_build=$(realpath "$1")
new_build=$(realpath "$2")
rounds=${3:-5}
here=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
source "$here/../scripts/lib/xvfb.sh"
trap x_cleanup EXIT
x_temp_dir work

# The drag of this tree, compiled and linked as the older tree builds its own.
target=$old_build/bench/CMakeFiles/image_block_bench.dir
[[ -f $target/flags.make && -f $target/link.txt ]] || x_fail "no image_block_bench in $old_build"
flag() { sed -n "s/^$1 = //p" "$target/flags.make"; }
# shellcheck disable=SC2046 # each flag its own word, as make passes them
c++ $(flag CXX_DEFINES) $(flag CXX_INCLUDES) $(flag CXX_FLAGS) -c "$here/image_block_bench.cpp" -o "$work/drag.o"
link=$(sed -e "s|CMakeFiles/image_block_bench.dir/image_block_bench.cpp.o|$work/drag.o|" \
    -e "s|-o image_block_bench|-o $work/old_bench|" "$target/link.txt")
(cd "$old_build/bench" && eval "$link")
new=$new_build/bench/image_block_bench
[[ -x $new ]] || x_fail "no $new"

XVFB_SCREEN=1920x1080x24 xvfb_start

# One build's counters of the drag, in the order named below; a run that
# skipped gives no figure and says why.
counters=(updates_per_s longest_gap_ms pass_figures_ms last_figures_ms longest_stall_ms)
figures_of() {
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$work" "$1" --benchmark_filter=SliderDraggedOverTwelveMegapixels \
        --benchmark_format=json 2>/dev/null |
        python3 -c '
import json, sys
names = sys.argv[1:]
for run in json.load(sys.stdin)["benchmarks"]:
    if run.get("error_occurred"):
        print("skipped:", run.get("error_message"), file=sys.stderr)
    else:
        print(" ".join(str(run[name]) for name in names))
' "${counters[@]}"
}

# The median of the column given.
median() {
    awk -v c="$1" '{ print $c }' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$work/old" && : >"$work/new"
for ((round = 0; round < rounds; round++)); do
    figures_of "$work/old_bench" >>"$work/old"
    figures_of "$new" >>"$work/new"
done
[[ -s $work/old && -s $work/new ]] || x_fail "no figures from one of the builds"
printf 'A 3 s drag over 4000x3000, medians of %d rounds (old | new):\n' "$rounds"
for ((c = 0; c < ${#counters[@]}; c++)); do
    printf '  %-17s %10s | %-10s  (old: %s; new: %s)\n' "${counters[c]}" "$(median $((c + 1)) <"$work/old")" \
        "$(median $((c + 1)) <"$work/new")" "$(awk -v c=$((c + 1)) '{ printf "%.4g ", $c }' "$work/old")" \
        "$(awk -v c=$((c + 1)) '{ printf "%.4g ", $c }' "$work/new")"
done
