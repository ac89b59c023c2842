#!/usr/bin/env python3
"""Writes the size tables that the section window shows for reference.

    python3 tools/catalogue/sizetables.py    # rewrites src/section/sizetable_{tubes,hsections}_data.cpp

The sizes are those of the standards' size lists; the properties are computed from each size's
outline (geometry.py) and rounded half-up like the printed tables:
- rectangular and square hollow sections (cold-formed, GB/T 6728-2002 sizes): outer corner radius
  2t, inner radius t;
- round tubes: seamless hot-rolled tubes (GB/T 8162 sizes) and electric-welded tubes (GB/T 13793
  sizes), exact rings;
- high-frequency welded H-sections (JG/T 137 sizes): three welded plates, no fillets;
- hot-rolled H-sections and split T-sections (GB/T 11263-1998): plates with four root fillets r;
  a split T is the top half of its H-section, Cx its centroid from the flange's outer face and Wx
  its modulus at the stem tip.
tests/section/sizetable_calc_test.cpp checks every row against the relations between its columns.
"""
import math
import os
from decimal import Decimal, ROUND_HALF_UP

from geometry import Props

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
STEEL = 0.785


def rounded(x, rule):
    magnitude = math.floor(math.log10(abs(x)))
    if rule[0] == "d":
        decimals = int(rule[1])
    elif rule == "s":  # three significant figures, between 0 and 2 decimals
        decimals = max(0, min(2, 2 - magnitude))
    else:  # s3, s4: that many significant figures (66853 -> 66900), at most 2 decimals
        decimals = min(2, int(rule[1]) - 1 - magnitude)
    return Decimal(repr(x)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)


def dim(x):
    return Decimal(repr(float(x))).normalize()


# ---- sizes ------------------------------------------------------------------------------------

def thicknesses(low, high, steps=(2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 7.0, 8.0, 9.0,
                                   10.0, 12.0, 14.0, 16.0)):
    return [t for t in steps if low <= t <= high]


RECT_TUBES = [  # (h, b, thicknesses)
    (40, 40, (2.0, 2.5, 3.0)), (50, 50, (2.0, 2.5, 3.0, 4.0)), (60, 60, (2.5, 3.0, 4.0, 5.0)),
    (70, 70, (3.0, 4.0, 5.0)), (80, 80, (3.0, 4.0, 5.0, 6.0)), (90, 90, (3.0, 4.0, 5.0, 6.0)),
    (100, 100, (4.0, 5.0, 6.0, 8.0)), (120, 120, (4.0, 5.0, 6.0, 8.0)),
    (140, 140, (5.0, 6.0, 8.0)), (150, 150, (5.0, 6.0, 8.0, 10.0)),
    (160, 160, (5.0, 6.0, 8.0, 10.0)), (180, 180, (6.0, 8.0, 10.0)),
    (200, 200, (6.0, 8.0, 10.0, 12.0)), (250, 250, (8.0, 10.0, 12.0)),
    (300, 300, (8.0, 10.0, 12.0)),
    (60, 40, (2.5, 3.0, 4.0)), (80, 40, (2.5, 3.0, 4.0)), (80, 60, (3.0, 4.0, 5.0)),
    (100, 50, (3.0, 4.0, 5.0)), (100, 60, (3.0, 4.0, 5.0)), (120, 60, (3.0, 4.0, 5.0, 6.0)),
    (120, 80, (3.0, 4.0, 5.0, 6.0)), (140, 80, (4.0, 5.0, 6.0)),
    (150, 100, (4.0, 5.0, 6.0, 8.0)), (160, 80, (4.0, 5.0, 6.0)),
    (180, 100, (4.0, 5.0, 6.0, 8.0)), (200, 100, (4.0, 5.0, 6.0, 8.0)),
    (200, 150, (5.0, 6.0, 8.0, 10.0)), (250, 150, (5.0, 6.0, 8.0, 10.0)),
    (300, 200, (6.0, 8.0, 10.0, 12.0)),
]

