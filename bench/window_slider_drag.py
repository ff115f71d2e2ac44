"""Drags the Image Block window's quality slider with the mouse, as a
student does: from the lowest quality to the highest and back to a quarter
of the way in about three seconds, a move every 8 ms, then waits until the window
reads out the figures of the quality the slider stopped at. Fails unless
the slider followed the mouse.

Usage: window_slider_drag.py   (the window already open, on $DISPLAY and the
accessibility bus)
"""
import subprocess
import sys
import time

import pyatspi

CAPTION = "Image Block"
SIGN = "non-zero levels"
MOVE_SECONDS = 0.008
MOVES_EACH_WAY = 150


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def image_block_window():
    # Asked again until the window is on the bus with its first figures;
    # the caller's timeout bounds a pass that never ends.
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            for window in app or []:
                if window is not None and window.name == CAPTION:
                    if any(SIGN in (node.name or "") for node in nodes(window)):
                        return window
        time.sleep(0.2)


def figures(window):
    for node in nodes(window):
        if SIGN in (node.name or ""):
            return " ".join(node.name.split())
    return ""


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def main():
    window = image_block_window()
    first = figures(window)
    slider = next(node for node in nodes(window) if node.getRole() == pyatspi.ROLE_SLIDER)
    value = slider.queryValue()
    lowest, highest = value.minimumValue, value.maximumValue
    value.currentValue = lowest
    box = slider.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # The knob at the lowest quality lies at the groove's left end.
    left, y = box.x + 4, box.y + box.height // 2
    right = box.x + box.width - 4
    xdotool("mousemove", left, y)
    xdotool("mousedown", 1)
    path = [left + (right - left) * i // MOVES_EACH_WAY for i in range(MOVES_EACH_WAY + 1)]
    path += path[::-1][: MOVES_EACH_WAY * 3 // 4 + 1]
    for x in path:
        xdotool("mousemove", x, y)
        time.sleep(MOVE_SECONDS)
    xdotool("mouseup", 1)
    stopped = value.currentValue
    if not lowest < stopped < highest:
        sys.exit(f"the slider did not follow the mouse: it stands at {stopped}")
    # The figures of the quality it stopped at, far from the one the window
    # opened at, once its pass is shown: those of a quality the slider went
    # past are named by their quality and read no "non-zero levels".
    while True:
        shown = figures(window)
        if shown and shown != first:
            break
        time.sleep(0.2)
    print(f"quality {int(stopped)}: {shown}")


main()
