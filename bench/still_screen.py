#!/usr/bin/env python3
"""CPU the game uses while its home screen stands still in a window, from outside the process.

Each run starts `latchkey --window` on a fresh data folder, lets it reach the home screen and
settle, then reads the process's CPU time (user + system, every thread, from /proc) at the start
and the end of a quiet stretch in which nothing touches the window; the share of one core is
that CPU time over the stretch's wall time. The median and the worst over the runs are printed.

Windows open on $DISPLAY, or on a virtual display (Xvfb) the script starts when there is none.

    bench/still_screen.py [path/to/latchkey] [--runs 3] [--seconds 10] [--settle 3]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ticks_per_second = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User + system CPU seconds of every thread of the process so far."""
    with open(f"/proc/{pid}/stat") as f:
        # The command name may hold spaces; the fields after its closing bracket are fixed.
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks_per_second


def start_display(who="still_screen"):
    """A virtual display for the window when there is none; returns the Xvfb process or None.
    `who` names the script in its message when neither exists."""
    if os.environ.get("DISPLAY"):
        return None
    if not shutil.which("Xvfb"):
        sys.exit(f"{who}: no display and no Xvfb (scripts/setup installs it)")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        os.environ["DISPLAY"] = ":" + f.readline().strip()
    return xvfb


def measure(program, seconds=10.0, settle=3.0):
    """Share of one core (in %) the game uses on a still home screen over `seconds`."""
    with tempfile.TemporaryDirectory() as data:
        child = subprocess.Popen([program, "--content", os.path.join(root, "content"), "--data-dir", data,
                                  "--window"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            if child.poll() is not None:
                sys.exit(f"still_screen: {program} --window ended early (status {child.returncode})")
            cpu0, wall0 = cpu_seconds(child.pid), time.perf_counter()
            time.sleep(seconds)
            cpu1, wall1 = cpu_seconds(child.pid), time.perf_counter()
        finally:
            child.kill()
            child.wait()
    return (cpu1 - cpu0) / (wall1 - wall0) * 100


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", nargs="?", default=os.path.join(root, "build", "release", "bin", "latchkey"),
                        help="the latchkey program to measure (default: build/release/bin/latchkey)")
    parser.add_argument("--runs", type=int, default=3, metavar="N", help="how many runs (default 3)")
    parser.add_argument("--seconds", type=float, default=10, help="length of the quiet stretch (default 10)")
    parser.add_argument("--settle", type=float, default=3, help="seconds to reach the home screen (default 3)")
    options = parser.parse_args()
    if options.runs < 1 or options.seconds <= 0 or options.settle < 0:
        parser.error("--runs must be 1 or more, --seconds more than 0, --settle 0 or more")
    if not os.access(options.program, os.X_OK):
        parser.error(f"{options.program} is not a program (build the release preset first)")
    xvfb = start_display()
    try:
        shares = [measure(options.program, options.seconds, options.settle) for _ in range(options.runs)]
    finally:
        if xvfb:
            xvfb.terminate()
    print(f"still home screen in a window: median {statistics.median(shares):.2f} % of a core, "
          f"worst {max(shares):.2f} % over {options.runs} runs of {options.seconds:g} s  [goal < 1 %]")


if __name__ == "__main__":
    main()