SEAMLESS_TUBES = [  # (D, thinnest, thickest)
    (32, 2.5, 4.0), (38, 2.5, 4.0), (42, 2.5, 4.0), (45, 2.5, 4.0), (50, 2.5, 5.0),
    (54, 3.0, 6.0), (57, 3.0, 6.0), (60, 3.0, 6.0), (63.5, 3.0, 6.0), (68, 3.0, 7.0),
    (70, 3.0, 7.0), (73, 3.0, 7.0), (76, 3.0, 8.0), (83, 3.5, 8.0), (89, 3.5, 8.0),
    (95, 3.5, 9.0), (102, 3.5, 9.0), (108, 4.0, 10.0), (114, 4.0, 10.0), (121, 4.0, 10.0),
    (127, 4.0, 10.0), (133, 4.0, 12.0), (140, 4.5, 12.0), (146, 4.5, 12.0), (152, 4.5, 12.0),
    (159, 4.5, 14.0), (168, 5.0, 14.0), (180, 5.0, 14.0), (194, 5.0, 14.0), (203, 6.0, 16.0),
    (219, 6.0, 16.0), (245, 7.0, 16.0), (273, 7.0, 16.0), (299, 8.0, 16.0), (325, 8.0, 16.0),
    (351, 8.0, 16.0), (377, 8.0, 16.0), (402, 8.0, 16.0), (426, 8.0, 16.0),
]
SEAMLESS_FIRST_PAGE_UP_TO = 102  # diameters of the first page; the second page holds the rest

WELDED_TUBES = [
    (32, 2.0, 2.5), (38, 2.0, 2.5), (40, 2.0, 2.5), (42, 2.0, 2.5), (45, 2.0, 3.0),
    (51, 2.0, 3.5), (57, 2.0, 3.5), (60, 2.0, 3.5), (63.5, 2.0, 3.5), (70, 2.0, 4.5),
    (76, 2.0, 4.5), (83, 2.0, 4.5), (89, 2.0, 4.5), (95, 2.0, 4.5), (102, 2.0, 4.5),
    (108, 3.0, 4.5), (114, 3.0, 4.5), (121, 3.0, 4.5), (127, 3.0, 4.5), (133, 3.0, 4.5),
    (140, 3.0, 4.5), (152, 3.0, 5.0), (159, 3.0, 5.0), (168, 3.5, 5.0), (180, 3.5, 5.0),
    (194, 3.5, 5.0), (203, 3.5, 6.0), (219, 3.5, 6.0),
]

WELDED_H = [  # (H, B, tw, tf)
    (100, 50, 2.3, 3.2), (100, 50, 3.2, 4.5), (100, 100, 4.5, 6.0), (120, 60, 3.2, 4.5),
    (120, 120, 3.2, 4.5), (120, 120, 4.5, 6.0), (150, 75, 3.2, 4.5), (150, 75, 4.5, 6.0),
    (150, 100, 3.2, 4.5), (150, 100, 4.5, 6.0), (150, 150, 4.5, 6.0), (150, 150, 6.0, 8.0),
    (200, 100, 3.2, 4.5), (200, 100, 4.5, 6.0), (200, 150, 4.5, 6.0), (200, 150, 6.0, 8.0),
    (200, 200, 6.0, 8.0), (250, 125, 4.5, 6.0), (250, 125, 6.0, 8.0), (250, 150, 4.5, 6.0),
    (250, 150, 6.0, 8.0), (250, 200, 6.0, 8.0), (250, 250, 6.0, 9.0), (300, 150, 4.5, 6.0),
    (300, 150, 6.0, 8.0), (300, 200, 6.0, 8.0), (300, 200, 6.0, 10.0), (300, 250, 6.0, 10.0),
    (350, 175, 4.5, 6.0), (350, 175, 6.0, 8.0), (350, 200, 6.0, 8.0), (350, 250, 6.0, 10.0),
    (400, 200, 6.0, 8.0), (400, 200, 6.0, 10.0), (400, 250, 6.0, 10.0),
]

