#!/usr/bin/env bash
# Runs a window test on Qt's wayland platform with the given QtTest cases.
# The compositor is weston on its X11 backend on a private X server: the
# cases move the keyboard focus, and weston's headless backend has no seat
# to give any window the focus.
#
# Usage: on_wayland.sh TEST-PROGRAM [CASE...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/weston.sh"
trap 'weston_cleanup; x_cleanup' EXIT
xvfb_start
weston_start x11-backend.so
status=0
timeout 240 "$@" || status=$?
exit "$status"
