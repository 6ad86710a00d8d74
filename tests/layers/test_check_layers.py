#!/usr/bin/env python3
"""The include check and the compiler check against small trees: what the table allows passes, every way of
breaking it fails with the file, the line and the rule."""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_compiler  # noqa: E402
import check_layers  # noqa: E402

TABLE = """
low    = low/                -> 
mid    = mid/                -> low !side
side   = side/               -> low
top    = top/                -> mid
tool   = top/Tool.*          -> mid side
tests  = tests/              -> *
"""

# (case, files of the tree {path: text}, extra table lines, the failures expected (a piece of each))
CASES = [
    ("downwards, through a layer between, beside the file and from the tests",
     {"low/a.h": "", "low/b.h": '#include "a.h"\n', "mid/m.h": '#include "low/a.h"\n',
      "top/t.cpp": '#include "mid/m.h"\n#include "low/b.h"\n#include <QString>\n#include "ui_t.h"\n',
      "tests/x.cpp": '#include "top/t.cpp"\n#include "side/s.h"\n', "side/s.h": ""},
     "", []),
    ("upwards",
     {"low/a.h": '#include <vector>\n\n#include "mid/m.h"\n', "mid/m.h": ""},
     "", ['low/a.h:3: #include "mid/m.h": layer low may not include layer mid (layers.txt:2: low -> nothing)']),
    ("angle brackets and a form's promoted widget",
     {"low/a.h": '#  include <top/t.h>\n', "top/t.h": "",
      "mid/f.ui": "<ui>\n <customwidget>\n  <header>top/t.h</header>\n </customwidget>\n</ui>\n"},
     "", ['low/a.h:1: #include "top/t.h": layer low may not include layer top',
          'mid/f.ui:3: #include "top/t.h": layer mid may not include layer top']),
    ("a permission with ! is not passed on",
     {"side/s.h": "", "mid/m.h": '#include "side/s.h"\n', "top/t.h": '#include "side/s.h"\n'},
     "", ['top/t.h:1: #include "side/s.h": layer top may not include layer side (layers.txt:5: top -> mid)']),
    ("a file pattern before its folder",
     {"side/s.h": "", "top/Tool.cpp": '#include "side/s.h"\n'}, "", []),
    ("a single permission, used and unused",
     {"low/a.h": '#include "top/t.h"\n', "top/t.h": ""},
     "allow low/a.h -> top/\nallow mid/ -> top/t.h\n",
     ["layers.txt:9: allow mid/ -> top/t.h is used by no include; delete the line"]),
    ("a program file of 801 lines; one of 800 and a test's longer one pass",
     {"low/long.cpp": "//\n" * 801, "low/a.h": "//\n" * 800, "tests/x.cpp": "//\n" * 900},
     "", ["low/long.cpp: 801 lines, more than the 800 of a program file"]),
    ("a file in no layer, an include of no file, a build folder",
     {"other/o.cpp": "", "mid/m.h": '#include "low/gone.h"\n',
      "build/CMakeCache.txt": "", "build/g.cpp": '#include "top/t.h"\n'},
     "", ['mid/m.h:1: #include "low/gone.h": no such file', "other/o.cpp: belongs to no layer of layers.txt"]),
]


class TestCheckLayers(unittest.TestCase):
    def run_check(self, files, table):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                    file.write(text)
            with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as file:
                file.write(table)
            return check_layers.check(root, os.path.join(root, "layers.txt"))

    def test_cases(self):
        for case, files, extra, expected in CASES:
            with self.subTest(case):
                failures = self.run_check(files, TABLE + extra)
                self.assertEqual(len(failures), len(expected), "\n".join(failures))
                for piece, failure in zip(expected, failures):
                    self.assertIn(piece, failure)

    def test_broken_tables(self):
        for table, message in [
            ("a = a/ -> b\nb = b/ -> a\n", "the layers form a cycle: a -> b -> a"),
            ("a = a/ -> c\n", "layers.txt:1: layer a uses c, which is no layer"),
            ("a = a/ ->\na = b/ ->\n", "layers.txt:2: layer a is named twice"),
            ("a a/\n", "layers.txt:1: expected '<layer> = <where> -> <layers>'"),
        ]:
            with self.subTest(table):
                with self.assertRaises(check_layers.TableError) as raised:
                    self.run_check({}, table)
                self.assertIn(message, str(raised.exception))


class TestCheckCompiler(unittest.TestCase):
    """A layer's include folder holds what it may see; one that shows a forbidden header fails, also when the file is
    compiled in a unity source, and a single permission covers what the allowed header includes."""

    def test_include_folders(self):
        files = {"low/a.h": "", "mid/m.h": "", "mid/m.cpp": "", "side/s.h": "", "air/v.h": "",
                 "radio/d.h": '#include "air/v.h"\n', "top/t.cpp": "", "top/u.cpp": "", "top/v.cpp": "",
                 "top/w.cpp": "", "top/Tool.cpp": ""}
        # Per compile command: the places its include folder shows, the files it compiles, whether in a unity source.
        commands = [(["low"], ["mid/m.cpp"], False),
                    (["low", "mid", "side"], ["top/Tool.cpp"], False),
                    (["low", "mid", "side"], ["top/u.cpp", "top/t.cpp"], True),
                    (["mid", "air", "radio"], ["top/v.cpp"], False),
                    (["mid", "air"], ["top/w.cpp"], False)]
        extra = "air = air/ ->\nradio = radio/ -> air\nallow top/v.cpp -> radio/d.h\nallow top/u.cpp -> side/s.h\n"
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                    file.write(text)
            with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as file:
                file.write(TABLE + extra)
            build = os.path.join(root, "build")
            os.makedirs(build)
            with open(os.path.join(build, "CMakeCache.txt"), "w", encoding="utf-8"):
                pass
            entries = []
            for number, (places, sources, unity) in enumerate(commands):
                folder = os.path.join(build, "layers", str(number))
                for place in places:
                    os.makedirs(folder, exist_ok=True)
                    os.symlink(os.path.join(root, place), os.path.join(folder, place))
                source = os.path.join(root, sources[0])
                if unity:
                    source = os.path.join(build, f"CMakeFiles/t{number}.dir/Unity/unity_0_cxx.cxx")
                    os.makedirs(os.path.dirname(source))
                    with open(source, "w", encoding="utf-8") as file:
                        file.write("".join(f'#include "{os.path.join(root, path)}"\n' for path in sources))
                entries.append({"directory": build, "file": source,
                                "command": f"c++ -I{folder} -o CMakeFiles/t{number}.dir/x.o -c {source}"})
            with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as file:
                json.dump(entries, file)
            failures = check_compiler.check(root, build, os.environ.get("CXX", "c++"),
                                            os.path.join(root, "layers.txt"))
        self.assertEqual(len(failures), 2, "\n".join(failures))
        self.assertIn("t2: top/t.cpp could include side/s.h: layer top may not include layer side", failures[0])
        self.assertIn("t4: top/w.cpp could include air/v.h: layer top may not include layer air", failures[1])


if __name__ == "__main__":
    unittest.main()