# GB/T 11263-1998: (series, mark, model, H, B, t1, t2, r). "#": not a common size; "*": not yet
# rolled in China.
HOT_ROLLED_H = [
    ("HW", "", "100×100", 100, 100, 6, 8, 10),
    ("HW", "", "125×125", 125, 125, 6.5, 9, 10),
    ("HW", "", "150×150", 150, 150, 7, 10, 13),
    ("HW", "", "175×175", 175, 175, 7.5, 11, 13),
    ("HW", "", "200×200", 200, 200, 8, 12, 16),
    ("HW", "#", "200×200", 200, 204, 12, 12, 16),
    ("HW", "", "250×250", 250, 250, 9, 14, 16),
    ("HW", "#", "250×250", 250, 255, 14, 14, 16),
    ("HW", "#", "300×300", 294, 302, 12, 12, 20),
    ("HW", "", "300×300", 300, 300, 10, 15, 20),
    ("HW", "", "300×300", 300, 305, 15, 15, 20),
    ("HW", "#", "350×350", 344, 348, 10, 16, 20),
    ("HW", "", "350×350", 350, 350, 12, 19, 20),
    ("HW", "#", "400×400", 388, 402, 15, 15, 24),
    ("HW", "#", "400×400", 394, 398, 11, 18, 24),
    ("HW", "", "400×400", 400, 400, 13, 21, 24),
    ("HW", "#", "400×400", 400, 408, 21, 21, 24),
    ("HW", "#", "400×400", 414, 405, 18, 28, 24),
    ("HW", "#", "400×400", 428, 407, 20, 35, 24),
    ("HW", "*", "500×500", 492, 465, 15, 20, 28),
    ("HW", "*", "500×500", 502, 465, 15, 25, 28),
    ("HW", "*", "500×500", 502, 470, 20, 25, 28),
    ("HM", "", "150×100", 148, 100, 6, 9, 13),
    ("HM", "", "200×150", 194, 150, 6, 9, 16),
    ("HM", "", "250×175", 244, 175, 7, 11, 16),
    ("HM", "", "300×200", 294, 200, 8, 12, 20),
    ("HM", "", "350×250", 340, 250, 9, 14, 20),
    ("HM", "", "400×300", 390, 300, 10, 16, 24),
    ("HM", "", "450×300", 440, 300, 11, 18, 24),
    ("HM", "", "500×300", 482, 300, 11, 15, 28),
    ("HM", "", "500×300", 488, 300, 11, 18, 28),
    ("HM", "*", "550×300", 544, 300, 11, 15, 28),
    ("HM", "*", "550×300", 550, 300, 11, 18, 28),
    ("HM", "", "600×300", 582, 300, 12, 17, 28),
    ("HM", "", "600×300", 588, 300, 12, 20, 28),
    ("HM", "#", "600×300", 594, 302, 14, 23, 28),
    ("HN", "", "100×50", 100, 50, 5, 7, 10),
    ("HN", "", "125×60", 125, 60, 6, 8, 10),
    ("HN", "", "150×75", 150, 75, 5, 7, 10),
    ("HN", "", "175×90", 175, 90, 5, 8, 10),
    ("HN", "", "200×100", 198, 99, 4.5, 7, 13),
    ("HN", "", "200×100", 200, 100, 5.5, 8, 13),
    ("HN", "", "250×125", 248, 124, 5, 8, 13),
    ("HN", "", "250×125", 250, 125, 6, 9, 13),
    ("HN", "", "300×150", 298, 149, 5.5, 8, 16),
    ("HN", "", "300×150", 300, 150, 6.5, 9, 16),
    ("HN", "", "350×175", 346, 174, 6, 9, 16),
    ("HN", "", "350×175", 350, 175, 7, 11, 16),
    ("HN", "#", "400×150", 400, 150, 8, 13, 16),
    ("HN", "", "400×200", 396, 199, 7, 11, 16),
    ("HN", "", "400×200", 400, 200, 8, 13, 16),
    ("HN", "#", "450×150", 450, 150, 9, 14, 20),
    ("HN", "", "450×200", 446, 199, 8, 12, 20),
    ("HN", "", "450×200", 450, 200, 9, 14, 20),
    ("HN", "#", "500×150", 500, 150, 10, 16, 20),
    ("HN", "", "500×200", 496, 199, 9, 14, 20),
    ("HN", "", "500×200", 500, 200, 10, 16, 20),
    ("HN", "#", "500×200", 506, 201, 11, 19, 20),
    ("HN", "", "600×200", 596, 199, 10, 15, 24),
    ("HN", "", "600×200", 600, 200, 11, 17, 24),
    ("HN", "#", "600×200", 606, 201, 12, 20, 24),
    ("HN", "#", "700×300", 692, 300, 13, 20, 28),
    ("HN", "", "700×300", 700, 300, 13, 24, 28),
    ("HN", "*", "800×300", 792, 300, 14, 22, 28),
    ("HN", "*", "800×300", 800, 300, 14, 26, 28),
    ("HN", "*", "900×300", 890, 299, 15, 23, 28),
    ("HN", "*", "900×300", 900, 300, 16, 28, 28),
    ("HN", "*", "900×300", 912, 302, 18, 34, 28),
]

