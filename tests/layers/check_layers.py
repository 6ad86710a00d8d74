#!/usr/bin/env python3
"""Holds every #include "..." of the tree (and every promoted widget's header in a .ui file) against the layer table
(cmake/layers.txt): an include into a layer the including file's layer may not use fails, naming the file, the
line, the include and the rule it breaks. A program file (a header or source outside the test layers) longer than
MAX_PROGRAM_LINES fails too.

    check_layers.py <source folder> [<layer table>]
"""

import fnmatch
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".ui")
PROGRAM_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# A program file longer than this is split where its responsibilities part. Forms (.ui) are the designer's.
MAX_PROGRAM_LINES = 800
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
UI_HEADER = re.compile(r"<header>([^<]+)</header>")


class TableError(Exception):
    pass


class Layer:
    def __init__(self, name, places, uses, line):
        self.name = name
        self.places = places  # folders ending in "/" and file patterns
        self.uses = uses  # [(name, passed on)]
        self.line = line


class Table:
    def __init__(self, path, shown):
        self.path = shown  # as the messages name it
        self.layers = {}
        self.allows = []  # [(from, to, line)]
        with open(path, encoding="utf-8") as file:
            for number, text in enumerate(file, 1):
                text = text.split("#", 1)[0].strip()
                if not text:
                    continue
                if text.startswith("allow "):
                    parts = text[len("allow "):].split("->")
                    if len(parts) != 2 or len(parts[0].split()) != 1 or len(parts[1].split()) != 1:
                        raise TableError(f"{shown}:{number}: expected 'allow <where> -> <where>'")
                    self.allows.append((parts[0].strip(), parts[1].strip(), number))
                    continue
                match = re.fullmatch(r"(\S+)\s*=\s*(.*?)\s*->\s*(.*)", text)
                if not match:
                    raise TableError(f"{shown}:{number}: expected '<layer> = <where> -> <layers>'")
                name, places, uses = match.group(1), match.group(2).split(), match.group(3).split()
                if name in self.layers:
                    raise TableError(f"{shown}:{number}: layer {name} is named twice")
                if not places:
                    raise TableError(f"{shown}:{number}: layer {name} has no place")
                self.layers[name] = Layer(name, places,
                                          [(use.lstrip("!"), not use.startswith("!")) for use in uses], number)
        for layer in self.layers.values():
            for use, _ in layer.uses:
                if use != "*" and use not in self.layers:
                    raise TableError(f"{shown}:{layer.line}: layer {layer.name} uses {use}, which is no layer")
        self._passed = {}
        for name in self.layers:
            self._passed_on(name, [])
        self.allowed = {name: self._allowed(name) for name in self.layers}

    def _passed_on(self, name, chain):
        """The layers a layer passes on to those above it: itself and what it uses without a "!"."""
        if name in self._passed:
            return self._passed[name]
        if name in chain:
            raise TableError(f"{self.path}: the layers form a cycle: {' -> '.join(chain + [name])}")
        result = {name}
        for use, passed in self.layers[name].uses:
            if use == "*":
                result |= set(self.layers)
            elif passed:
                result |= self._passed_on(use, chain + [name])
        self._passed[name] = result
        return result

    def _allowed(self, name):
        result = set(self._passed[name])
        for use, passed in self.layers[name].uses:
            if use != "*" and not passed:
                result |= self._passed[use]
        return result

    def layer_of(self, path):
        """The layer a file of the tree belongs to: a file pattern before any folder, the deepest folder first."""
        best, best_rank = None, -1
        for layer in self.layers.values():
            for place in layer.places:
                if place.endswith("/"):
                    rank = len(place) if path.startswith(place) else -1
                else:
                    rank = 10000 + len(place) if fnmatch.fnmatchcase(path, place) else -1
                if rank > best_rank:
                    best, best_rank = layer, rank
        return best


def matches(place, path):
    return path.startswith(place) if place.endswith("/") else fnmatch.fnmatchcase(path, place)


def source_files(root):
    for folder, folders, files in os.walk(root):
        # Hidden folders and build folders (wherever they were configured) are not part of the tree.
        folders[:] = sorted(name for name in folders
                            if not name.startswith(".")
                            and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def includes(root, path, top_folders):
    """(line, text as written, path in the tree) of each include of a file that names a file of the tree."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
        lines = file.read().splitlines()
    here = os.path.dirname(path)
    for number, text in enumerate(lines, 1):
        if path.endswith(".ui"):
            for header in UI_HEADER.findall(text):
                yield number, header, header.strip()
            continue
        match = INCLUDE.match(text)
        if not match:
            continue
        kind, written = match.groups()
        if kind == "<" and written.split("/")[0] not in top_folders:
            continue  # Qt, the standard library, the system
        local = os.path.normpath(os.path.join(here, written)).replace(os.sep, "/")
        if "/" not in written or written.startswith("."):
            # Beside the including file; generated files (ui_*.h, *.moc) are not in the tree.
            if os.path.isfile(os.path.join(root, local)):
                yield number, written, local
            continue
        if os.path.isfile(os.path.join(root, written)) or not os.path.isfile(os.path.join(root, local)):
            yield number, written, written
        else:
            yield number, written, local


def check(root, table_path):
    """The failures of the tree (a list of lines); empty when every include keeps to the table."""
    shown = os.path.relpath(table_path, root).replace(os.sep, "/")
    table = Table(table_path, shown)
    top_folders = {place.split("/")[0] for layer in table.layers.values() for place in layer.places}
    failures, used = [], set()
    for path in source_files(root):
        layer = table.layer_of(path)
        if layer is None:
            failures.append(f"{path}: belongs to no layer of {table.path}; add its folder to a layer")
            continue
        if path.endswith(PROGRAM_SUFFIXES) and not any(use == "*" for use, _ in layer.uses):
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
                lines = sum(1 for _ in file)
            if lines > MAX_PROGRAM_LINES:
                failures.append(f"{path}: {lines} lines, more than the {MAX_PROGRAM_LINES} of a program file; split it "
                                "where its responsibilities part")
        for number, written, target_path in includes(root, path, top_folders):
            if not os.path.isfile(os.path.join(root, target_path)):
                failures.append(f'{path}:{number}: #include "{written}": no such file in the tree')
                continue
            target = table.layer_of(target_path)
            if target is None:
                failures.append(f'{path}:{number}: #include "{written}": {target_path} belongs to no layer')
                continue
            if target.name in table.allowed[layer.name]:
                continue
            allow = next((a for a in table.allows if matches(a[0], path) and matches(a[1], target_path)), None)
            if allow:
                used.add(allow)
                continue
            uses = " ".join(("" if passed else "!") + use for use, passed in layer.uses) or "nothing"
            failures.append(f'{path}:{number}: #include "{written}": layer {layer.name} may not include layer '
                            f"{target.name} ({table.path}:{layer.line}: {layer.name} -> {uses})")
    for allow in table.allows:
        if allow not in used:
            failures.append(f"{table.path}:{allow[2]}: allow {allow[0]} -> {allow[1]} is used by no include; "
                            "delete the line")
    return failures


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = os.path.abspath(argv[1])
    table_path = os.path.abspath(argv[2]) if len(argv) > 2 else os.path.join(root, "cmake", "layers.txt")
    try:
        failures = check(root, table_path)
    except TableError as error:
        print(error, file=sys.stderr)
        return 1
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} failure(s) against the layer table", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
