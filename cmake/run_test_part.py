#!/usr/bin/env python3
"""Runs one part of a Qt Test program: its test cases (function and data row) numbered in the order the program
lists them, part K of N takes every case whose number leaves K when divided by N. A case added to the program is
thus run by one of the parts without anyone listing it.

    run_test_part.py PROGRAM K N
"""
import os
import subprocess
import sys


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, part, parts = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    listing = subprocess.run([program, "-datatags"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             text=True, timeout=120)
    if listing.returncode != 0:
        print(f"{program} -datatags ended with {listing.returncode}", file=sys.stderr)
        return 1
    cases = []
    for line in listing.stdout.splitlines():
        # "<class> <function>" or "<class> <function> <data tag, which may hold blanks>"
        fields = line.split(" ", 2)
        if len(fields) < 2:
            continue
        cases.append(fields[1] if len(fields) == 2 else f"{fields[1]}:{fields[2]}")
    if not cases:
        print(f"{program} lists no test cases", file=sys.stderr)
        return 1
    mine = [case for number, case in enumerate(cases) if number % parts == part]
    if not mine:
        print(f"part {part} of {parts}: no test case")
        return 0
    sys.stdout.flush()
    os.execv(program, [program, *mine])


if __name__ == "__main__":
    sys.exit(main())