# Split T: (series, model, the H-section it is cut from as (series, H, B, t1, t2)).
SPLIT_T = [
    ("TW", "50×100", ("HW", 100, 100)), ("TW", "62.5×125", ("HW", 125, 125)),
    ("TW", "75×150", ("HW", 150, 150)), ("TW", "87.5×175", ("HW", 175, 175)),
    ("TW", "100×200", ("HW", 200, 200)), ("TW", "100×200", ("HW", 200, 204)),
    ("TW", "125×250", ("HW", 250, 250)), ("TW", "125×250", ("HW", 250, 255)),
    ("TW", "150×300", ("HW", 294, 302)), ("TW", "150×300", ("HW", 300, 300)),
    ("TW", "150×300", ("HW", 300, 305)), ("TW", "175×350", ("HW", 344, 348)),
    ("TW", "175×350", ("HW", 350, 350)), ("TW", "200×400", ("HW", 388, 402)),
    ("TW", "200×400", ("HW", 394, 398)), ("TW", "200×400", ("HW", 400, 400)),
    ("TW", "200×400", ("HW", 400, 408)), ("TW", "200×400", ("HW", 414, 405)),
    ("TW", "200×400", ("HW", 428, 407)),
    ("TM", "74×100", ("HM", 148, 100)), ("TM", "97×150", ("HM", 194, 150)),
    ("TM", "122×175", ("HM", 244, 175)), ("TM", "147×200", ("HM", 294, 200)),
    ("TM", "170×250", ("HM", 340, 250)), ("TM", "195×300", ("HM", 390, 300)),
    ("TM", "220×300", ("HM", 440, 300)), ("TM", "250×300", ("HM", 482, 300)),
    ("TM", "250×300", ("HM", 488, 300)), ("TM", "300×300", ("HM", 582, 300)),
    ("TM", "300×300", ("HM", 588, 300)), ("TM", "300×300", ("HM", 594, 302)),
    ("TN", "50×50", ("HN", 100, 50)), ("TN", "62.5×60", ("HN", 125, 60)),
    ("TN", "75×75", ("HN", 150, 75)), ("TN", "87.5×90", ("HN", 175, 90)),
    ("TN", "100×100", ("HN", 198, 99)), ("TN", "100×100", ("HN", 200, 100)),
    ("TN", "125×125", ("HN", 248, 124)), ("TN", "125×125", ("HN", 250, 125)),
    ("TN", "150×150", ("HN", 298, 149)), ("TN", "150×150", ("HN", 300, 150)),
    ("TN", "175×175", ("HN", 346, 174)), ("TN", "175×175", ("HN", 350, 175)),
    ("TN", "200×200", ("HN", 396, 199)), ("TN", "200×200", ("HN", 400, 200)),
    ("TN", "225×200", ("HN", 446, 199)), ("TN", "225×200", ("HN", 450, 200)),
    ("TN", "250×200", ("HN", 496, 199)), ("TN", "250×200", ("HN", 500, 200)),
    ("TN", "250×200", ("HN", 506, 201)), ("TN", "300×200", ("HN", 596, 199)),
    ("TN", "300×200", ("HN", 600, 200)), ("TN", "300×200", ("HN", 606, 201)),
]


# ---- properties ---------------------------------------------------------------------------------

def rect_tube(h, b, t):
    R, r = 2 * t, t
    p = Props([(0, 0, R), (b, 0, R), (b, h, R), (0, h, R)],
              holes=[[(t, t, r), (b - t, t, r), (b - t, h - t, r), (t, h - t, r)]])
    A, Ix, Iy = p.A / 100, p.Ix / 1e4, p.Iy / 1e4
    return dict(A=A, G=STEEL * A, Ix=Ix, Wx=Ix / (h / 20), ix=math.sqrt(Ix / A), Iy=Iy,
                Wy=Iy / (b / 20), iy=math.sqrt(Iy / A))


