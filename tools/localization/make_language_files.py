#!/usr/bin/env python3
"""Writes the enciphered language files content/LTLocalization/{CN,CN_HK,JP,KR,EN}.txt from the
readable table tools/localization/Localizedtest.csv, through the cipher tool (latchkey-cipher).

Run it from anywhere after editing the table:
    python3 tools/localization/make_language_files.py [--cipher-tool PATH]
The tool is looked for in build/debug/bin and build/release/bin when no path is given. A test
(LanguageFilesTest) fails when a shipped file and the table disagree.
"""
import argparse
import csv
import io
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = ROOT / "tools" / "localization" / "Localizedtest.csv"
OUT = ROOT / "content" / "LTLocalization"
CODES = ["CN", "CN_HK", "JP", "KR", "EN"]


def read_table(path):
    """The table as {code: {key: text}}; lines beginning with '#' are comments."""
    lines = [line for line in path.read_text(encoding="utf-8").splitlines(keepends=True)
             if not line.startswith("#")]
    rows = [row for row in csv.reader(io.StringIO("".join(lines))) if row]
    header, records = rows[0], rows[1:]
    if header[0] != "KEY" or header[1:] != CODES:
        sys.exit(f"{path}: the first record must be KEY,{','.join(CODES)}")
    table = {code: {} for code in CODES}
    for number, row in enumerate(records, start=2):
        if len(row) != len(header):
            sys.exit(f"{path}: record {number} ({row[0]!r}) has {len(row)} cells, not {len(header)}")
        key = row[0]
        for code, text in zip(CODES, row[1:]):
            if key in table[code]:
                sys.exit(f"{path}: the key {key!r} is there twice")
            table[code][key] = text.replace("\r\n", "\n")
    return table


def find_tool(given):
    if given:
        return pathlib.Path(given)
    for preset in ("debug", "release"):
        tool = ROOT / "build" / preset / "bin" / "latchkey-cipher"
        if tool.exists():
            return tool
    sys.exit("latchkey-cipher not found: build it (cmake --build build/debug) or pass --cipher-tool")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cipher-tool")
    args = parser.parse_args()
    tool = find_tool(args.cipher_tool)
    table = read_table(TABLE)
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for code in CODES:
            plain = pathlib.Path(scratch) / f"{code}.json"
            data = {"LanguageType": code, "LanguageData": dict(sorted(table[code].items()))}
            plain.write_text(json.dumps(data, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
            target = OUT / f"{code}.txt"
            subprocess.run([str(tool), "encrypt", "--cipher", "aes", str(plain), str(target)], check=True)
            print(f"{target.relative_to(ROOT)}: {len(table[code])} texts")


if __name__ == "__main__":
    main()
