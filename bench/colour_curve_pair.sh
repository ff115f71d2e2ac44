#!/usr/bin/env bash
# The colour curve from the command line in two builds side by side, in
# turns, so that both meet the machine's load alike: --curve --colour 4:2:0 of
# a 12-megapixel photograph-like PNG, and beside them the new build's grey
# curve of the same picture, each run's real and processor time (user and
# system together), and the medians of each. Both builds' colour curves must
# be the same 100 lines, or the run fails.
#
# Usage: colour_curve_pair.sh OLD/dct-teacher NEW/dct-teacher PHOTOGRAPH-PROGRAM [ROUNDS]
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
photograph=$(realpath "$3")
rounds=${4:-3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$photograph" 4000 3000 colour "$scratch/photo.png"

# PROGRAM OUT [--colour 4:2:0]
run() {
    local program=$1 out=$2
    shift 2
    /usr/bin/time -f "%e %U %S" -o "$scratch/time" "$program" --image "$scratch/photo.png" "$@" --curve >"$out"
    [[ $(wc -l <"$out") == 100 ]] || { echo "colour_curve_pair.sh: $program wrote no curve of 100 lines" >&2; exit 1; }
    awk '{ printf "%.2f %.2f\n", $1, $2 + $3 }' "$scratch/time"
}

: >"$scratch/old.times"
: >"$scratch/new.times"
: >"$scratch/grey.times"
for ((round = 1; round <= rounds; round++)); do
    run "$old" "$scratch/old.curve" --colour 4:2:0 >>"$scratch/old.times"
    run "$new" "$scratch/new.curve" --colour 4:2:0 >>"$scratch/new.times"
    run "$new" "$scratch/grey.curve" >>"$scratch/grey.times"
    cmp -s "$scratch/old.curve" "$scratch/new.curve" || { echo "colour_curve_pair.sh: the curves differ" >&2; exit 1; }
    echo "round $round: old $(tail -1 "$scratch/old.times") s, new $(tail -1 "$scratch/new.times") s," \
        "new in grey $(tail -1 "$scratch/grey.times") s (real, processor)"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for build in old new grey; do
    echo "$build: real $(cut -d' ' -f1 "$scratch/$build.times" | median) s, processor $(cut -d' ' -f2 "$scratch/$build.times" | median) s"
done