def round_tube(D, t):
    d = D - 2 * t
    A = math.pi / 4 * (D * D - d * d) / 100
    I = math.pi / 64 * (D ** 4 - d ** 4) / 1e4
    return dict(A=A, G=STEEL * A, I=I, W=I / (D / 20), i=math.sqrt(I / A))


def welded_h(H, B, tw, tf):
    hw = H - 2 * tf
    A = (2 * B * tf + hw * tw) / 100
    Ix = (B * H ** 3 - (B - tw) * hw ** 3) / 12 / 1e4
    Iy = (2 * tf * B ** 3 + hw * tw ** 3) / 12 / 1e4
    return dict(A=A, G=STEEL * A, Ix=Ix, Wx=Ix / (H / 20), ix=math.sqrt(Ix / A), Iy=Iy,
                Wy=Iy / (B / 20), iy=math.sqrt(Iy / A))


def _h_outline(H, B, t1, t2, r):
    return [(-B / 2, -H / 2, 0), (B / 2, -H / 2, 0), (B / 2, -H / 2 + t2, 0),
            (t1 / 2, -H / 2 + t2, r), (t1 / 2, H / 2 - t2, r), (B / 2, H / 2 - t2, 0),
            (B / 2, H / 2, 0), (-B / 2, H / 2, 0), (-B / 2, H / 2 - t2, 0),
            (-t1 / 2, H / 2 - t2, r), (-t1 / 2, -H / 2 + t2, r), (-B / 2, -H / 2 + t2, 0)]


def hot_rolled_h(H, B, t1, t2, r):
    p = Props(_h_outline(H, B, t1, t2, r))
    A, Ix, Iy = p.A / 100, p.Ix / 1e4, p.Iy / 1e4
    return dict(A=A, G=STEEL * A, Ix=Ix, Iy=Iy, ix=math.sqrt(Ix / A), iy=math.sqrt(Iy / A),
                Wx=Ix / (H / 20), Wy=Iy / (B / 20))


def split_t(h, B, t1, t2, r):
    """The stem stands on y = 0 and the flange's outer face is at y = h."""
    p = Props([(-t1 / 2, 0, 0), (t1 / 2, 0, 0), (t1 / 2, h - t2, r), (B / 2, h - t2, 0),
               (B / 2, h, 0), (-B / 2, h, 0), (-B / 2, h - t2, 0), (-t1 / 2, h - t2, r)])
    A, Ix, Iy = p.A / 100, p.Ix / 1e4, p.Iy / 1e4
    Cx = (h - p.yc) / 10
    return dict(A=A, G=STEEL * A, Ix=Ix, Iy=Iy, ix=math.sqrt(Ix / A), iy=math.sqrt(Iy / A),
                Wx=Ix / (h / 10 - Cx), Wy=Iy / (B / 20), Cx=Cx)


# ---- output -------------------------------------------------------------------------------------

def cells(values):
    out = []
    for v in values:
        if isinstance(v, str):
            out.append('"' + v + '"')
        else:
            text = format(v, "f")  # 6.69E+4 -> 66900
            out.append(text if "." in text else text + ".0")
    return "{" + ", ".join(out) + "}"


