#!/usr/bin/env python3
"""Writes the defences' picture sheets: walls in four grades and their ruins, the pike heads,
the turret's guns, tripod, muzzle flashes and sortie button, the bar frames, the contact traps,
the mines and the trap sites.

Run it after editing a drawing below; it rewrites every <name>.svg and <name>.toml here.
Shapes are flat with a dark outline, two or three tones a material and a light top edge.
"""

import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent / "buildings"))
from buildings import rect, bar, circle, line  # noqa: E402

NIGHT, SLAB, CONCRETE, HAZE = "#0e141b", "#1c232b", "#4b5660", "#7f95a8"
SNOW, LAMP, RUST, OLIVE = "#dfe8ee", "#ffc46b", "#a4552f", "#66753f"
FLESH, TOXIC, DANGER, PAPER = "#9a8f7c", "#9bd14a", "#d8433a", "#f2efe6"
STEEL_D, STEEL, STEEL_L = "#323c46", "#66727d", "#98a4ae"
WOOD_D, WOOD, WOOD_L = "#4a3526", "#6b4c33", "#8a6a48"
SPARK = "#9fd3ff"


# The defences' polygons write their points to one decimal, the buildings' as they are given,
# so this one stays here.
def poly(points, fill, stroke=NIGHT, sw=2, op=1):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" opacity="{op}"/>'


def path(d, fill="none", stroke=NIGHT, sw=2, op=1):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" opacity="{op}"/>'


# --- walls -----------------------------------------------------------------------------------

WALL_W, WALL_H = 110, 160


def planks(x0, top, n, w, h, fill=WOOD, light=WOOD_L, jag=True):
    out = []
    for i in range(n):
        x = x0 + i * w
        t = top + (6 if i % 2 else 0)
        pts = [(x, top + h), (x, t + 8), (x + w / 2, t), (x + w, t + 8), (x + w, top + h)] if jag else \
              [(x, top + h), (x, t), (x + w, t), (x + w, top + h)]
        out.append(poly(pts, fill))
        out.append(bar(x + 2, t + 9, 3, h - (t - top) - 12, light, 0.7))
        out.append(line(x + w / 2, t + 22, x + w / 2 + 2, t + 40, WOOD_D, 1.5))
    return out


def wall_cell(grade):
    """Grade 0 a wooden palisade, 1 with steel bands and props, 2 sheet metal, 3 armoured."""
    s = []
    top = 20
    base = WALL_H - 2
    # earth bank and sandbags at the foot
    s.append(poly([(4, base), (14, base - 14), (96, base - 14), (106, base)], WOOD_D))
    if grade in (0, 1):
        s += planks(14, top, 6, 14, base - 14 - top)
        s.append(rect(12, 60, 88, 7, WOOD_D))
        s.append(rect(12, 112, 88, 7, WOOD_D))
        if grade == 1:
            for y in (48, 100):
                s.append(rect(10, y, 92, 6, STEEL, rx=1))
                s.append(bar(12, y + 1, 88, 1.5, STEEL_L))
                for x in (18, 46, 74, 94):
                    s.append(circle(x, y + 3, 1.6, STEEL_L, NIGHT, 1))
            s.append(poly([(98, 60), (108, base - 14), (103, base - 14), (94, 66)], WOOD))
    else:
        s.append(rect(12, top + 6, 86, base - 20 - top, STEEL_D))
        for i in range(4):
            x = 13 + i * 21.5
            s.append(rect(x, top + 6 + (i % 2) * 4, 20, base - 24 - top - (i % 2) * 4, STEEL))
            s.append(bar(x + 2, top + 8 + (i % 2) * 4, 16, 2, STEEL_L))
            s.append(line(x + 10, top + 30, x + 10, base - 30, STEEL_D, 1.5))
        s.append(path(f"M20 {top + 50} l12 8 l-6 10", stroke=RUST, sw=3, op=0.8))
        s.append(path(f"M70 {base - 50} l10 -4 l4 12", stroke=RUST, sw=3, op=0.7))
        if grade == 3:
            for y in (top + 14, 80, base - 40):
                s.append(rect(8, y, 94, 14, CONCRETE, rx=2))
                s.append(bar(10, y + 1, 90, 2, HAZE, 0.8))
                for x in (16, 40, 64, 90):
                    s.append(circle(x, y + 7, 2, STEEL_L, NIGHT, 1))
            s.append(poly([(30, top + 2), (40, top - 12), (44, top + 6)], STEEL_L))
            s.append(poly([(66, top + 4), (74, top - 14), (80, top + 6)], STEEL_L))
    # snow on top and a little grime
    s.append(path(f"M12 {top + 10} q20 -8 43 -2 q25 6 43 -2", stroke=SNOW, sw=4, op=0.9))
    s.append(bar(20, base - 26, 70, 6, NIGHT, 0.25))
    s.append(poly([(10, base - 14), (26, base - 24), (44, base - 14)], FLESH))
    s.append(poly([(60, base - 14), (78, base - 25), (98, base - 14)], FLESH))
    return s


