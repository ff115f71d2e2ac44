#!/usr/bin/env bash
# The manual page renders without a warning and describes every option that
# the program's --help lists, Qt's own excepted, which it sums up.
#
# Usage: manual_page_test.sh MANUAL-PAGE PROGRAM
set -euo pipefail
page=$1
program=$2

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "FAIL: $warnings" >&2; exit 1; }
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)

# The program's own options come before the list of Qt's.
options=$("$program" --help | sed -n '1,/^Standard Qt options/p' | grep -oE -- '^ +(-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[[ -n $options ]] || { echo "FAIL: no options in --help" >&2; exit 1; }
for option in $options; do
    grep -qE -- "^ +(-h, )?$option( |$)" <<<"$rendered" || { echo "FAIL: the manual page lacks $option" >&2; exit 1; }
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
    grep -qx "$section" <<<"$rendered" || { echo "FAIL: the manual page has no $section" >&2; exit 1; }
done
echo "PASS"
