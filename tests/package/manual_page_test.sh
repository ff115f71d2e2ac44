#!/usr/bin/env bash
# The manual page renders without a warning, describes exactly the options
# that the program's --help lists, Qt's own excepted, which it sums up, and
# names every lesson's key and every exit status.
#
# Usage: manual_page_test.sh MANUAL-PAGE PROGRAM
set -euo pipefail
page=$1
program=$2

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "FAIL: $warnings" >&2; exit 1; }
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)

# The program's own options come before the list of Qt's.
options=$("$program" --help | sed -n '1,/^Standard Qt options/p' | grep -oE -- '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[[ -n $options ]] || { echo "FAIL: no options in --help" >&2; exit 1; }
# The page's options are its OPTIONS section's entries: the same list, in
# the same order, nothing more and nothing less.
described=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$rendered" | grep -oE -- '^       (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[[ $described == "$options" ]] || {
    echo "FAIL: the manual page's options differ from --help's:" >&2
    diff <(echo "$options") <(echo "$described") >&2
    exit 1
}
# Every key that opens a window, and every exit status --help names.
keys=$(sed -n '/^KEYS AND MOUSE$/,/^[A-Z]/p' <<<"$rendered")
for key in F1 F2 F3 F4 F5 F6 F7; do
    grep -qE -- "^       $key( |$)" <<<"$keys" || { echo "FAIL: the manual page's keys lack $key" >&2; exit 1; }
done
statuses=$(sed -n '/^EXIT STATUS$/,/^[A-Z]/p' <<<"$rendered" | grep -oE -- '^       [0-9]+' | tr -d ' ')
named=$("$program" --help | sed -n '/^Exit status/,$p' | grep -oE -- '(^|[:;] )[0-9]+ ' | grep -oE -- '[0-9]+')
[[ $statuses == "$named" ]] || { echo "FAIL: exit statuses $statuses, --help names $named" >&2; exit 1; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
    grep -qx "$section" <<<"$rendered" || { echo "FAIL: the manual page has no $section" >&2; exit 1; }
done
echo "PASS"
