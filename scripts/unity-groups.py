#!/usr/bin/env python3
"""Writes the unity groups of one test program: which of its sources are
compiled together as one unit (cmake/Quendralix.cmake, zq_unity).

Usage: scripts/unity-groups.py <groups-file> <batch-size> <source-dir>...
(the folders whose .cpp files the program globs; sub-folders are not read)

Two sources share a unit only when they define no file-scope name in common
(helpers in anonymous namespaces, static functions, types, constants,
macros), as Universal Ctags reads them, when neither defines a name the
other brings in with a using-directive or -declaration, when they bring in no
name from two different namespaces, and when both or neither define a
macro before their first include (QTEST_QPA_MOUSE_HANDLING changes what
<QTest> declares). A source the file does not list is compiled alone, so a
new test builds before this is run again. Rerun it after adding a test file,
or when a unit fails to compile with a redefinition.
"""
import collections
import json
import os
import re
import subprocess
import sys


def file_names(path):
    """File-scope names a source defines (not members, not locals)."""
    out = subprocess.run(['ctags', '--output-format=json', '--fields=+nsSKZ', '--c++-kinds=+p',
                          '-f', '-', path], capture_output=True, text=True, check=True).stdout
    names = set()
    for line in out.splitlines():
        tag = json.loads(line)
        name = tag['name']
        if name.startswith(('TEST', '__anon')) or tag['kind'] in ('local', 'parameter'):
            continue
        if tag.get('scope') and tag.get('scopeKind') != 'namespace':
            continue
        names.add(name)
    return names


def namespace_names(root):
    """Names each namespace of the project's headers declares (by its last part)."""
    headers = []
    for top in sorted(os.listdir(root)):
        if top.startswith('.') or top in ('build', 'build-asan') or not os.path.isdir(os.path.join(root, top)):
            continue
        for folder, _, files in os.walk(os.path.join(root, top)):
            headers += [os.path.join(folder, f) for f in files if f.endswith('.h')]
    out = subprocess.run(['ctags', '--output-format=json', '--fields=+sKZ', '--c++-kinds=+p', '-f', '-',
                          '--language-force=C++'] + headers, capture_output=True, text=True, check=True).stdout
    found = collections.defaultdict(set)
    for line in out.splitlines():
        tag = json.loads(line)
        if tag.get('scopeKind') == 'namespace':
            found[tag['scope'].split('::')[-1]].add(tag['name'])
    return found


def imported_names(path, spaces):
    """Names a source brings into the file's scope with using-directives and
    -declarations (name -> the namespaces they come from): a unit's later
    sources see them too."""
    names = collections.defaultdict(set)
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            m = re.match(r'\s*using\s+namespace\s+([\w:]+)\s*;', line)
            if m:
                space = m.group(1).split('::')[-1]
                for name in spaces.get(space, ()):
                    names[name].add(space)
                continue
            m = re.match(r'\s*using\s+([\w:]*)::(\w+)\s*;', line)
            if m:
                names[m.group(2)].add(m.group(1).split('::')[-1])
    return names


def clash(seen, imported):
    """One name brought in from two different namespaces."""
    return any(seen[name] != origins for name, origins in imported.items() if name in seen)


def leading_defines(path):
    """Macros defined before the first #include: they change the headers."""
    found = []
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            if re.match(r'\s*#\s*include\b', line):
                break
            m = re.match(r'\s*#\s*define\s+(\w+)', line)
            if m:
                found.append(m.group(1))
    return tuple(sorted(found))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out_path, size, dirs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    base = os.path.dirname(os.path.abspath(out_path))
    sources = []
    for d in dirs:
        sources += [os.path.join(d, f) for f in os.listdir(d) if f.endswith('.cpp')]
    sources.sort(key=lambda p: os.path.relpath(p, base))
    spaces = namespace_names(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    # leading defines -> [(defined names, imported names, [sources])]
    groups = collections.defaultdict(list)
    for src in sources:
        key = leading_defines(src)
        names = file_names(src) - set(key)
        imported = imported_names(src, spaces)
        streams = groups[key]
        for defined, seen, members in streams:
            if len(members) < size and not (defined & names or names & seen.keys()
                                            or defined & imported.keys() or clash(seen, imported)):
                defined.update(names)
                for name, origins in imported.items():
                    seen[name] |= origins
                members.append(src)
                break
        else:
            streams.append((set(names), collections.defaultdict(set, imported), [src]))
    lines = []
    for key in sorted(groups):
        for _, _, members in groups[key]:
            if len(members) > 1:
                lines.append(' '.join(os.path.relpath(m, base) for m in members))
    with open(out_path, 'w') as f:
        f.write('# Made by scripts/unity-groups.py (batch size %d): the sources on one line are\n'
                '# compiled as one unit; a source not listed is compiled alone.\n' % size)
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
