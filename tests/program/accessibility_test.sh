#!/usr/bin/env bash
# The real program as a screen reader meets it: on a private X server and a
# private session bus, with Qt's accessibility bridge on, the main window's
# tree and then every lesson window's, each opened by its key, are walked
# over AT-SPI and checked, a change in a lesson is heard on the event
# stream, and the Image Block window is walked again in colour; the trees
# are left in TREE-FILE.
#
# Usage: accessibility_test.sh PROGRAM TREE-FILE
set -euo pipefail
program=$(realpath "$1")
tree_file=$(realpath -m "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"

trap x_cleanup EXIT

# A session bus of our own; the accessibility bus is started on it on demand.
x_private_session_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x_open_main_window "$program"
# Only a program that never shows up on the bus meets the bound.
timeout 110 /usr/bin/python3 "$here/atspi_tree.py" "Discrete Cosine Transform" "$tree_file"

for lesson in "F2 Basis Functions" "F3 DCT and DFT" "F4 Image Block" "F5 Build the Signal" "F6 Quantise" \
    "F7 Compare Qualities"; do
    x_focus "$WINDOW"
    xdotool key "${lesson%% *}"
    x_find_window "${lesson#* }" 30 >/dev/null
done
timeout 110 /usr/bin/python3 "$here/atspi_lessons.py" "$tree_file"
# The Image Block window's colour choice, Alt+C, three entries after grey: 4:2:0.
x_focus "$(x_find_window "Image Block" 30)"
xdotool key alt+c Home Down Down Down
timeout 110 /usr/bin/python3 "$here/atspi_lessons.py" "$tree_file" colour
echo "PASS"
