#!/usr/bin/env python3
"""Holds what the compiler lets each program file include against the layer table (cmake/layers.txt): for every
compile command of the build (compile_commands.json) whose files belong to the program's layers, the compiler is asked
with the same include folders which headers of the tree it would find (__has_include), and each header the file's layer
may not include fails, naming the target, the header and the rule. So a forbidden include does not compile, whatever
the include check (check_layers.py) sees.

    check_compiler.py <source folder> <build folder> <compiler>
"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

UNITY_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
TARGET = re.compile(r"CMakeFiles/([^/]+)\.dir/")


def search_flags(arguments):
    """The flags of a compile command that decide where an include is found and how the header is read."""
    flags, index = [], 1
    while index < len(arguments):
        argument = arguments[index]
        if argument in ("-I", "-isystem", "-iquote", "-idirafter", "-D", "-U") and index + 1 < len(arguments):
            flags += [argument, arguments[index + 1]]
            index += 2
            continue
        if argument.startswith(("-I", "-isystem", "-iquote", "-idirafter", "-D", "-U", "-std=", "-nostdinc")):
            flags.append(argument)
        index += 1
    return flags


def compiled_files(root, entry):
    """The files of the tree a compile command compiles: the file itself, or the files a unity source gathers."""
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if "/Unity/unity_" in path.replace(os.sep, "/"):
        try:
            with open(path, encoding="utf-8") as file:
                paths = UNITY_INCLUDE.findall(file.read())
        except OSError:
            return []
    else:
        paths = [path]
    result = []
    for included in paths:
        relative = os.path.relpath(os.path.normpath(included), root).replace(os.sep, "/")
        if not relative.startswith("../"):
            result.append(relative)
    return result


def tree_headers(root, table, build):
    """Every header of the tree outside the test layers, with its layer."""
    headers = []
    for path in check_layers.source_files(root):
        if not path.endswith((".h", ".hpp")) or os.path.abspath(os.path.join(root, path)).startswith(build + os.sep):
            continue
        layer = table.layer_of(path)
        if layer is not None and not any(use == "*" for use, _ in layer.uses):
            headers.append((path, layer))
    return headers


def allowed_closure(root, table, headers):
    """Per single permission (allow <where> -> <where>): the headers it allows and every header of the tree they
    include in turn, which the compiler must find to read them."""
    top_folders = {place.split("/")[0] for layer in table.layers.values() for place in layer.places}
    result = []
    for source, target, _ in table.allows:
        todo = [path for path, _ in headers if check_layers.matches(target, path)]
        seen = set()
        while todo:
            path = todo.pop()
            if path in seen:
                continue
            seen.add(path)
            todo += [found for _, _, found in check_layers.includes(root, path, top_folders)
                     if os.path.isfile(os.path.join(root, found))]
        result.append((source, seen))
    return result


def visible(compiler, flags, headers):
    """The headers of the list the compiler finds with these flags, asked from an empty folder."""
    probe = "".join(f'#if __has_include("{path}")\nvisible {path}\n#endif\n' for path, _ in headers)
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([compiler, "-E", "-P", "-x", "c++", *flags, "-"], input=probe, text=True,
                                capture_output=True, cwd=folder, timeout=120)
    if result.returncode != 0:
        raise RuntimeError(f"{compiler} failed on the probe: {result.stderr.strip()}")
    return {line.split(" ", 1)[1].strip() for line in result.stdout.splitlines() if line.startswith("visible ")}


def check(root, build, compiler, table_path):
    shown = os.path.relpath(table_path, root).replace(os.sep, "/")
    table = check_layers.Table(table_path, shown)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    headers = tree_headers(root, table, build)
    allows = allowed_closure(root, table, headers)

    # One probe per target and set of flags: the files it compiles, by their layers.
    probes = {}
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        output = entry.get("output") or next((arguments[i + 1] for i, a in enumerate(arguments[:-1]) if a == "-o"), "")
        match = TARGET.search(output.replace(os.sep, "/"))
        target = match.group(1) if match else os.path.basename(entry["file"])
        files = [path for path in compiled_files(root, entry) if table.layer_of(path) is not None]
        files = [path for path in files if not any(use == "*" for use, _ in table.layer_of(path).uses)]
        if not files:
            continue
        key = (target, tuple(search_flags(arguments)))
        probes.setdefault(key, set()).update(files)

    failures, probed = [], 0
    for (target, flags), files in sorted(probes.items()):
        probed += 1
        found = visible(compiler, list(flags), headers)
        # By the layer of the file and the layer of the header: the first header, and how many more.
        broken = {}
        for path, layer in headers:
            if path not in found:
                continue
            for source in sorted(files):
                source_layer = table.layer_of(source)
                if layer.name in table.allowed[source_layer.name]:
                    continue
                if any(check_layers.matches(where, source) and path in closure for where, closure in allows):
                    continue
                broken.setdefault((source_layer.name, layer.name), []).append((source, path))
                break
        for (source_name, layer_name), cases in sorted(broken.items()):
            source, path = cases[0]
            source_layer = table.layers[source_name]
            more = f" and {len(cases) - 1} more of its headers" if len(cases) > 1 else ""
            uses = " ".join(("" if passed else "!") + use for use, passed in source_layer.uses) or "nothing"
            failures.append(f"{target}: {source} could include {path}{more}: layer {source_name} may not include "
                            f"layer {layer_name} ({table.path}:{source_layer.line}: {source_name} -> {uses})")
    if probed == 0:
        failures.append(f"{build}/compile_commands.json holds no compile command of a program file")
    return failures


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root, build, compiler = os.path.abspath(argv[1]), os.path.abspath(argv[2]), argv[3]
    try:
        failures = check(root, build, compiler, os.path.join(root, "cmake", "layers.txt"))
    except (check_layers.TableError, RuntimeError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} failure(s): headers the compiler finds against the layer table", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
