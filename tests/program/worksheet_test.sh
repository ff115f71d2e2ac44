#!/usr/bin/env bash
# --worksheet as a teacher runs it: a PDF and an HTML worksheet of a row at
# a quality, each with and without --questions, hold every number the window
# shows, the answer cells empty in the questions variant until its answers.
#
# Usage: worksheet_test.sh PROGRAM CHECK-SCRIPT
set -euo pipefail
program=$(realpath "$1")
check=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failures=0

row=(--samples 52,55,61,66,70,61,64,73 --count 3)
echo 52 55 61 66 70 61 64 73 >given
# What the window shows of the row: its coefficients, and at quality 20 the
# steps given and the levels and dequantised values to work out.
env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${row[@]}" --coefficients >coefficients
env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${row[@]}" --quality 20 --coefficients >quantised
cut -f2,3 quantised | tr '\t' '\n' >>given
{ cat coefficients; cut -f1,4,5 quantised | tr '\t' ' '; } >answers
# The figures of the count, as the count's tooltip and the basis window give them.
echo 99.68 3.7298 6.8406 >>answers

for suffix in html pdf; do
    for questions in 0 1; do
        extra=()
        ((questions)) && extra=(--questions)
        sheet=sheet-$questions.$suffix
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" "${row[@]}" --quality 20 --worksheet "$sheet" "${extra[@]}" \
            || { echo "FAIL: --worksheet $sheet ${extra[*]} failed" >&2; failures=$((failures + 1)); continue; }
        python3 "$check" "$sheet" "$questions" given answers || failures=$((failures + 1))
    done
done

if ((failures > 0)); then
    echo "$failures worksheet(s) failed" >&2
    exit 1
fi
echo PASS
