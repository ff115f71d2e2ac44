#!/usr/bin/env bash
# What the program loads to show its window: no SVG machinery (neither Qt's
# SVG module nor an icon engine or image format plugin), since its icon comes
# as PNGs read as such; and the window manager is given the icon's sizes.
#
# Usage: start_libraries_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

trap x_cleanup EXIT
x_open_main_window "$program"

loaded=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$APP_PID/maps" | sort -u)
[[ -n $loaded ]] || x_fail "no libraries read from /proc/$APP_PID/maps"
unwanted=$(grep -E 'libQt6Svg|/iconengines/|/imageformats/' <<<"$loaded" || true)
[[ -z $unwanted ]] || x_fail "loaded at start: $unwanted"

sizes=$(xprop -id "$WINDOW" _NET_WM_ICON | grep -oE 'Icon \([0-9]+ x [0-9]+\)' | tr '\n' ' ')
[[ $sizes == "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ]] || x_fail "window icon sizes: $sizes"
echo "PASS"
