#!/usr/bin/env python3
"""Cold start and peak memory of the whole program, measured from outside.

Each run starts a fresh `latchkey --window --frames 1` on an empty data folder and SDL's
offscreen video driver (no display needed): it boots (boot scene -> main scene -> start-up),
draws and presents its first frame, then exits. That the first frame is the home screen is
checked once beforehand, by playing bench/cold_start_home.json (the panel stack holds the home
panel after one frame). The wall time from process start to exit and the process's peak
resident memory are reported (median and worst over the runs).

    bench/cold_start.py [path/to/latchkey] [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("program", nargs="?", default=os.path.join(root, "build", "release", "bin", "latchkey"),
                    help="the latchkey program to measure (default: build/release/bin/latchkey)")
parser.add_argument("--runs", type=int, default=7, metavar="N", help="how many runs (default 7)")
options = parser.parse_args()
if options.runs < 1:
    parser.error("--runs takes a whole number, 1 or more")
if not os.access(options.program, os.X_OK):
    parser.error(f"{options.program} is not a program (build the release preset first)")
program, runs = options.program, options.runs

content = os.path.join(root, "content")
with tempfile.TemporaryDirectory() as data:
    check = subprocess.run([program, "--content", content, "--data-dir", data, "--play",
                            os.path.join(root, "bench", "cold_start_home.json")],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if check.returncode != 0:
        sys.exit(f"cold_start: the first frame is not the home screen (status {check.returncode})")
offscreen = dict(os.environ, SDL_VIDEODRIVER="offscreen")

times, peaks = [], []
for _ in range(runs):
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        child = subprocess.Popen([program, "--content", content, "--data-dir", data, "--window", "--frames", "1"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=offscreen)
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = time.perf_counter() - start
        if status != 0:
            sys.exit(f"cold_start: {program} failed (status {status})")
        times.append(elapsed * 1000)
        peaks.append(usage.ru_maxrss / 1024)  # kilobytes on Linux

print(f"cold start to the home panel's first frame: median {statistics.median(times):.0f} ms, "
      f"worst {max(times):.0f} ms over {runs} runs")
print(f"peak resident memory: median {statistics.median(peaks):.1f} MB, worst {max(peaks):.1f} MB")
