#!/usr/bin/env python3
"""Writes the compiled-in rows of the section catalogue.

    python3 tools/catalogue/generate.py            # rewrites src/data/catalogue_*_data.cpp

Each row's standard dimensions come from section-dimensions.csv (catalogue order). Its properties
are the published values where this file holds them (PUBLISHED, as the printed tables give them);
every other value is computed from the standard outline (sections.py) and rounded half-up to the
precision that its column carries in the printed tables:
    d1, d2, d3   a fixed number of decimals;
    s0, s1, s2   three significant figures, never finer than 0, 1 or 2 decimals and never coarser
                 than whole units (so 0.889 -> 0.89, 32.8 -> 33 under s0, 3338.2 -> 3338).
The program itself computes nothing; tests/data/catalogue_test.cpp checks every row against the
relations between its columns.
"""
import csv
import math
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

import sections

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# Column name, rounding rule, held in single precision. Dimensions ("dim") are written as given.
COLUMNS = {
    "I": [("h", "dim"), ("b", "dim"), ("d", "dim"), ("t", "dim"), ("R", "dim"), ("A", "s1"),
          ("G", "s1"), ("Ix", "s1"), ("Wx", "s1"), ("ix", "s2"), ("IxSx", "s2"), ("Sx", "d1"),
          ("Iy", "s0"), ("Wy", "s1"), ("iy", "d2", True)],
    "U": [("h", "dim"), ("b", "dim"), ("d", "dim"), ("t", "dim"), ("R", "dim"), ("A", "d1"),
          ("G", "d1"), ("Ix", "s1"), ("Wx", "s1"), ("Sx", "d1"), ("ix", "s2"), ("Iy", "s1"),
          ("Wy", "s2"), ("iy", "s2"), ("Iy1", "s1"), ("z0", "d2", True)],
    "C": [("h", "dim"), ("b", "dim"), ("c", "dim"), ("t", "dim"), ("A", "d2"), ("G", "d2"),
          ("x0", "d2"), ("Ix", "d2"), ("ix", "d2"), ("Wx", "d2"), ("Iy", "d2"), ("iy", "d2"),
          ("Wymin", "d2"), ("Wymax", "d2")],
    "Z": [("h", "dim"), ("b", "dim"), ("c", "dim"), ("t", "dim"), ("A", "d3"), ("G", "d3"),
          ("theta", "d3"), ("Ix1", "d3"), ("ix1", "d3"), ("Wx1_x1", "d3"), ("Iy1", "d3"),
          ("iy1", "d3"), ("Wy1_y1", "d3"), ("Ix", "d3"), ("ix", "d3"), ("Wx1", "d3"),
          ("Wx2", "d3"), ("Iy", "d3"), ("iy", "d3"), ("Wy1", "d3"), ("Wy2", "d3", True)],
    "L": [("R", "dim"), ("z0", "d1"), ("A", "s2"), ("G", "s2"), ("Ix", "s2"), ("Wxmax", "s2"),
          ("Wxmin", "s2"), ("ix", "s2"), ("ix0", "s2"), ("iy0", "s2", True)],
    "LU": [("R", "dim"), ("zx", "d1"), ("zy", "d1"), ("A", "s2"), ("G", "s2"), ("Ix", "s2"),
           ("Iy", "s2", True), ("ix", "s2"), ("iy", "s2"), ("iy0", "s2", True)],
}

