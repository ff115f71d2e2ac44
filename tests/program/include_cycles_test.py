#!/usr/bin/env python3
"""No two files of src, and no two of its libraries, include each other in a
circle, however long: a library is the folder its files stand in, however
deep (src/lessons/basis is one). Nor do the .cpp files call each other in a
circle: a file calls another when it calls a function defined there whose
declaration it can see, and a call that could be to any of several namesakes
in sight counts as a call to each, as a reader would have to look at all.

Usage: include_cycles_test.py SRC-FOLDER
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'')
# A function defined at the margin, a member as Class::Name: what stands
# before the name stays on its line, the parameters may run over several.
DEFINITION = re.compile(r'^(?![#\s}])(?:[^;{}()=\n]*?[\s*&])?((?:\w+::)*~?\w+)\s*\([^;{}]*?\)\s*'
                        r'(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?::[^;{]*)?\{', re.M | re.S)
CALL = re.compile(r'(\w+)\s*\(')
NOT_NAMES = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'catch', 'operator'}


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


def code(text):
    """The text without comments, and with every string literal empty."""
    return STRING.sub('""', COMMENT.sub('', text))


def hidden(text):
    """Where the file's unnamed namespaces stand: no other file can call what is there."""
    spans = []
    for start in re.finditer(r'^namespace\s*\{', text, re.M):
        depth, i = 0, start.end() - 1
        while i < len(text):
            depth += {'{': 1, '}': -1}.get(text[i], 0)
            if depth == 0:
                break
            i += 1
        spans.append((start.start(), i))
    return spans


def definitions(text):
    """(class or None, name) of each function the file defines for other files."""
    spans = hidden(text)
    for found in DEFINITION.finditer(text):
        if any(start <= found.start() < end for start, end in spans):
            continue
        parts = found.group(1).split('::')
        name = parts[-1]
        # Constructors and destructors are called by their type's name, not by a call of theirs.
        if name in NOT_NAMES or name.startswith('~') or (len(parts) > 1 and parts[-2] == name):
            continue
        yield (parts[-2] if len(parts) > 1 else None), name


def call_graph(src, files):
    texts = {own: code(open(path, encoding='utf-8').read()) for own, path in sources(src)}
    headers = {own: text for own, text in texts.items() if own.endswith('.h')}

    def declared_in(owner, name, own):
        """The headers that declare the class of a member, or a free function of the name."""
        if owner:
            pattern = re.compile(r'^\s*(?:class|struct)\s+' + owner + r'\b[^;]*$', re.M)
            return {h for h, text in headers.items() if pattern.search(text)}
        pattern = re.compile(r'\b' + name + r'\s*\(')
        own_header = own[:-4] + '.h'
        if own_header in headers and pattern.search(headers[own_header]):
            return {own_header}
        return {h for h, text in headers.items() if pattern.search(text)}

    def in_sight(unit):
        seen, todo = set(), [unit]
        while todo:
            unit = todo.pop()
            if unit not in seen:
                seen.add(unit)
                todo.extend(files.get(unit, ()))
        return seen

    defined = {}
    for own, text in texts.items():
        if own.endswith('.cpp'):
            for owner, name in definitions(text):
                defined.setdefault(name, []).append((own, declared_in(owner, name, own)))
    calls = {}
    for own, text in texts.items():
        if not own.endswith('.cpp'):
            continue
        sight = in_sight(own[:-4] + '.h')
        for name in set(CALL.findall(text)):
            for other, declarations in defined.get(name, ()):
                if other != own and declarations & sight:
                    calls.setdefault(own, set()).add(other)
    return calls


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
    calls = call_graph(sys.argv[1], files)
    failed = False
    for what, graph in (('files include', files), ('libraries include', folders), ('files call', calls)):
        found = circle(graph)
        if found:
            print(f'{what} each other in a circle: ' + ' -> '.join(found), file=sys.stderr)
            failed = True
    if not failed:
        edges = sum(len(called) for called in calls.values())
        print(f'PASS: {len(files)} files in {len(folders)} libraries, {edges} calls between files, no circle')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
