#!/usr/bin/env bash
# The whole-picture pass of two builds of block_bench side by side with its
# peers, libjpeg's encode and libjpeg's encode + decode + PSNR of the same
# picture: in rounds, each running the old build and then the new one, so
# that the machine's drift falls on all alike, and the medians of the rounds
# at the end, each as a ratio with its peer. Beside the time on the clock,
# each figure's processor time: of the whole process, every thread together,
# for the passes on many threads, so a machine that others keep busy shows
# whether a pass waited for a core or worked longer.
#
# Usage: bench/block_bench_pair.sh OLD_BLOCK_BENCH NEW_BLOCK_BENCH [ROUNDS]
# (5 rounds unless given). The old build's pass is WholeImageAtNewQuality,
# whatever it does, and WholeImageOn{Kept,Rested}Threads where it has them; the peers
# are the new build's.
set -euo pipefail

old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name,real ms,processor ms for every benchmark of a run that matched.
times_of() {
    local program=$1 filter=$2
    "$program" --benchmark_filter="$filter" --benchmark_format=csv --benchmark_min_time=0.3 \
        --benchmark_enable_random_interleaving=true 2>/dev/null |
        awk -F, '/^"/ { gsub(/"/, "", $1); sub(/(\/process_time)?\/real_time$/, "", $1); if ($9 != "") { print "skipped: " $1 " " $10 >"/dev/stderr"; exit 1 }
            print $1 "," $3 "," $4 }'
}

for ((round = 0; round < rounds; round++)); do
    times_of "$old" '^WholeImage(AtNewQuality|OnKeptThreads|OnRestedThreads)/' | sed 's/^/old:/' >>"$work/times"
    times_of "$new" '^(WholeImage(AtNew|OnOne|OnKept|OnRested)|Libjpeg)' | sed 's/^/new:/' >>"$work/times"
done

# The median of a figure over the rounds, by its build and name: its time
# on the clock, or with a second argument of 3 its processor time.
median() {
    awk -F, -v name="$1" -v column="${2:-2}" '$1 == name { print $column }' "$work/times" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
            else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Three significant figures.
shown() {
    awk -v a="$1" 'BEGIN { if (a == "-") print "-"; else printf "%.3g", a }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "-"; else printf "%.2f", a / b }'
}

printf 'Medians of %d rounds, in ms on the clock and of the processor; ratios of the clock'"'"'s with the peer named.\n\n' "$rounds"
printf '| picture | figure | ms | processor ms | / libjpeg encode | / encode + decode + PSNR |\n|---|---|---|---|---|---|\n'
for size in 512/512 4000/3000; do
    encode=$(median "new:LibjpegCompress/$size")
    both=$(median "new:LibjpegCompressDecodePsnr/$size")
    old_pass=$(median "old:WholeImageAtNewQuality/$size")
    [[ $old_pass == - ]] && old_pass=$(median "old:WholeImageAtNewQuality/$size/0")
    # An old build may time only the processor of its caller's thread.
    old_processor=-
    while IFS='|' read -r label name; do
        if [[ $name == old: ]]; then
            value=$old_pass processor=$old_processor
        elif [[ $name == old:* ]]; then
            value=$(median "$name") processor=-
        else
            value=$(median "$name") processor=$(median "$name" 3)
        fi
        printf '| %s | %s | %s | %s | %s | %s |\n' "${size/\//x}" "$label" "$(shown "$value")" "$(shown "$processor")" \
            "$(ratio "$value" "$encode")" "$(ratio "$value" "$both")"
    done <<ROWS
pass before (old build)|old:
pass before (old build), threads kept|old:WholeImageOnKeptThreads/$size
pass before (old build), threads kept, asleep before each pass|old:WholeImageOnRestedThreads/$size
pass, one core, portable|new:WholeImageOnOneCore/$size/0
pass, one core, AVX2|new:WholeImageOnOneCore/$size/1
pass, one core, widest (AVX-512 where there)|new:WholeImageOnOneCore/$size/2
pass, every core, threads started for it|new:WholeImageAtNewQuality/$size/0
pass, every core, threads kept (the window, the command line)|new:WholeImageOnKeptThreads/$size
pass, every core, threads kept, asleep before each pass|new:WholeImageOnRestedThreads/$size
libjpeg encode|new:LibjpegCompress/$size
libjpeg encode + decode + PSNR|new:LibjpegCompressDecodePsnr/$size
ROWS
done
