#!/usr/bin/env bash
# The text commands against their floor: each command line run whole, from
# exec to exit, by the program, by an earlier build of it if one is given,
# and the floor program's --coefficients, in turns (see exec_timer.c).
#
# Usage: text_commands_bench.sh EXEC-TIMER TEXT-FLOOR PROGRAM [EARLIER-PROGRAM] [ROUNDS]
set -euo pipefail
timer=$(realpath "$1")
floor=$(realpath "$2")
program=$(realpath "$3")
earlier=${4:+$(realpath "$4")}
rounds=${5:-201}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

samples=167,225,100,119,150,255,2,43
for line in "--coefficients" "--quality 50 --coefficients" "--print -" "--dft" "--compaction" "--help"; do
    echo "--samples $samples $line"
    # shellcheck disable=SC2086
    "$timer" "$rounds" "$work/out" "$floor" --samples $samples -- "$program" --samples $samples $line \
        ${earlier:+-- "$earlier" --samples $samples $line}
done