# Rows as the printed tables give them, in the column order above.
PUBLISHED = {
    ("I", "I10"): "100 68 4.5 7.6 6.5 14.3 11.2 245 49 4.14 8.59 28.2 33 9.7 1.52",
    ("I", "I20a"): "200 100 7 11.4 9 35.5 27.9 2370 237 8.15 17.2 136.1 158 31.5 2.12",
    ("I", "I63c"): "630 180 17 22 15 180 141 102250 3298 23.8 52.9 1945.9 1925 214 3.27",
    ("U", "[5"): "50 37 4.5 7 7 6.9 5.4 26 10.4 6.4 1.94 8.3 3.55 1.1 20.9 1.35",
    ("U", "[20a"): "200 73 7 11 11 28.8 22.6 1780 178 104.7 7.86 128 24.2 2.11 244 2.01",
    ("U", "[40c"): "400 104 14.5 18 18 91 71.5 19710 986 604.4 14.7 688 86.2 2.75 1221 2.42",
    ("C", "C120*50*20*3.0"):
        "120 50 20 3 7.1 5.57 1.71 152.11 4.63 25.35 24.39 1.85 7.4 14.31",
    ("C", "C160*60*20*2.5"):
        "160 60 20 2.5 7.48 5.87 1.85 288.13 6.21 36.02 35.96 2.19 8.66 19.47",
    ("C", "C250*75*20*2.5"):
        "250 75 20 2.5 10.48 8.23 1.93 952.33 9.53 76.19 71.31 2.69 12.81 36.86",
    ("Z", "Z160*60*20*2.5"):
        "160 60 20 2.5 7.676 6.025 22.128 303.09 6.284 37.886 73.935 3.104 10.143 348.487 6.738 "
        "50.132 36.445 28.537 1.928 9.834 11.775",
    ("Z", "Z250*75*20*2.5"):
        "250 75 20 2.5 10.676 8.38 15.385 986.898 9.615 78.952 127.447 3.455 14.5 1057.3 9.952 "
        "89.108 76.584 57.044 2.312 18.014 16.169",
    ("L", "L 20*3"): "3.5 6.0 1.13 0.89 0.4 0.67 0.29 0.59 0.75 0.39",
    ("L", "L 100*6"): "12 26.7 11.9 9.37 115 43.1 15.7 3.1 3.9 2.0",
    ("L", "L 200*24"): "18 58.7 90.7 71.2 3338 570 236 6.07 7.64 3.9",
    ("LU", "L 25*16*3"): "3.5 4.2 8.6 1.16 0.91 0.22 0.7 0.44 0.78 0.34",
    ("LU", "L 200*125*18"): "14 30.6 67.8 55.5 43.6 677 2238 3.49 6.35 2.7",
}


def rounded(x, rule):
    if rule == "dim":
        return Decimal(repr(float(x))).normalize()
    if rule[0] == "d":
        decimals = int(rule[1])
    else:
        decimals = max(0, min(int(rule[1]), 2 - math.floor(math.log10(abs(x)))))
    return Decimal(repr(x)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)


def literal(value, single):
    text = format(Decimal(value).normalize(), "f")
    if "." not in text:
        text += ".0"
    return text + ("f" if single else "")


# ---- list texts ------------------------------------------------------------------------------

def list_texts(family, designations):
    texts = []
    previous_legs = None
    for name in designations:
        if family == "I":
            texts.append(name)
        elif family == "U":
            size = name[1:]
            texts.append(" [ " + size + ("" if size == "25b" else " "))
        elif family in ("C", "Z"):
            texts.append(" " + name)
        else:
            legs, thickness = name[2:].rsplit("*", 1)
            long_leg = int(legs.split("*")[0])
            if legs != previous_legs:
                texts.append(" " + name + (" " if family == "L" else ""))
            elif family == "L":
                texts.append(" " * (6 if long_leg <= 90 else 7) + thickness + " ")
            else:
                blanks = 9 if long_leg <= 90 else 10 if long_leg <= 140 else 11
                texts.append(" " * blanks + thickness)
            previous_legs = legs
    return texts


# ---- rows -------------------------------------------------------------------------------------