def main():
    H_RULES = dict(A="s4", G="s3", Ix="s3", Iy="s3", ix="s3", iy="s3", Wx="s3", Wy="s3", Cx="d2")

    def opening(what):
        return [
            "// Generated by tools/catalogue/sizetables.py; do not edit, rerun the generator.",
            "// " + what + ".",
            "// Sizes after the standards' size lists; properties computed from each size's outline",
            "// and rounded like the printed tables.",
            '#include "section/sizetable_data.h"',
            "",
            "namespace ostrel::section::size_tables {",
            "namespace {",
            "",
        ]

    def write(name, lines, accessors):
        lines += ["", "}  // namespace", ""] + accessors
        lines += ["", "}  // namespace ostrel::section::size_tables"]
        with open(os.path.join(ROOT, "src", "section", name), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")

    lines = opening("Rectangular and round tubes") + [
        "// h, b, t, A, G, Ix, Wx, ix, Iy, Wy, iy",
        "const RectTubeSize kRectTubes[] = {",
    ]
    rules = ["d2", "d2", "s", "s", "s", "s", "s", "s"]
    for h, b, ts in RECT_TUBES:
        for t in ts:
            p = rect_tube(h, b, t)
            vals = [dim(h), dim(b), dim(t)] + [rounded(p[k], rl) for k, rl in zip(
                ["A", "G", "Ix", "Wx", "ix", "Iy", "Wy", "iy"], rules)]
            lines.append("    " + cells(vals) + ",")
    lines.append("};")

    def tubes(name, table, keep):
        lines.append("")
        lines.append("// D, t, A, G, I, W, i")
        lines.append(f"const RoundTubeSize {name}[] = {{")
        for D, low, high in table:
            if not keep(D):
                continue
            for t in thicknesses(low, high):
                p = round_tube(D, t)
                vals = [dim(D), dim(t)] + [rounded(p[k], rl) for k, rl in zip(
                    ["A", "G", "I", "W", "i"], ["d2", "d2", "s", "s", "s"])]
                lines.append("    " + cells(vals) + ",")
        lines.append("};")

    tubes("kSeamlessTubesSmall", SEAMLESS_TUBES, lambda D: D <= SEAMLESS_FIRST_PAGE_UP_TO)
    tubes("kSeamlessTubesLarge", SEAMLESS_TUBES, lambda D: D > SEAMLESS_FIRST_PAGE_UP_TO)
    tubes("kWeldedTubes", WELDED_TUBES, lambda D: True)
    write("sizetable_tubes_data.cpp", lines, [
        "std::span<const RectTubeSize> rectTubes() { return kRectTubes; }",
        "std::span<const RoundTubeSize> seamlessTubesSmall() { return kSeamlessTubesSmall; }",
        "std::span<const RoundTubeSize> seamlessTubesLarge() { return kSeamlessTubesLarge; }",
        "std::span<const RoundTubeSize> weldedTubes() { return kWeldedTubes; }",
    ])

    lines = opening("Welded and hot-rolled H-sections, split T-sections") + [
        "// H, B, tw, tf, A, G, Ix, Wx, ix, Iy, Wy, iy", "const WeldedHSize kWeldedH[] = {"]
    for H, B, tw, tf in WELDED_H:
        p = welded_h(H, B, tw, tf)
        vals = [dim(H), dim(B), dim(tw), dim(tf)] + [rounded(p[k], rl) for k, rl in zip(
            ["A", "G", "Ix", "Wx", "ix", "Iy", "Wy", "iy"], rules)]
        lines.append("    " + cells(vals) + ",")
    lines.append("};")

    lines += ["", "// series, mark, model, H, B, t1, t2, r, A, G, Ix, Iy, ix, iy, Wx, Wy",
              "const HotRolledHSize kHotRolledH[] = {"]
    keys = ["A", "G", "Ix", "Iy", "ix", "iy", "Wx", "Wy"]
    by_size = {}
    for series, mark, model, H, B, t1, t2, r in HOT_ROLLED_H:
        by_size[(series, H, B)] = (mark, model, H, B, t1, t2, r)
        p = hot_rolled_h(H, B, t1, t2, r)
        vals = [series, mark, model] + [dim(x) for x in (H, B, t1, t2, r)] + [
            rounded(p[k], H_RULES[k]) for k in keys]
        lines.append("    " + cells(vals) + ",")
    lines.append("};")

    lines += ["", "// series, mark, model, h, B, t1, t2, r, A, G, Ix, Iy, ix, iy, Wx, Wy, Cx, "
                  "the H-section it is cut from",
              "const SplitTSize kSplitT[] = {"]
    for series, model, (hseries, H, B) in SPLIT_T:
        mark, hmodel, H, B, t1, t2, r = by_size[(hseries, H, B)]
        h = H / 2
        p = split_t(h, B, t1, t2, r)
        hsize = f"{hseries}{dim(H):f}×{dim(B):f}"
        vals = [series, mark, model] + [dim(x) for x in (h, B, t1, t2, r)] + [
            rounded(p[k], H_RULES[k]) for k in keys + ["Cx"]] + [hsize]
        lines.append("    " + cells(vals) + ",")
    lines.append("};")

    write("sizetable_hsections_data.cpp", lines, [
        "std::span<const WeldedHSize> weldedH() { return kWeldedH; }",
        "std::span<const HotRolledHSize> hotRolledH() { return kHotRolledH; }",
        "std::span<const SplitTSize> splitT() { return kSplitT; }",
    ])


if __name__ == "__main__":
    main()
