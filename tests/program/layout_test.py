#!/usr/bin/env python3
"""The README's picture of the layout is the code's: one line for every
library of src, naming every library its files include and whether it uses
Qt, so no arrow is missing or left over.

Usage: layout_test.py README SRC-FOLDER
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from include_cycles_test import graphs, library_of, sources  # noqa: E402

# "    lessons/quantise (Qt)  → dct, lessons/common, options", a long list
# going on in the lines below it, indented further.
LINE = re.compile(r'^    ([\w/]+)( \(Qt\))? +→ (.+)$')
MORE = re.compile(r'^ {8,}([^ →].*)$')
QT_INCLUDE = re.compile(r'^\s*#\s*include\s+<Q', re.M)


def pictured(readme):
    with open(readme, encoding='utf-8') as text:
        section = text.read().split('## Layout of the source', 1)[1].split('\n## ', 1)[0]
    rows, last = {}, None
    for line in section.splitlines():
        found, more = LINE.match(line), MORE.match(line)
        if found:
            last, qt, uses = found.groups()
            rows[last] = [bool(qt), uses]
        elif more and last:
            rows[last][1] += ' ' + more.group(1)
        else:
            last = None
    return {library: (qt, frozenset() if uses == '—' else frozenset(uses.split(', ')))
            for library, (qt, uses) in rows.items()}


def coded(src):
    _, folders = graphs(src)
    qt = set()
    for _, path in sources(src):
        with open(path, encoding='utf-8') as text:
            if QT_INCLUDE.search(text.read()):
                qt.add(library_of(src, path))
    return {library: (library in qt, frozenset(uses)) for library, uses in folders.items()}


def main():
    shown, code = pictured(sys.argv[1]), coded(sys.argv[2])
    wrong = []
    for library in sorted(set(shown) | set(code)):
        if library not in shown:
            wrong.append(f'{library} is not in the picture')
        elif library not in code:
            wrong.append(f'{library} is in the picture but not in src')
        elif shown[library] != code[library]:
            qt, uses = code[library]
            wrong.append(f'{library} should read: {"(Qt) " if qt else ""}→ {", ".join(sorted(uses)) or "—"}')
    for line in wrong:
        print(line, file=sys.stderr)
    if not wrong:
        print(f'PASS: {len(code)} libraries, every arrow shown')
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
