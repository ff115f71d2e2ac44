#!/usr/bin/env bash
# Start-up of the program against its floor, on a private Xvfb: the time from
# exec to the first mapped window, the resident memory and the processor
# time used by then, for the
# program and for bare_window, taken in turns so that both meet the same
# machine load, after one start of each to warm the caches. Prints the
# medians and the program's ratios to the floor; given an earlier build of the
# program too, it starts in the same turns and its ratios are printed beside.
#
# Usage: startup_bench.sh X-START-TIMER PROGRAM BARE-WINDOW [RUNS] [EARLIER-PROGRAM]   (RUNS: 21)
set -euo pipefail
timer=$(realpath "$1")
program=$(realpath "$2")
bare=$(realpath "$3")
runs=${4:-21}
earlier=${5:+$(realpath "$5")}
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/xvfb.sh"

trap x_cleanup EXIT
xvfb_start
x_temp_dir work
mkdir -m 700 "$work/runtime"
cd "$work"

# As x_start_program runs them: Qt's X platform at a scale of 1.
start() {
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$timer" "$@"
}

start "Discrete Cosine Transform" "$program" >/dev/null
start "Bare Qt Window" "$bare" >/dev/null
[[ -z $earlier ]] || start "Discrete Cosine Transform" "$earlier" >/dev/null
for ((run = 0; run < runs; run++)); do
    start "Discrete Cosine Transform" "$program" >>program.txt
    start "Bare Qt Window" "$bare" >>bare.txt
    [[ -z $earlier ]] || start "Discrete Cosine Transform" "$earlier" >>earlier.txt
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
program_ms=$(cut -d' ' -f1 program.txt | median)
bare_ms=$(cut -d' ' -f1 bare.txt | median)
program_kb=$(cut -d' ' -f2 program.txt | median)
bare_kb=$(cut -d' ' -f2 bare.txt | median)
program_cpu=$(cut -d' ' -f3 program.txt | median)
bare_cpu=$(cut -d' ' -f3 bare.txt | median)
echo "exec to mapped window, median of $runs: program $program_ms ms, bare window $bare_ms ms," \
    "ratio $(awk -v a="$program_ms" -v b="$bare_ms" 'BEGIN { printf "%.3f", a / b }')"
echo "resident memory then, median of $runs: program $program_kb kB, bare window $bare_kb kB," \
    "ratio $(awk -v a="$program_kb" -v b="$bare_kb" 'BEGIN { printf "%.3f", a / b }')"
echo "processor time by then, median of $runs: program $program_cpu ms, bare window $bare_cpu ms," \
    "ratio $(awk -v a="$program_cpu" -v b="$bare_cpu" 'BEGIN { printf "%.3f", a / b }')"
[[ -n $earlier ]] || exit 0
for figure in 1:"exec to mapped window":ms 2:"resident memory then":kB 3:"processor time by then":ms; do
    IFS=: read -r column name unit <<<"$figure"
    now=$(cut -d' ' -f"$column" program.txt | median)
    before=$(cut -d' ' -f"$column" earlier.txt | median)
    bare_figure=$(cut -d' ' -f"$column" bare.txt | median)
    echo "$name, earlier build: $before $unit, ratio to the bare window" \
        "$(awk -v a="$before" -v b="$bare_figure" 'BEGIN { printf "%.3f", a / b }'); this build over the earlier" \
        "$(awk -v a="$now" -v b="$before" 'BEGIN { printf "%.3f", a / b }')"
done
