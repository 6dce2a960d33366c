#!/usr/bin/env python3
"""Compares the stand-in's probe output with wine-truth.txt beside this file.

Usage: compare.py OURS. Rows the README lists as kept differences are skipped;
prints each other row that differs, then how many. Exit 0 when none.
"""
import sys
from pathlib import Path

KEPT = ("widepen_2", "widepen_3", "widepen_5", "ellipse_1_1_16_7_s0_w1",
        "ellipse_1_1_13_11_s0_w3", "ellipse_1_1_21_21_s0_w1", "arc_", "pie_", "chord_", "setpixel",
        "roundrect_1_1_17_13_6_6")


def rows(path):
    table = {}
    for line in Path(path).read_text(errors="replace").splitlines():
        if ":" in line:
            table.setdefault(line.split(":", 1)[0].strip(), []).append(line)
    return table


def main():
    truth = rows(Path(__file__).with_name("wine-truth.txt"))
    ours = rows(sys.argv[1])
    differ = [k for k, v in truth.items() if not k.startswith(KEPT) and ours.get(k) != v]
    for key in differ:
        print(f"differs: {key}")
        for line in truth[key]:
            print(f"  wine: {line}")
        for line in ours.get(key, ["(missing)"]):
            print(f"  ours: {line}")
    print(f"gdi truth: {len(differ)} rows differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
