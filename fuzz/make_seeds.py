#!/usr/bin/env python3
"""Writes each fuzz target's seed corpus, made from the shipped content, into OUT/<Target>/.

The seeds are whole files as the game reads them (tables, scenes and prefabs, flowcharts, saved
copies, the prefs file, both ciphers' files, the language spreadsheet and language files, the
playthrough scripts), so the fuzzers start from real structure. Targets whose first input byte
picks a variant (the record type, a table, how a prefab is loaded, the JSON kind a save must be)
get one seed per variant that fits the file.
"""
import argparse
import hashlib
import importlib.util
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
BOM = b"\xef\xbb\xbf"

# The tables the mapper and the saved tables know, by the first byte that picks them.
MAPPED = {"Level": 0, "Card": 1, "AnswerTip": 2, "TextTip": 3, "UIPanelType": 4}
SAVED = {"Level": 0, "Card": 1, "AnswerTip": 2, "TextTip": 3}


ONLY = None  # with --only, the one target whose seeds are written


def write(out, target, data):
    if ONLY and target != ONLY:
        return
    folder = out / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def compact(text):
    return json.dumps(json.loads(text), ensure_ascii=False, separators=(",", ":")).encode()


def language_tables():
    spec = importlib.util.spec_from_file_location("languages", ROOT / "tools/localization/make_language_files.py")
    languages = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(languages)
    return languages.read_table(languages.TABLE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--only", metavar="TARGET", help="write only this target's seeds")
    args = parser.parse_args()
    out = args.out
    global ONLY
    ONLY = args.only

    for path in sorted(CONTENT.rglob("*.json")):
        data = path.read_bytes()
        write(out, "JsonValueFuzzer", data)
        # The main scene wakes the whole game (a second or more an input); the days and panels
        # hold the same kinds of objects and load in a fraction of that.
        if path.name.endswith(".prefab.json") and path.parent.name != "Scenes":
            write(out, "PrefabFuzzer", b"\x00" + data)
            if b'"Flowchart"' in data:
                write(out, "FlowchartFuzzer", data)
    for path in sorted((CONTENT / "Scenes").glob("*.prefab.json")):
        if path.name not in ("Main.prefab.json", "Boot.prefab.json", "ArtPreview.prefab.json"):
            write(out, "PrefabFuzzer", b"\x01" + path.read_bytes())
    for path in sorted((ROOT / "tests/fixtures/content").rglob("*.prefab.json")):
        write(out, "PrefabFuzzer", b"\x01" + path.read_bytes())
        write(out, "FlowchartFuzzer", path.read_bytes())

    for name, variant in MAPPED.items():
        text = (CONTENT / "Jsons" / f"{name}.json").read_text(encoding="utf-8-sig")
        write(out, "JsonMapperFuzzer", bytes([variant]) + text.encode())
    for path in sorted((CONTENT / "Configs").glob("Channel*Cfg.json")):
        write(out, "JsonMapperFuzzer", b"\x05" + path.read_bytes())

    # A saved copy as the game writes it (a mark, compact), one with progress, one with a record
    # short of fields, and the shipped text itself.
    for name, variant in SAVED.items():
        text = (CONTENT / "Jsons" / f"{name}.json").read_text(encoding="utf-8-sig")
        records = json.loads(text)
        write(out, "PersistedTableFuzzer", bytes([variant]) + text.encode())
        write(out, "PersistedTableFuzzer", bytes([variant]) + BOM + compact(text))
        changed = [dict(r) for r in records]
        for record in changed:
            for key, value in record.items():
                if isinstance(value, bool):
                    record[key] = True
        write(out, "PersistedTableFuzzer", bytes([variant]) + BOM + compact(json.dumps(changed)))
        if records:
            first = dict(records[0])
            first.pop(next(iter(first)))
            write(out, "PersistedTableFuzzer", bytes([variant]) + compact(json.dumps([first] + records[1:])))

    for prefs in ({}, {"_Volume": 1, "_Music": 0.5, "LastDay": 3, "Language": "en"},
                  {"_Volume": 0, "HintCount": 2147483647, "Name": "\u6642\u8a08 \"q\""}):
        write(out, "PrefsFuzzer", json.dumps(prefs, indent=2).encode() + b"\n")

    for path in sorted((CONTENT / "LTLocalization").glob("*.txt")):
        for kind in (0, 1, 2):
            write(out, "SaveCipherFuzzer", bytes([kind]) + path.read_bytes())
    for path in sorted(CONTENT.glob("*.bytes")):
        write(out, "ConfigCipherFuzzer", path.read_bytes())

    csv = ROOT / "tools/localization/Localizedtest.csv"
    write(out, "CsvFuzzer", csv.read_bytes())
    write(out, "CsvFuzzer", b'KEY,EN\nA,"one, two"\nB,"a ""quoted"" word"\nC,"two\r\nlines"\n# note\nD,,\n')
    for code, texts in language_tables().items():
        data = {"LanguageType": code, "LanguageData": dict(sorted(texts.items()))}
        write(out, "LanguageFileFuzzer", json.dumps(data, ensure_ascii=False, separators=(",", ":")).encode())

    for path in sorted((ROOT / "tests/playthroughs").glob("*.json")):
        write(out, "PlaythroughFuzzer", path.read_bytes())
    for path in sorted((ROOT / "tests/fixtures/playthroughs").glob("*.json")):
        write(out, "PlaythroughFuzzer", path.read_bytes())
    write(out, "PlaythroughFuzzer", json.dumps({"name": "drop", "steps": [
        {"drag": {"from": "Key", "to": "Lock", "seconds": 0.1, "holdFrames": 2}},
        {"expect": {"active": "Opened"}}, {"wait": 0.1}, {"waitFrames": 2}, {"tap": [10, 10]},
        {"hold": {"at": "Lock", "seconds": 0.1}}, {"back": True}, {"expect": {"log": "x"}},
        {"screenshot": "shot"}, {"restart": True}, {"expect": {"quit": False}}]}, indent=1).encode())

    for folder in sorted(out.iterdir()):
        if not ONLY or folder.name == ONLY:
            print(f"seeds: {folder.name}: {sum(1 for _ in folder.iterdir())} files")


if __name__ == "__main__":
    main()
