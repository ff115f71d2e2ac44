#!/usr/bin/env python3
"""No two files of src, and no two of its libraries, include each other in a
circle, however long: a library is the folder its files stand in, however
deep (src/lessons/basis is one).

Usage: include_cycles_test.py SRC-FOLDER
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def library_of(src, path):
    """The folder nearest the file that has a CMakeLists.txt: the library it belongs to."""
    folder = os.path.dirname(path)
    while folder != src and not os.path.exists(os.path.join(folder, 'CMakeLists.txt')):
        folder = os.path.dirname(folder)
    return os.path.relpath(folder, src)


def sources(src):
    for root, folders, names in os.walk(src):
        folders.sort()
        for name in sorted(names):
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(root, name)
                yield os.path.relpath(path, src), path


def graphs(src):
    files, folders = {}, {}
    for own, path in sources(src):
        with open(path, encoding='utf-8') as text:
            included = [i for i in INCLUDE.findall(text.read()) if os.path.exists(os.path.join(src, i))]
        # A source file and its header are one unit: the header's includes are the file's too.
        unit = own[:-4] + '.h' if own.endswith('.cpp') else own
        files.setdefault(unit, set()).update(i for i in included if i != unit)
        library = library_of(src, path)
        folders.setdefault(library, set()).update(
            other for other in (library_of(src, os.path.join(src, i)) for i in included) if other != library)
    return files, folders


def circle(graph):
    state, stack = {}, []

    def visit(node):
        state[node] = 'open'
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 'open':
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 'done'
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    files, folders = graphs(sys.argv[1])
    failed = False
    for what, graph in (('files', files), ('libraries', folders)):
        found = circle(graph)
        if found:
            print(f'{what} include each other in a circle: ' + ' -> '.join(found), file=sys.stderr)
            failed = True
    if not failed:
        print(f'PASS: {len(files)} files in {len(folders)} libraries, no circle')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
