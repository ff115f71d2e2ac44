"""The program's window as a screen reader sees it over the accessibility bus.

Waits for the window with the given caption, prints its tree, one
element a line, and checks what a screen reader needs to read the window:
its role, the coefficients' values, the count as a spin button with a value
and a range, and the names of the two panels.

Usage: atspi_tree.py CAPTION TREE-FILE
"""
import sys
import time

import pyatspi


def find_window(caption):
    # The window is mapped before this runs; its bridge registers on the bus
    # when Qt gets to it. Under load one call to the registry can itself run
    # out of D-Bus's reply time and answer with no applications, so the tree
    # is asked again until the window is in it; the caller's timeout bounds a
    # program that never registers.
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == caption:
                    return window
        time.sleep(0.2)


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return None
    return value.currentValue, value.minimumValue, value.maximumValue


def describe(node):
    line = f"{node.getRoleName()} {node.name!r}"
    if node.description:
        line += f" description={node.description!r}"
    value = value_of(node)
    if value is not None:
        line += " value=%g min=%g max=%g" % value
    return line


def walk(node, depth, lines, found):
    lines.append("  " * depth + describe(node))
    found.append(node)
    for child in node:
        if child is not None:
            walk(child, depth + 1, lines, found)


def main():
    caption, tree_file = sys.argv[1], sys.argv[2]
    window = find_window(caption)
    lines, found = [], []
    walk(window, 0, lines, found)
    with open(tree_file, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")

    by_name = {node.name: node for node in found if node.name}
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    expect(window.getRoleName() == "frame", f"the window's role is {window.getRoleName()!r}, not 'frame'")
    for k, caption_text in enumerate(["-362.0387", "-0.0000", "0.0000", "-0.0000",
                                      "-0.0000", "-0.0000", "0.0000", "0.0000"]):
        name = f"Coefficient {k}: {caption_text}"
        expect(name in by_name, f"no element named {name!r}")
    count = by_name.get("Coefficients used")
    expect(count is not None and count.getRoleName() == "spin button",
           "the count is no spin button")
    expect(count is not None and value_of(count) == (8, 1, 8),
           f"the count's value is {value_of(count) if count else None}, not 8 in 1..8")
    plot = by_name.get("Plot")
    expect(plot is not None and plot.getRoleName() == "image", "the plot is not spoken as a picture")
    for panel in ("Count and print", "Samples and coefficients"):
        expect(panel in by_name and by_name[panel].getRoleName() == "panel", f"no panel named {panel!r}")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
