"""Waits until the Image Block window on the accessibility bus reads its
whole picture's figures, and prints them: the pass is done and shown.

Usage: window_figures_wait.py
"""
import time

import pyatspi

CAPTION = "Image Block"
SIGN = "non-zero levels"


def figures_of(node):
    name = node.name or ""
    if SIGN in name:
        return name
    for child in node:
        if child is not None:
            found = figures_of(child)
            if found:
                return found
    return None


def main():
    # Asked again until the window is on the bus and the figures have come;
    # the caller's timeout bounds a pass that never ends.
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == CAPTION:
                    found = figures_of(window)
                    if found:
                        print(" ".join(found.split()))
                        return
        time.sleep(0.2)


main()
