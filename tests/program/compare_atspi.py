"""The Compare Qualities window as a screen reader sees it.

Waits for the window with the given caption, then until its four panes'
figures are named as expected (they are worked out in the background), and
checks the four qualities as spin buttons holding 90, 50, 20 and 5 and the
magnifier as a combo box at x1.

Usage: compare_atspi.py CAPTION NAME...
"""
import sys
import time

import pyatspi

from atspi_tree import find_window


def walk(node, found):
    found.append(node)
    for child in node:
        if child is not None:
            walk(child, found)


def main():
    caption, expected = sys.argv[1], sys.argv[2:]
    window = find_window(caption)
    while True:
        found = []
        walk(window, found)
        names = {node.name for node in found if node.name}
        if all(name in names for name in expected):
            break
        time.sleep(0.2)
    failures = []
    spins = {node.name: node for node in found if node.getRoleName() == "spin button"}
    for pane, quality in enumerate([90, 50, 20, 5], start=1):
        spin = spins.get(f"Quality {pane}")
        if spin is None:
            failures.append(f"no spin button named 'Quality {pane}'")
        elif spin.queryValue().currentValue != quality:
            failures.append(f"Quality {pane} holds {spin.queryValue().currentValue}, not {quality}")
    # Qt names a combo box by the choice it shows.
    if not any(node.name == "\u00d71" and node.getRoleName() == "combo box" for node in found):
        failures.append("no combo box showing the magnifier's \u00d71")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
