#!/usr/bin/env python3
"""Our engine beside the Lua engine (Debian package `love`), on the same scene, in one run.

The scene is bench/peer_scene.cpp on ours and bench/peer/main.lua on the Lua engine. Each round
runs every measurement of both engines one after the other (so a busy machine slows both alike),
and the medians over the rounds are printed side by side with their ratio (ours / theirs):

  start-up          process start to the first frame presented, then exit (wall)
  peak memory       the start-up process's peak resident memory
  headless frame    one frame of the scene's logic without a window: (sim N - sim 1) / (N - 1)
  rendered frame    one frame drawn and presented: (render N - start) / (N - 1), wall and CPU
                    (CPU counts every thread of the process, the Lua engine's GL threads too)

then the shipped game: start to the home screen's first frame presented, then exit (`latchkey
--window --frames 1` on SDL's offscreen video driver and in a window; a playthrough checks first
that the first frame is the home screen), peak memory through the three-day playthrough, and a day frame that changes everything (the
level_bench benchmark) and the share of a core a still home screen takes in a window
(bench/still_screen.py), beside the goals they are held to.

Windows open on $DISPLAY, or on a virtual display (Xvfb) the script starts when there is none.
The Lua engine is installed with apt-get when it is missing (so run this as root, or install
`love` first).

    bench/peer_compare.py [--build build/release] [--runs 10] [--frames 600]
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import still_screen  # noqa: E402

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser()
parser.add_argument("--build", default=os.path.join(root, "build", "release"))
parser.add_argument("--runs", type=int, default=10)
parser.add_argument("--frames", type=int, default=600, help="frames of the rendered runs")
parser.add_argument("--sim-frames", type=int, default=10000)
parser.add_argument("--game-runs", type=int, default=3, help="rounds of the three-day playthrough")
parser.add_argument("--still-runs", type=int, default=3, help="runs of the still home screen")
parser.add_argument("--still-seconds", type=float, default=10, help="seconds of each still-screen run")
options = parser.parse_args()
if options.runs < 1 or options.frames < 2 or options.sim_frames < 2:
    sys.exit("peer_compare: --runs must be at least 1, --frames and --sim-frames at least 2")

bin_dir = os.path.join(options.build, "bin")
ours = os.path.join(bin_dir, "peer_scene")
game = os.path.join(bin_dir, "latchkey")
level_bench = os.path.join(bin_dir, "level_bench")
for program in (ours, game, level_bench):
    if not os.access(program, os.X_OK):
        sys.exit(f"peer_compare: {program} is missing; build it first (cmake --preset release && "
                 f"cmake --build build/release)")

if not shutil.which("love"):
    print("peer_compare: installing the Lua engine (apt-get install love)...", flush=True)
    subprocess.run(["apt-get", "install", "-y", "love"], check=True, stdout=subprocess.DEVNULL)
lua_scene = os.path.join(root, "bench", "peer")
# The Lua scene reads the same font file ours finds through fontconfig.
font = subprocess.run(["fc-match", "-f", "%{file}", "WenQuanYi Micro Hei"], capture_output=True, text=True).stdout
if font:
    os.environ["PEER_FONT"] = font

xvfb = still_screen.start_display("peer_compare")


def run(command, expect_overlaps=None, tries=1, env=None):
    """Wall seconds, CPU seconds (user + system, every thread) and peak memory in MiB; a command
    that fails is run again up to `tries` times in all before the script gives up."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0 and tries > 1:
        print(f"peer_compare: {' '.join(command)} failed (status {status}); once more", flush=True)
        return run(command, expect_overlaps, tries - 1, env)
    if status != 0:
        sys.exit(f"peer_compare: {' '.join(command)} failed (status {status})")
    if expect_overlaps is not None and f"overlaps {expect_overlaps}" not in out:
        sys.exit(f"peer_compare: {' '.join(command)} counted {out.strip()!r}, not overlaps {expect_overlaps}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024


engines = {
    "ours": lambda *args: [ours, *args],
    "Lua": lambda *args: ["love", lua_scene, *args],
}
# Both count the same overlaps, or they are not running the same scene.
counts = {}
for name, command in engines.items():
    out = subprocess.run(command("sim", str(options.sim_frames)), capture_output=True, text=True).stdout
    counts[name] = out.strip()
if len(set(counts.values())) != 1:
    sys.exit(f"peer_compare: the engines disagree on the scene: {counts}")
print(f"both engines: {counts['ours']} after {options.sim_frames} frames", flush=True)

content = os.path.join(root, "content")
# The game's start is timed to its first frame presented, as the Lua scene's is; that this frame
# shows the home screen a playthrough checks once, before the timing starts.
with tempfile.TemporaryDirectory() as data:
    run([game, "--content", content, "--data-dir", data, "--play", os.path.join(root, "bench", "cold_start_home.json")])
offscreen = dict(os.environ, SDL_VIDEODRIVER="offscreen")

samples = {name: {k: [] for k in ("start", "memory", "headless", "wall", "cpu", "render_memory")} for name in engines}
game_samples = {k: [] for k in ("home_offscreen", "home_window", "home_memory")}
with tempfile.TemporaryDirectory() as scratch:
    for round_ in range(options.runs):
        for name, command in engines.items():
            s = samples[name]
            start_wall, start_cpu, start_memory = run(command("start"))
            s["start"].append(start_wall * 1000)
            s["memory"].append(start_memory)
            one, _, _ = run(command("sim", "1"))
            many, _, _ = run(command("sim", str(options.sim_frames)))
            s["headless"].append((many - one) / (options.sim_frames - 1) * 1e6)
            wall, cpu, memory = run(command("render", str(options.frames)))
            s["wall"].append((wall - start_wall) / (options.frames - 1) * 1000)
            s["cpu"].append((cpu - start_cpu) / (options.frames - 1) * 1000)
            s["render_memory"].append(memory)
        for window in (False, True):
            data = os.path.join(scratch, f"data-{round_}-{window}")
            command = [game, "--content", content, "--data-dir", data, "--window", "--frames", "1"]
            wall, _, memory = run(command, env=None if window else offscreen)
            game_samples["home_window" if window else "home_offscreen"].append(wall * 1000)
            if not window:
                game_samples["home_memory"].append(memory)
        print(f"  round {round_ + 1}/{options.runs} done", flush=True)

    day = []
    for window in (False, True)[: 2]:
        for _ in range(options.game_runs):
            command = [game, "--content", os.path.join(root, "content"), "--data-dir",
                       tempfile.mkdtemp(dir=scratch), "--play",
                       os.path.join(root, "tests", "playthroughs", "day3.json")]
            # A playthrough whose plugin answers lag behind a loaded machine may fail; once more.
            day.append((window, run(command + (["--window"] if window else []), tries=2)[2]))

bench = subprocess.run([level_bench, "--benchmark_filter=RenderedFrameDuringDay2", "--benchmark_repetitions=10",
                        "--benchmark_report_aggregates_only=true", "--benchmark_format=csv"],
                       capture_output=True, text=True).stdout
still = [still_screen.measure(game, options.still_seconds) for _ in range(options.still_runs)]
day_wall = day_cpu = float("nan")
for line in bench.splitlines():
    if "_median" in line:
        fields = line.split(",")
        day_wall, day_cpu = float(fields[2]), float(fields[3])
if xvfb:
    xvfb.terminate()

median = statistics.median


def row(label, key, unit, digits=1):
    a, b = median(samples["ours"][key]), median(samples["Lua"][key])
    print(f"  {label:<26} {a:>10.{digits}f} {unit:<4} {b:>10.{digits}f} {unit:<4} {a / b:>7.2f}x")


print(f"\nmedians of {options.runs} interleaved rounds ({options.frames} rendered frames, "
      f"{options.sim_frames} headless frames a run); ratio = ours / Lua")
print(f"  {'':<26} {'ours':>15} {'Lua':>15} {'ratio':>8}")
row("start-up (first frame)", "start", "ms")
row("peak memory at start", "memory", "MiB")
row("peak memory rendering", "render_memory", "MiB")
row("headless frame", "headless", "us", 2)
row("rendered frame, wall", "wall", "ms", 2)
row("rendered frame, CPU", "cpu", "ms", 2)

lua_start = median(samples["Lua"]["start"])
home = median(game_samples["home_offscreen"])
home_window = median(game_samples["home_window"])
print("\nthe shipped game (goals in brackets)")
print(f"  start to the home screen, offscreen   {home:8.1f} ms  {home / lua_start:5.2f}x the Lua start  [<= 0.25x]")
print(f"  start to the home screen, in a window {home_window:8.1f} ms  {home_window / lua_start:5.2f}x the Lua start  [<= 0.25x]")
print(f"  peak memory at the home screen        {median(game_samples['home_memory']):8.1f} MiB")
for window in (False, True):
    peaks = [m for w, m in day if w == window]
    print(f"  peak memory, three-day playthrough, {'window  ' if window else 'headless'} {median(peaks):6.1f} MiB"
          f"  [<= 44 MiB]")
print(f"  day frame that changes everything      {day_wall:6.2f} ms wall, {day_cpu:5.2f} ms CPU  [<= 3 ms CPU]")
if still:
    print(f"  still home screen in a window         {median(still):6.2f} % of a core  [< 1 %]")
print("\nnote: timings from a shared machine are noisy; compare the ratios of one run, not figures across runs")