def computed(family, row):
    f = lambda key: float(row[key])
    if family == "I":
        return sections.ibeam(f("h_or_B"), f("b"), f("d_web_or_leg_thickness"), f("t_flange"),
                              f("r"), f("r1"))
    if family == "U":
        return sections.channel(f("h_or_B"), f("b"), f("d_web_or_leg_thickness"), f("t_flange"),
                                f("r"), f("r1"))
    if family == "L":
        return sections.equal_angle(f("b"), f("d_web_or_leg_thickness"), f("r"), f("r1"))
    if family == "LU":
        return sections.unequal_angle(f("h_or_B"), f("b"), f("d_web_or_leg_thickness"), f("r"),
                                      f("r1"))
    if family == "C":
        return sections.lipped_channel(f("h_or_B"), f("b"), f("c_lip"),
                                       f("d_web_or_leg_thickness"), f("inner_bend_radius"))
    return sections.lipped_z(f("h_or_B"), f("b"), f("c_lip"), f("d_web_or_leg_thickness"),
                             f("inner_bend_radius"))


def row_values(family, row):
    columns = COLUMNS[family]
    published = PUBLISHED.get((family, row["designation"]))
    if published is not None:
        values = [Decimal(v) for v in published.split()]
        assert len(values) == len(columns), row["designation"]
        return values, True
    props = computed(family, row)
    return [rounded(props[c[0]], c[1]) for c in columns], False


RECORD = {"I": "IBeamRecord", "U": "ChannelRecord", "C": "LippedChannelRecord",
          "Z": "LippedZRecord", "L": "EqualAngleRecord", "LU": "UnequalAngleRecord"}
ARRAY = {"I": "kIBeamRows", "U": "kChannelRows", "C": "kLippedChannelRows",
         "Z": "kLippedZRows", "L": "kEqualAngleRows", "LU": "kUnequalAngleRows"}

FILES = [
    ("catalogue_rolled_data.cpp", ["I", "U"],
     "Hot-rolled I-beams (GB 706-88) and channels (GB 707-88)."),
    ("catalogue_angles_data.cpp", ["L", "LU"],
     "Hot-rolled equal-leg (GB 9787-88) and unequal-leg (GB 9788-88) angles."),
    ("catalogue_coldformed_data.cpp", ["C", "Z"],
     "Cold-formed lipped channels and lipped Z sections with 45-degree lips (CECS 102:2002)."),
]


def write_file(name, families, what, rows_by_family):
    out = [
        "// Generated by tools/catalogue/generate.py; do not edit, rerun the generator.",
        "// " + what,
        "// Each row: list text, then the record's columns in declaration order. Rows marked",
        "// \"printed\" are the published table rows; the others were computed from the standard",
        "// outline and rounded to their columns' precision.",
        '#include "data/catalogue_rows.h"',
        "",
        "namespace ostrel::catalogue_rows {",
    ]
    for family in families:
        rows = rows_by_family[family]
        out.append("")
        out.append(f"const std::array<CatalogueRow<{RECORD[family]}>, {len(rows)}> "
                   f"{ARRAY[family]} = {{{{")
        singles = [len(c) > 2 and c[2] for c in COLUMNS[family]]
        for text, values, printed in rows:
            cells = ", ".join(literal(v, s) for v, s in zip(values, singles))
            mark = "  // printed" if printed else ""
            out.append(f'    {{"{text}", {{{cells}}}}},{mark}')
        out.append("}};")
    out.append("")
    out.append("}  // namespace ostrel::catalogue_rows")
    path = os.path.join(ROOT, "src", "data", name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    with open(os.path.join(HERE, "section-dimensions.csv"), newline="") as f:
        rows = list(csv.DictReader(f))
    rows_by_family = {}
    for family in COLUMNS:
        family_rows = [r for r in rows if r["family"] == family]
        texts = list_texts(family, [r["designation"] for r in family_rows])
        rows_by_family[family] = [(text, *row_values(family, r))
                                  for text, r in zip(texts, family_rows)]
    used = {(fam, r["designation"]) for r in rows for fam in [r["family"]]}
    missing = set(PUBLISHED) - used
    if missing:
        sys.exit(f"published rows without a designation in the dimensions: {sorted(missing)}")
    for name, families, what in FILES:
        write_file(name, families, what, rows_by_family)


if __name__ == "__main__":
    main()
