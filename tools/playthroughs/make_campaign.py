#!/usr/bin/env python3
"""Writes tests/playthroughs/campaign.json: the whole campaign in order from a fresh data folder.

Each day is solved by its own playthrough; this script takes that day's steps from it (from the
step that enters the day, a tap on its level-select button or on NEXT, to the check that the day is
won in "/Level.json") and strings the days together: day 1 from the level select, each later one
through NEXT on the result screen, checking on the way that a day is still locked until the one
before it is won and unlocked just after. Screenshots and tutorial taps are left out (the tutorial
shows once, on the first day). Run it from anywhere after a day's playthrough changes; with --check
it only says whether campaign.json is up to date (a CI test runs that).
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
PLAYTHROUGHS = ROOT / "tests" / "playthroughs"
OUT = PLAYTHROUGHS / "campaign.json"
LEVELS = ROOT / "content" / "Jsons" / "Level.json"
NEXT = "UICanvas/JieSuan_Panel/Frame/NextStage_Bt"
TUTORIAL = "UICanvas/XinShouJiaoCheng_Panel/"


def won(step, index):
    e = step.get("expect", {})
    return e.get("file") == "/Level.json" and e.get("pointer") == f"/{index}/Pass" and e.get("equals") is True


def enters(step, day):
    tap = step.get("tap")
    return isinstance(tap, str) and (tap.endswith(f"/ChangLevel_Grid/Day{day}") or tap == NEXT)


def sources():
    """Playthroughs by preference: a day's own file first (dayN.json, dayN-M), then the rest."""
    files = sorted(p for p in PLAYTHROUGHS.glob("*.json") if p != OUT)
    return sorted(files, key=lambda p: (not p.stem.startswith("day"), "-lose" in p.stem, p.stem))


def solution(day, scripts):
    for path, steps in scripts:
        for end, step in enumerate(steps):
            if not won(step, day - 1):
                continue
            start = next((i for i in range(end - 1, -1, -1) if enters(steps[i], day)), None)
            if start is None:
                continue
            kept = [s for s in steps[start + 1:end + 1]
                    if "screenshot" not in s and not str(s.get("tap", "")).startswith(TUTORIAL)
                    and "panels" not in s.get("expect", {})]
            return path.name, kept
    sys.exit(f"make_campaign: no playthrough wins day {day} after entering it (from its level-select "
             f"button or NEXT): add one under {PLAYTHROUGHS.relative_to(ROOT)}/")


def campaign():
    days = [record["Id"] for record in json.loads(LEVELS.read_text(encoding="utf-8-sig"))]
    scripts = [(p, json.loads(p.read_text(encoding="utf-8"))["steps"]) for p in sources()]
    unlocked = lambda day, value: {"expect": {"file": "/Level.json", "pointer": f"/{day - 1}/UnLock", "equals": value}}
    steps = [{"waitFrames": 5}, {"tap": "UICanvas/Home_Panel/Start_Bt"}, {"wait": 0.5},
             {"tap": "UICanvas/Level_Panel/Scroll/ChangLevel_Grid/Day1"}, {"wait": 0.5},
             {"tap": TUTORIAL + "Card/Close_Bt"}, {"wait": 0.5}]
    origins = []
    for n, day in enumerate(days):
        if n > 0:
            # At most every three minutes an interstitial covers the result for three seconds and
            # takes the taps meant for NEXT; it has ended by then.
            steps += [{"wait": 3.5}, {"tap": NEXT}, {"wait": 0.8}]
        name, kept = solution(day, scripts)
        origins.append(f"{day}: {name}")
        if n + 1 < len(days):
            steps.append(unlocked(days[n + 1], False))
        steps += kept
        if n + 1 < len(days):
            steps.append(unlocked(days[n + 1], True))
    lines = ["{", '  "name": "campaign", "lang": "en",',
             '  "about": ' + json.dumps("Made by tools/playthroughs/make_campaign.py from the days' own "
                                        "playthroughs (day: file): " + "; ".join(origins)) + ",",
             '  "steps": [']
    lines += ["    " + json.dumps(s, ensure_ascii=False) + ("," if i + 1 < len(steps) else "") for i, s in enumerate(steps)]
    return "\n".join(lines + ["  ]", "}", ""])


if __name__ == "__main__":
    text = campaign()
    if "--check" in sys.argv[1:]:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != text:
            sys.exit(f"make_campaign: {OUT.relative_to(ROOT)} is out of date with the days' playthroughs: "
                     "run python3 tools/playthroughs/make_campaign.py")
        print("make_campaign: campaign.json is up to date")
    else:
        OUT.write_text(text, encoding="utf-8")
        print(f"{OUT.relative_to(ROOT)}: {text.count(chr(10))} lines")
