#!/usr/bin/env python3
"""No two .cpp files of one class call each other in a circle, however long:
where a class's member functions are defined in several files, a file that
calls a member defined in another (unqualified, through this, or by naming
Class::Member) depends on that file, and those dependencies run one way.

Usage: call_cycles_test.py SRC-FOLDER
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from include_cycles_test import circle  # noqa: E402

# A member function's definition: at the start of a line, after its return type.
DEFINITION = re.compile(r'^(?:[\w:<>,*&]+[ \t]+)*[*&]*(\w+)::(~?\w+)\s*\(', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def sources(src):
    for path, _, names in sorted(os.walk(src)):
        for name in sorted(names):
            if name.endswith('.cpp'):
                full = os.path.join(path, name)
                with open(full, encoding='utf-8') as text:
                    yield os.path.relpath(full, src), STRING.sub('""', COMMENT.sub('', text.read()))


def calls(src):
    texts = dict(sources(src))
    defined = {}  # (class, member) -> files that define it
    for file, text in texts.items():
        for cls, member in DEFINITION.findall(text):
            if cls != member:
                defined.setdefault((cls, member), set()).add(file)
    classes = {}
    for (cls, member), files in defined.items():
        classes.setdefault(cls, {})[member] = files
    graph = {}
    for cls, members in classes.items():
        files = set().union(*members.values())
        if len(files) < 2:
            continue
        for file in files:
            text = texts[file]
            for member, homes in members.items():
                unqualified = re.compile(rf'(?<![\w.>:~])(?:this->)?{member}\s*\(|&{cls}::{member}\b|{cls}::{member}\s*\(')
                if unqualified.search(DEFINITION.sub('', text)):
                    for home in homes - {file}:
                        graph.setdefault(f'{file} ({cls})', set()).add(f'{home} ({cls})')
    return graph


def main():
    graph = calls(sys.argv[1])
    found = circle(graph)
    if found:
        print('files call each other in a circle: ' + ' -> '.join(found), file=sys.stderr)
        return 1
    print(f'PASS: {len(graph)} files of classes spread over several call one way')
    return 0


if __name__ == '__main__':
    sys.exit(main())
