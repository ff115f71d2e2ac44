#!/usr/bin/env bash
# The README's pictures are made by scripts/screenshot.sh; this keeps that
# script working. A picture must be the windows alone, at their opening
# sizes, not the whole screen.
#
# Usage: screenshot_test.sh SCREENSHOT-SCRIPT PROGRAM OUTPUT.png [SIZE [OPTION...]]
#   SIZE as file(1) gives it, "427 x 440" (the main window alone: its client
#   area of 427 x 420 below the menu bar) by default;
#   the options go to the script.
set -euo pipefail
script=$1
program=$2
output=$3
size=${4:-427 x 440}

rm -f "$output"
bash "$script" "${@:5}" -p "$program" "$output"
[[ -f $output ]] || { echo "FAIL: no picture at $output" >&2; exit 1; }
kind=$(file -b "$output")
[[ $kind == "PNG image data, $size,"* ]] || { echo "FAIL: $output is: $kind" >&2; exit 1; }
echo "PASS"
