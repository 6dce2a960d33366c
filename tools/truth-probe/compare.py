#!/usr/bin/env python3
"""Compares the stand-in probe's output with one of Wine's truth files, row by row.

Usage: compare.py TRUTH OURS. A row is a line's text before its first colon.
Rows the README lists as kept differences are skipped. Prints each row that
differs and, last, how many; exit 0 when none.
"""
import sys
from pathlib import Path

# Kept everywhere: the version we report, a request that faults Wine, the
# display's own size, Windows 3.1's frame metrics, and the raster scaling bound.
KEPT = {
    "version", "find_item_minus2",
    "metric SM_CXSCREEN", "metric SM_CYSCREEN", "metric SM_CXFULLSCREEN",
    "metric SM_CYFULLSCREEN", "metric SM_CYCAPTION", "metric SM_CXDLGFRAME",
    "metric SM_CYDLGFRAME", "metric SM_CYMENU",
}
KEPT_PREFIXES = ("font ",)
KEPT_SUFFIXES = ("_height-32768", "_height32767")
# Kept for one truth file only.
KEPT_IN = {
    "truth.txt": {"setcaret_nosel_12"},  # Wine's later-Windows answer; win31 mode gives ours
    "truth-120dpi.txt": {"setcaret_nosel_12"},
}
KEPT_METRICS_IN = {"truth-120dpi.txt"}  # Wine scales every metric with the resolution


def rows(path):
    table = {}
    for line in Path(path).read_text(errors="replace").splitlines():
        if ":" in line:
            table.setdefault(line.split(":", 1)[0].strip(), []).append(line)
    return table


def kept(key, truth_name):
    if key in KEPT or key in KEPT_IN.get(truth_name, set()):
        return True
    if key.startswith(KEPT_PREFIXES) and key.endswith(KEPT_SUFFIXES):
        return True
    return truth_name in KEPT_METRICS_IN and key.startswith("metric ")


def main():
    truth_path = Path(sys.argv[1])
    truth, ours = rows(truth_path), rows(sys.argv[2])
    differ = [k for k, lines in truth.items()
              if not kept(k, truth_path.name) and ours.get(k) != lines]
    for key in differ:
        print(f"differs: {key}")
        for line in truth[key]:
            print(f"  wine: {line}")
        for line in ours.get(key, ["(missing)"]):
            print(f"  ours: {line}")
    print(f"{truth_path.name}: {len(differ)} rows differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
