"""The lesson windows as a screen reader meets them over the accessibility bus.

Each lesson window, already open, is found by its caption and walked; the
tree is appended to TREE-FILE, and what a student who cannot see the
window needs is checked: it is a window, and its figures, errors, verdict,
legends and chosen block are read as their own text under their headings.
Then a coefficient of Build the Signal is set over the bus and the verdict's
label must be heard renamed on the event stream. With "colour", only the
Image Block window is walked, its colour choice made at 4:2:0: its planes,
its rule, its magnifier's colour views and its colour figures must be read
the same way.

Usage: atspi_lessons.py TREE-FILE [colour]
"""
import io
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import describe, find_window, walk

# Caption, then the beginnings of the names that must be in its tree.
LESSONS = [
    ("Basis Functions", ["Figures: Energy kept with N = 8: 100.00 %\nRMS error: 0.0000",
                         "Coefficient k = 0: -362.0387", "used (k < N)", "left out (k ≥ N)"]),
    ("DCT and DFT", ["DCT and DFT values: k = 0: DCT -362.0387; DFT re -362.0387, im 0.0000",
                     "Errors of both rebuilt signals: From N = 8 real numbers each:\nDCT: RMS error 0.0000",
                     "Energy kept by N real numbers: N = 1: DCT 100.00 %", "kept by N real numbers", "left out",
                     "samples", "DCT", "DFT"]),
    ("Image Block", ["Picture in grey, block ", "Zig-zag order: Block ", "Block bits: ", "DC difference: DC: ",
                     "Block figures: Levels kept: ", "Symbol legend: Symbols: (run of zeros, size in bits) value",
                     "EOB and ZRL legend: EOB: zeros to the end of the block", "Picture figures: edge: 320 x 240 pixels\nPSNR "]),
    ("Build the Signal", ["Errors: RMS error: ", "Verdict: Not yet: the RMS error is ", "target",
                          "built row, the curve", "zero axis, straight across"]),
    ("Quantise", ["Figures: Energy kept with N = 8: ", "Steps: Off: every coefficient is kept", "samples",
                  "rebuilt row"]),
    ("Compare Qualities", ["Quality 90: ", "Quality 50: ", "Quality 20: ", "Quality 5: "]),
]

# The Image Block window in colour, on its built-in picture at 4:2:0.
IN_COLOUR = [
    ("Image Block", ["Picture in colour, block ", "Zig-zag order: Y block ", "Y plane: Y: 320 x 240",
                     "Cb plane: Cb: 160 x 120", "Cr plane: Cr: 160 x 120",
                     "Colour rule: Y = (299 R + 587 G + 114 B + 500) / 1000",
                     "Original in colour, magnified: four times, pixels ", "Rebuilt in colour, magnified: four times, pixels ",
                     "Y rebuilt, magnified: four times, pixels ",
                     "Picture figures: edge: 320 x 240 pixels, 4:2:0\nPSNR "]),
]


def settled_walk(window):
    """The window's tree once the window holds still while it is walked.

    The Image Block works out its whole picture on a thread of its own and
    then hides its progress bar and renames its figures; a walk the tree
    changed under is walked again, and so is one taken before the figures
    came."""
    while True:
        lines, found = [], []
        try:
            walk(window, 0, lines, found)
        except GLib.GError:
            time.sleep(0.2)
            continue
        if not any((node.name or "").startswith("Picture figures: ") and "Working out" in node.name
                   for node in found):
            return lines, found
        time.sleep(0.2)


def check_lesson(caption, wanted, out, failures):
    window = find_window(caption)
    lines, found = settled_walk(window)
    out.write(f"== {caption}\n" + "\n".join(lines) + "\n")
    if window.getRoleName() != "frame":
        failures.append(f"{caption}: the window's role is {window.getRoleName()!r}, not 'frame'")
    names = [node.name for node in found if node.name]
    for beginning in wanted:
        if not any(name.startswith(beginning) for name in names):
            failures.append(f"{caption}: no element named {beginning!r}…")
    return found


def named(found, name):
    return next(node for node in found if node.name == name)


def verdict_heard_renamed(found):
    """Sets coefficient 0 over the bus until the verdict's rename is heard.

    Qt learns of a new listener from the registry's own signal, which may
    come after the first change; so the value is set again, to the other of
    two values, until the event comes. The caller's timeout bounds a program
    that never sends it."""
    spin = named(found, "Coefficient 0").queryValue()
    heard = []
    loop = GLib.MainLoop()
    settings = [5.0, -5.0]

    def on_rename(event):
        name = event.source.name if event.source is not None else None
        if name and name.startswith("Verdict: "):
            heard.append(name)
            loop.quit()

    def change():
        if heard:
            return False
        spin.currentValue = settings[0]
        settings.reverse()
        return True

    pyatspi.Registry.registerEventListener(on_rename, "object:property-change:accessible-name")
    GLib.idle_add(change)
    GLib.timeout_add(500, change)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_rename, "object:property-change:accessible-name")
    return heard[0]


def main():
    tree_file = sys.argv[1]
    failures = []
    if sys.argv[2:] == ["colour"]:
        # The key that chose the colour may not have reached the window yet:
        # the planes are waited for, and the last walk is the one kept.
        for _ in range(100):
            failures, walked = [], io.StringIO()
            for caption, wanted in IN_COLOUR:
                check_lesson(caption, wanted, walked, failures)
            if not failures:
                break
            time.sleep(0.2)
        with open(tree_file, "a", encoding="utf-8") as out:
            out.write(walked.getvalue())
        for failure in failures:
            print("FAIL:", failure)
        return 1 if failures else 0
    with open(tree_file, "a", encoding="utf-8") as out:
        trees = {caption: check_lesson(caption, wanted, out, failures) for caption, wanted in LESSONS}
        name = verdict_heard_renamed(trees["Build the Signal"])
        out.write(f"== heard: {name!r}\n")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