def ruin_cell(grade):
    s = []
    b = 68
    s.append(poly([(2, b), (12, b - 10), (118, b - 10), (128, b)], WOOD_D))
    if grade in (0, 1):
        s.append(poly([(14, b - 10), (20, b - 40), (30, b - 32), (34, b - 10)], WOOD))
        s.append(poly([(40, b - 12), (100, b - 26), (104, b - 16), (44, b - 4)], WOOD))
        s.append(poly([(80, b - 8), (90, b - 48), (98, b - 44), (94, b - 8)], WOOD_L))
        if grade == 1:
            s.append(path(f"M30 {b - 30} q30 -10 60 6", stroke=STEEL, sw=4))
    else:
        s.append(poly([(10, b - 8), (26, b - 46), (46, b - 40), (40, b - 8)], STEEL))
        s.append(poly([(48, b - 10), (112, b - 30), (116, b - 18), (52, b - 2)], STEEL_D))
        s.append(poly([(84, b - 8), (98, b - 52), (108, b - 46), (100, b - 8)], STEEL_L if grade == 3 else STEEL))
        if grade == 3:
            s.append(rect(20, b - 22, 40, 10, CONCRETE, rx=2))
    s.append(path(f"M8 {b - 10} q40 -8 110 0", stroke=SNOW, sw=3, op=0.8))
    for x, y in ((22, b - 4), (64, b - 6), (106, b - 3)):
        s.append(circle(x, y, 4, CONCRETE, NIGHT, 1.5))
    return s


def pikes(_k):
    s = []
    for x, lean in ((12, -6), (30, 0), (48, 6)):
        s.append(line(x, 48, x + lean, 12, WOOD_D, 3))
        s.append(path(f"M{x + lean - 6} 14 q6 -14 12 0 q-2 8 -6 9 q-4 -1 -6 -9 z", fill=FLESH, stroke=NIGHT, sw=1.5))
        s.append(circle(x + lean - 2, 10, 1.4, DANGER, NIGHT, 0.5))
        s.append(circle(x + lean + 2, 10, 1.4, DANGER, NIGHT, 0.5))
    return s


# --- turret ----------------------------------------------------------------------------------

GUN_W, GUN_H, GUN_O = 96, 30, (24, 15)


