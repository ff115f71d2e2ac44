#!/usr/bin/env bash
# The README's picture is made by scripts/screenshot.sh; this keeps that
# script working. The picture must be the window alone, at its designed
# client size, not the whole screen.
#
# Usage: screenshot_test.sh SCREENSHOT-SCRIPT PROGRAM OUTPUT.png
set -euo pipefail
script=$1
program=$2
output=$3

rm -f "$output"
bash "$script" -p "$program" "$output"
[[ -f $output ]] || { echo "FAIL: no picture at $output" >&2; exit 1; }
kind=$(file -b "$output")
[[ $kind == "PNG image data, 427 x 420,"* ]] || { echo "FAIL: $output is: $kind" >&2; exit 1; }
echo "PASS"
