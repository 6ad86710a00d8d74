#!/usr/bin/env python3
"""Names and ends the processes a test run left behind.

  test-leftovers.py RUN_ID

test.sh gives every process of a run VELKQVT_TEST_RUN=RUN_ID in its environment, and processes inherit it: an X
server, a window manager, a message bus, a database server or a simulated instrument that a test started carries
it too. Whatever still carries it once ctest is done (after a grace of a few seconds for servers that are just
stopping) was left behind: it is named, killed, and the exit status is 1.
"""
import os
import signal
import sys
import time

GRACE_SECONDS = 10


def ancestors():
    """This process and the ones it runs under (test.sh and its shell carry the mark too)."""
    pids = set()
    pid = os.getpid()
    while pid > 1 and pid not in pids:
        pids.add(pid)
        try:
            with open(f"/proc/{pid}/status") as status:
                pid = next(int(line.split()[1]) for line in status if line.startswith("PPid:"))
        except (OSError, StopIteration, ValueError):
            break
    return pids


def marked(mark):
    found = {}
    spared = ancestors()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in spared:
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if mark not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        # A process that has ended but is not yet reaped is gone already.
        if command:
            found[int(entry)] = command
    return found


def main():
    if len(sys.argv) != 2 or not sys.argv[1]:
        print(__doc__, file=sys.stderr)
        return 2
    mark = b"VELKQVT_TEST_RUN=" + sys.argv[1].encode()
    deadline = time.monotonic() + GRACE_SECONDS
    left = marked(mark)
    while left and time.monotonic() < deadline:
        time.sleep(0.5)
        left = marked(mark)
    if not left:
        return 0
    print(f"test-leftovers: {len(left)} process(es) of this test run are still running; ending them:", file=sys.stderr)
    for pid, command in sorted(left.items()):
        print(f"  {pid}: {command}", file=sys.stderr)
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    return 1


if __name__ == "__main__":
    sys.exit(main())