def machine_gun(level):
    """Longer barrel, heavier jacket and a glowing sight as the level rises."""
    s = []
    length = 46 + level * 2
    jacket = STEEL if level < 5 else STEEL_D
    s.append(rect(4, 9, 28, 13, STEEL_D, rx=2))                      # receiver
    s.append(bar(6, 10, 24, 2, STEEL_L))
    s.append(rect(0, 12, 8, 8, WOOD if level < 6 else OLIVE, rx=2))    # grips
    s.append(rect(30, 12, length * 0.45, 7, jacket, rx=1))          # cooling jacket
    for i in range(int(length * 0.45 // 6)):
        s.append(line(33 + i * 6, 13, 33 + i * 6, 18, NIGHT, 1))
    s.append(rect(30 + length * 0.45, 14, length * 0.55, 3.5, STEEL_D))
    s.append(rect(26 + length, 13, 5, 5.5, NIGHT, rx=1))            # muzzle
    s.append(rect(12, 20, 10, 8, OLIVE, rx=1))                       # ammunition box
    if level >= 3:
        s.append(rect(14, 4, 10, 5, STEEL_D, rx=1))                  # sight
        s.append(circle(22, 6.5, 1.6, LAMP if level >= 7 else STEEL_L, NIGHT, 0.6))
    if level >= 8:
        s.append(poly([(34, 8), (60, 8), (58, 12), (34, 12)], STEEL))  # shield lip
    return s


def gun_b(kind):
    s = []
    if kind == 1:    # shotgun: two short fat barrels
        s += [rect(4, 9, 24, 12, WOOD, rx=3), bar(6, 10, 20, 2, WOOD_L),
              rect(26, 9, 54, 5, STEEL_D), rect(26, 15, 54, 5, STEEL_D), bar(28, 10, 50, 1.2, STEEL_L)]
    elif kind == 2:  # crossbow: stock, limbs and a bolt
        s += [rect(4, 12, 50, 6, WOOD, rx=2), bar(6, 13, 46, 1.5, WOOD_L),
              path("M56 2 q10 13 0 26", stroke=STEEL, sw=4), line(56, 3, 40, 15, NIGHT, 1), line(56, 27, 40, 15, NIGHT, 1),
              line(30, 15, 78, 15, STEEL_L, 2), poly([(78, 12), (86, 15), (78, 18)], STEEL_L)]
    elif kind == 3:  # flamethrower: tank and nozzle with a pilot flame
        s += [rect(2, 6, 20, 18, RUST, rx=6), bar(5, 8, 14, 2, FLESH, 0.6),
              rect(20, 12, 56, 6, STEEL_D, rx=2), rect(74, 10, 8, 10, STEEL, rx=2),
              circle(86, 15, 3, LAMP, DANGER, 1)]
    else:            # rocket launcher: a tube with a rocket head showing
        s += [rect(2, 7, 80, 14, OLIVE, rx=3), bar(4, 8, 76, 2, "#8a9a58"),
              rect(20, 19, 8, 8, STEEL_D), poly([(82, 9), (92, 14), (82, 19)], DANGER)]
    return s


def tripod(_k):
    return [line(30, 6, 8, 74, STEEL_D, 5), line(30, 6, 52, 74, STEEL_D, 5), line(30, 6, 30, 74, STEEL, 4),
            rect(22, 0, 16, 10, STEEL, rx=2), bar(24, 1, 12, 2, STEEL_L),
            rect(4, 70, 8, 5, NIGHT), rect(48, 70, 8, 5, NIGHT)]


def bar_frame(k):
    """Frames of the machine bars: 0 turret, 1 car, 2 monster, 3 wall, 4 mines."""
    rim = [LAMP, LAMP, NIGHT, "#8b78ab", DANGER][k]
    return [rect(1, 1, 50, 8, "none", NIGHT, 2.5, rx=1), rect(2, 2, 48, 6, "none", rim, 1, rx=1)]


# --- traps -----------------------------------------------------------------------------------

def spikes(level):
    s = [rect(4, 34, 92, 8, WOOD_D, rx=2), bar(6, 35, 88, 2, WOOD_L, 0.6)]
    n = 3 + level * 2
    for i in range(n):
        x = 10 + i * (80 / (n - 1))
        lean = (i - n / 2) * 1.5
        tip = RUST if level == 0 else (STEEL_L if level == 2 else WOOD_L)
        s.append(poly([(x - 4, 36), (x + lean, 4 + (i % 2) * 6), (x + 4, 36)], WOOD))
        s.append(poly([(x - 1.5 + lean * 0.8, 12 + (i % 2) * 6), (x + lean, 4 + (i % 2) * 6),
                       (x + 1.5 + lean * 0.8, 12 + (i % 2) * 6)], tip, NIGHT, 1))
    s.append(path("M12 30 l10 -4 M60 28 l8 3", stroke=DANGER, sw=2, op=0.7))
    return s


def wire(level):
    s = []
    for x in (8, 55, 102):
        s.append(line(x, 40, x, 4, WOOD_D, 4))
    rows = 1 + level
    for r in range(rows):
        y = 10 + r * (26 / max(1, rows - 1) if rows > 1 else 0) + (0 if rows > 1 else 12)
        s.append(path(f"M6 {y} q25 8 49 0 q25 -8 49 0", stroke=NIGHT, sw=3.4))
        s.append(path(f"M6 {y} q25 8 49 0 q25 -8 49 0", stroke=SNOW, sw=1.8))
        for x in range(10, 102, 9):
            s.append(path(f"M{x - 3} {y - 3} l6 6 M{x + 3} {y - 3} l-6 6", stroke=STEEL_L, sw=1.6))
    return s


def bear_trap(frame):
    level, shut = frame % 3, frame >= 3
    steel = [STEEL, STEEL_L, LAMP][level]
    s = [rect(14, 22, 32, 6, STEEL_D, rx=2), circle(30, 25, 4, steel, NIGHT, 1.5)]
    if shut:
        s.append(path("M8 24 q22 -28 44 0", stroke=steel, sw=4))
        for i in range(7):
            x = 12 + i * 6
            s.append(poly([(x, 14), (x + 3, 20), (x + 6, 14)], PAPER, NIGHT, 1))
        s.append(path("M18 8 q6 -4 10 2 M34 6 q4 -2 8 3", stroke=DANGER, sw=2, op=0.9))
    else:
        s.append(path("M2 24 q6 -4 12 0", stroke=steel, sw=4))
        s.append(path("M46 24 q6 -4 12 0", stroke=steel, sw=4))
        for i in range(3):
            s.append(poly([(3 + i * 4, 22), (5 + i * 4, 16), (7 + i * 4, 22)], PAPER, NIGHT, 1))
            s.append(poly([(47 + i * 4, 22), (49 + i * 4, 16), (51 + i * 4, 22)], PAPER, NIGHT, 1))
        s.append(rect(26, 18, 8, 4, DANGER, NIGHT, 1))
    return s


def mine(frame):
    s = [path("M2 14 q13 -14 26 0 z", fill=OLIVE), bar(6, 7, 18, 2, "#8a9a58"),
         rect(12, 1, 6, 4, STEEL_D, rx=1)]
    s.append(circle(15, 3, 2, DANGER if frame == 1 else "#5a1a16", NIGHT, 0.8))
    if frame == 1:
        s.append(circle(15, 3, 5, DANGER, "none", 0, 0.4))
    return s


def acid_mine(frame):
    """Frame 0 resting; 1-6 the lid lifting and the acid rising."""
    s = [rect(4, 8, 22, 12, STEEL_D, rx=3), bar(6, 9, 18, 2, STEEL_L, 0.6)]
    lift = frame * 1.5
    s.append(rect(3, 5 - lift, 24, 4, STEEL, rx=2))
    s.append(circle(15, 14, 3, TOXIC, NIGHT, 1))
    if frame > 0:
        s.append(path(f"M8 {8 - lift * 0.5} q7 {-frame * 1.2} 14 0", fill=TOXIC, stroke="#5c8a22", sw=1, op=0.9))
    return s


def electric_mine(frame):
    s = [rect(6, 12, 18, 12, STEEL_D, rx=2), rect(12, 4, 6, 9, STEEL, rx=1), circle(15, 4, 3, SPARK, NIGHT, 1)]
    for i in range(frame):
        a = i * 1.1
        s.append(line(15, 4, 15 + 9 * math.cos(a), 4 + 9 * math.sin(a) * 0.6, SPARK, 1.2))
    return s


def trap_site(kind):
    """A marked spot with a crate of the trap's makings: barricade, wire, bear trap, mine,
    acid, electricity."""
    s = [line(10, 60, 10, 12, WOOD_D, 3), rect(4, 10, 30, 18, PAPER, NIGHT, 2, rx=2)]
    icon = [
        [poly([(10, 26), (14, 13), (18, 26)], WOOD), poly([(20, 26), (24, 13), (28, 26)], WOOD)],
        [path("M8 19 q6 -6 11 0 q6 6 11 0", stroke=STEEL_D, sw=2)],
        [path("M9 24 q10 -14 20 0", stroke=STEEL_D, sw=3)],
        [path("M10 24 q9 -10 18 0 z", fill=OLIVE), circle(19, 15, 2, DANGER, NIGHT, 0.8)],
        [rect(12, 14, 14, 11, TOXIC, NIGHT, 1.5, rx=2)],
        [poly([(20, 12), (13, 20), (18, 20), (15, 27), (24, 17), (19, 17)], LAMP, NIGHT, 1)],
    ][kind]
    s += icon
    s.append(rect(34, 36, 40, 24, WOOD, rx=2))
    s.append(bar(36, 37, 36, 2, WOOD_L))
    s.append(line(36, 40, 72, 58, WOOD_D, 1.5))
    s.append(line(72, 40, 36, 58, WOOD_D, 1.5))
    s.append(path("M30 60 q20 -6 48 0", stroke=SNOW, sw=2, op=0.6))
    return s


SHEETS = [
    # name, what, frames, size, origin, draw, box
    ("rstr_stena", "the standing wall; frame = grade: wooden, reinforced, metal, armoured", 4,
     (WALL_W, WALL_H), (55, 160), wall_cell, (-30, -150, 30, 0)),
    ("rstr_Zabor_AD", "the ruin of a fallen wall; frame = the wall's grade", 4, (130, 70), (65, 70), ruin_cell, None),
    ("rstr_piki", "heads on spades over a wall", 1, (60, 50), (30, 48), pikes, None),
    ("r_tyr_pulem", "the turret's heavy machine gun; frame = picture 1-10 less one", 10,
     (GUN_W, GUN_H), GUN_O, machine_gun, None),
    ("r_tyr_B", "the turret's second gun: shotgun, crossbow, flamethrower, rocket launcher", 4,
     (GUN_W, GUN_H), GUN_O, lambda k: gun_b(k + 1), None),
    ("r_tyr_trenoga", "the tripod under a turret's guns", 1, (60, 75), (30, 75), tripod, None),
    ("r_tab_RR", "machine bar frames: turret, car, monster, wall, mines", 5, (52, 10), (26, 2), bar_frame, None),
    ("rlov_kolia", "the spikes; frame = level less one", 3, (100, 44), (50, 40), spikes, None),
    ("rlov_provol", "barbed wire; frame = level less one", 3, (110, 44), (55, 40), wire, None),
    ("rlov_kapkan", "the bear trap; frames 0-2 open, 3-5 shut, by level", 6, (60, 30), (30, 28), bear_trap, None),
    ("rlov_mina", "an explosive mine; frame 1 blinks", 2, (30, 16), (15, 4), mine, None),
    ("rlov_kisl", "an acid mine; frame = its arming counter 0-6", 7, (30, 22), (15, 10), acid_mine, None),
    ("rlov_tesl", "an electric mine; frame = its arming counter 0-6", 7, (30, 26), (15, 14), electric_mine, None),
    ("rlov_str", "a finished trap site; frame = the kind 91-96 less 91", 6, (80, 64), (40, 60), trap_site, None),
]


def write_sheet(name, what, frames, size, origin, draw, box):
    w, h = size
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * frames}" height="{h}" '
           f'viewBox="0 0 {w * frames} {h}">',
           f"  <!-- {what}: written by defences.py, edit the drawing there -->"]
    for k in range(frames):
        svg.append(f'  <g transform="translate({k * w} 0)">')
        svg += [f"    {s}" for s in draw(k)]
        svg.append("  </g>")
    svg.append("</svg>")
    (HERE / f"{name}.svg").write_text("\n".join(svg) + "\n")
    toml = f"# {what[0].upper() + what[1:]}.\nframes = {frames}\nsize = [{w}, {h}]\norigin = [{origin[0]}, {origin[1]}]\n"
    if box:
        toml += f"box = [{box[0]}, {box[1]}, {box[2]}, {box[3]}]\n"
    (HERE / f"{name}.toml").write_text(toml)


def main():
    for sheet in SHEETS:
        write_sheet(*sheet)


if __name__ == "__main__":
    main()
