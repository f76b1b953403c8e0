#!/usr/bin/env python3
"""Writes r_poisk_B, the search pictures: the exit menu's ways out and the places a building
search finds, one 160 x 120 frame each, as small framed scenes in the game's palette.

Frames not listed in PICTURES are left empty until their drawing is added here. Run it after
editing a drawing; it rewrites r_poisk_B.svg and r_poisk_B.toml.
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent

W, H = 160, 120
FRAMES = 37

NIGHT, SLAB, CONCRETE, HAZE = "#0e141b", "#1c232b", "#4b5660", "#7f95a8"
SNOW, LAMP, RUST, OLIVE = "#dfe8ee", "#ffc46b", "#a4552f", "#66753f"
DANGER, PAPER = "#d8433a", "#f2efe6"
STEEL_L, SEA, SEA_D, SKY = "#66727d", "#2f5d73", "#1f4152", "#2a3a4c"


def rect(x, y, w, h, fill, stroke=NIGHT, sw=2, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def poly(points, fill, stroke=NIGHT, sw=2):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def circle(cx, cy, r, fill, stroke=NIGHT, sw=2):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def line(x1, y1, x2, y2, colour, width=2):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def frame(sky):
    """The picture's window: a night sky over a strip of snowy ground, in a steel rim."""
    return [rect(4, 4, W - 8, H - 8, sky, sw=0), rect(4, 84, W - 8, 32, CONCRETE, sw=0),
            rect(4, 82, W - 8, 5, SNOW, sw=0)]


def rim():
    return [rect(4, 4, W - 8, H - 8, "none", STEEL_L, 4, rx=6), rect(2, 2, W - 4, H - 4, "none", NIGHT, 2, rx=8)]


def stay():
    """Stay: the shelter's armoured door in a concrete face, its lamp lit."""
    return frame(SKY) + [rect(30, 24, 100, 64, CONCRETE), rect(56, 36, 48, 52, SLAB),
                         circle(80, 62, 13, "none", STEEL_L, 3), line(67, 62, 93, 62, STEEL_L, 3),
                         line(80, 49, 80, 75, STEEL_L, 3), circle(118, 34, 5, LAMP),
                         rect(30, 20, 100, 6, SNOW, sw=1)]


def road():
    """Move on: the road leading off between ruins toward the horizon, wheel tracks in the snow."""
    return frame(SKY) + [poly([(70, 84), (90, 84), (140, 116), (20, 116)], SLAB),
                         line(80, 88, 80, 94, LAMP, 3), line(80, 100, 80, 110, LAMP, 4),
                         poly([(10, 84), (10, 46), (26, 40), (34, 52), (40, 84)], CONCRETE),
                         poly([(118, 84), (118, 54), (134, 48), (150, 60), (150, 84)], CONCRETE),
                         rect(16, 56, 8, 8, LAMP, sw=1), circle(118, 22, 8, PAPER, sw=0),
                         poly([(96, 70), (112, 70), (116, 78), (92, 78)], OLIVE),
                         circle(98, 79, 3, NIGHT, sw=0), circle(110, 79, 3, NIGHT, sw=0)]


def no_way():
    """No special transport: an empty quay with a broken chain across it."""
    return frame(SKY) + [rect(4, 70, W - 8, 14, SEA_D, sw=0), rect(20, 60, 120, 24, CONCRETE),
                         rect(34, 44, 8, 18, SLAB), rect(118, 44, 8, 18, SLAB),
                         f'<path d="M42,50 Q62,64 74,54" fill="none" stroke="{STEEL_L}" stroke-width="3"/>',
                         f'<path d="M118,50 Q100,64 88,56" fill="none" stroke="{STEEL_L}" stroke-width="3"/>',
                         circle(80, 30, 16, "none", DANGER, 4), line(69, 41, 91, 19, DANGER, 4)]


def ship():
    """Sail a ship: a rusty freighter on the dark sea, its bridge lit."""
    return frame(SKY) + [rect(4, 72, W - 8, 44, SEA, sw=0), line(10, 92, 40, 92, SEA_D, 3),
                         line(110, 100, 150, 100, SEA_D, 3),
                         poly([(20, 62), (140, 62), (128, 84), (32, 84)], RUST),
                         rect(90, 40, 30, 22, PAPER), rect(96, 46, 18, 6, LAMP, sw=1),
                         rect(40, 48, 34, 14, OLIVE), rect(104, 24, 8, 16, SLAB), line(20, 62, 140, 62, SNOW, 3)]


def plane():
    """Fly a plane: a transport aircraft climbing over a runway with its lights on."""
    return frame(SKY) + [rect(4, 88, W - 8, 10, SLAB, sw=0)] + \
        [circle(14 + 18 * i, 93, 2, LAMP, sw=0) for i in range(8)] + \
        [poly([(30, 60), (120, 36), (140, 38), (130, 46), (40, 68)], HAZE),
         poly([(70, 50), (96, 22), (106, 22), (92, 52)], STEEL_L),
         poly([(60, 58), (84, 74), (92, 72), (78, 54)], STEEL_L),
         poly([(30, 60), (24, 44), (34, 44), (44, 58)], STEEL_L),
         circle(124, 40, 2, DANGER, sw=0)]



FLESH, TOXIC = "#9a8f7c", "#9bd14a"
BRICK, GLASS = "#6b4a3a", "#34495a"


def path(d, fill, stroke=NIGHT, sw=2):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def glow(points, alpha=0.22):
    """A lamp's cone of light."""
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{LAMP}" fill-opacity="{alpha}"/>'


def windows(x, y, cols, rows, w, h, gx, gy=None, lit=(), colour=SLAB):
    """A grid of windows; the cells named in lit (column, row) glow."""
    out = []
    gy = gx if gy is None else gy
    for r in range(rows):
        for c in range(cols):
            fill = LAMP if (c, r) in lit else colour
            out.append(rect(x + c * (w + gx), y + r * (h + gy), w, h, fill, sw=1))
    return out


def snow_cap(x, y, w):
    return rect(x - 2, y - 3, w + 4, 4, SNOW, sw=1, rx=2)


def skyline():
    """The far ruins in the haze behind a scene."""
    return [poly([(4, 84), (4, 52), (16, 52), (16, 40), (28, 40), (28, 58), (44, 58), (44, 84)], "#3a4756", sw=0),
            poly([(116, 84), (116, 46), (130, 46), (130, 56), (146, 56), (146, 36), (156, 36), (156, 84)],
                 "#3a4756", sw=0)]


def moon(x=132, y=20):
    return [circle(x, y, 7, PAPER, sw=0), circle(x + 3, y - 2, 6, SKY, sw=0)]


def car(x, y, body="#6f7a84", lit=False):
    """A small hatchback, its nose to the right, wheels on the line y."""
    out = [path(f"M{x},{y - 4} L{x},{y - 12} L{x + 8},{y - 13} L{x + 14},{y - 21} L{x + 30},{y - 21} "
                f"L{x + 36},{y - 13} L{x + 44},{y - 11} L{x + 44},{y - 4} Z", body),
           poly([(x + 16, y - 19), (x + 24, y - 19), (x + 24, y - 13), (x + 11, y - 13)], GLASS, sw=1),
           poly([(x + 27, y - 19), (x + 30, y - 19), (x + 34, y - 13), (x + 27, y - 13)], GLASS, sw=1),
           circle(x + 10, y - 3, 5, NIGHT, sw=0), circle(x + 10, y - 3, 2, STEEL_L, sw=0),
           circle(x + 34, y - 3, 5, NIGHT, sw=0), circle(x + 34, y - 3, 2, STEEL_L, sw=0),
           rect(x + 14, y - 24, 18, 3, SNOW, sw=0, rx=1)]
    if lit:
        out.append(rect(x + 41, y - 11, 3, 3, LAMP, sw=0))
    return out


def interior(wall=SLAB):
    """A room seen from inside: back wall, skirting, floorboards and a lamp hanging from the ceiling."""
    return [rect(4, 4, W - 8, H - 8, wall, sw=0), rect(4, 88, W - 8, 28, "#3a3430", sw=0),
            line(4, 88, W - 4, 88, NIGHT, 3), line(40, 96, 30, 116, NIGHT, 1), line(80, 96, 80, 116, NIGHT, 1),
            line(120, 96, 130, 116, NIGHT, 1),
            f'<path d="M20,60 q6,8 2,16 q8,-2 10,6" fill="none" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="3"/>']


def lamp(x, y0=4, y=22, spread=40, floor=88):
    return [line(x, y0, x, y, NIGHT, 2), glow([(x - 5, y + 4), (x + 5, y + 4), (x + spread, floor), (x - spread, floor)]),
            poly([(x - 7, y + 4), (x - 3, y - 2), (x + 3, y - 2), (x + 7, y + 4)], STEEL_L), circle(x, y + 5, 2, LAMP, sw=0)]


def house():
    """Residential house: a small cottage, snow on its roof, smoke from the chimney, one window lit."""
    return frame(SKY) + skyline() + moon() + [
        rect(96, 28, 10, 22, BRICK), rect(94, 26, 14, 4, SNOW, sw=1),
        f'<path d="M101,24 q-6,-6 0,-10 q6,-4 0,-10" fill="none" stroke="{HAZE}" stroke-width="3" stroke-opacity="0.6"/>',
        rect(48, 52, 64, 32, "#7a6a58"), poly([(40, 54), (80, 26), (120, 54)], RUST),
        path("M40,54 L80,26 L120,54 L114,54 L80,32 L46,54 Z", SNOW, sw=1),
        rect(56, 60, 18, 14, LAMP), line(65, 60, 65, 74, NIGHT, 2), line(56, 67, 74, 67, NIGHT, 2),
        glow([(56, 74), (74, 74), (80, 84), (50, 84)], 0.25),
        rect(88, 62, 14, 22, SLAB), circle(99, 73, 1.5, LAMP, sw=0), rect(58, 82, 14, 2, SNOW, sw=0)]


def big_house():
    """Big house: a two-storey family house with a porch and two lit rooms."""
    return frame(SKY) + skyline() + [
        rect(28, 40, 104, 44, "#7a6a58"), poly([(20, 42), (80, 16), (140, 42)], RUST),
        path("M20,42 L80,16 L140,42 L132,42 L80,22 L28,42 Z", SNOW, sw=1), rect(112, 18, 8, 14, BRICK),
        line(28, 62, 132, 62, NIGHT, 2)] + windows(36, 46, 4, 1, 14, 11, 12, 0, lit={(1, 0)}) + \
        windows(36, 67, 2, 1, 14, 11, 12, 0, lit={(0, 0)}) + [
        rect(98, 68, 16, 16, SLAB), circle(110, 77, 1.5, LAMP, sw=0), line(92, 72, 92, 84, "#5a4a38", 3),
        line(120, 72, 120, 84, "#5a4a38", 3), poly([(88, 72), (106, 62), (124, 72)], RUST),
        path("M88,72 L106,62 L124,72 L120,72 L106,65 L92,72 Z", SNOW, sw=1), rect(90, 82, 32, 3, CONCRETE, sw=1),
        circle(84, 70, 3, LAMP, sw=1), glow([(81, 72), (87, 72), (96, 84), (72, 84)], 0.25),
        glow([(36, 78), (50, 78), (58, 84), (30, 84)], 0.25)]


def high_rise():
    """High-rise: a tall panel tower, a few windows still lit, a mast on the roof."""
    lit = {(0, 1), (3, 2), (1, 4), (2, 6), (4, 5), (0, 7)}
    return frame(SKY) + moon(30, 20) + [poly([(4, 84), (4, 60), (30, 60), (30, 84)], "#3a4756", sw=0),
                                       poly([(124, 84), (124, 50), (156, 50), (156, 84)], "#3a4756", sw=0),
                                       rect(50, 12, 60, 72, CONCRETE), line(80, 12, 80, 2, STEEL_L, 2),
                                       circle(80, 4, 2, DANGER, sw=0), snow_cap(50, 12, 60)] + \
        windows(56, 18, 5, 8, 7, 5, 3, lit=lit) + [rect(72, 74, 16, 10, SLAB), rect(70, 72, 20, 3, SNOW, sw=0),
                                                 poly([(110, 40), (120, 46), (120, 84), (110, 84)], SLAB)]


def hotel():
    """Hotel: a mid-rise with an entrance canopy, a revolving door and a rooftop sign of stars."""
    def star(cx, cy, r=5):
        import math
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
        return poly(pts, LAMP, sw=1)
    return frame(SKY) + skyline() + [rect(34, 26, 92, 58, "#6a5a66"), snow_cap(34, 26, 92),
                                     rect(52, 10, 56, 12, SLAB), line(60, 22, 60, 26, SLAB, 2),
                                     line(100, 22, 100, 26, SLAB, 2), star(66, 16), star(80, 16), star(94, 16)] + \
        windows(40, 32, 6, 3, 10, 8, 4, lit={(0, 0), (4, 1), (2, 2)}, colour=GLASS) + [
        rect(60, 72, 40, 12, GLASS), line(80, 72, 80, 84, STEEL_L, 2),
        poly([(52, 66), (108, 66), (114, 72), (46, 72)], DANGER), rect(46, 64, 68, 3, SNOW, sw=0),
        glow([(60, 72), (100, 72), (110, 84), (50, 84)], 0.3)]


def school():
    """School: a long low block with tall windows, a clock tower over the door and a flag pole."""
    return frame(SKY) + [rect(14, 46, 132, 38, "#8a6a4a"), snow_cap(14, 46, 132), rect(66, 26, 28, 58, "#8a6a4a"),
                         poly([(62, 28), (80, 14), (98, 28)], RUST), circle(80, 38, 7, PAPER),
                         line(80, 38, 80, 33, NIGHT, 2), line(80, 38, 84, 38, NIGHT, 2)] + \
        windows(20, 54, 3, 2, 10, 10, 5, lit={(1, 0)}, colour=GLASS) + \
        windows(102, 54, 3, 2, 10, 10, 5, lit={(2, 1)}, colour=GLASS) + [
        rect(72, 62, 16, 22, SLAB), line(72, 62, 88, 62, LAMP, 2),
        line(8, 84, 8, 30, STEEL_L, 2), poly([(9, 31), (24, 35), (9, 39)], DANGER, sw=1),
        line(4, 96, 156, 96, SLAB, 2)] + [line(8 + 12 * i, 90, 8 + 12 * i, 102, SLAB, 2) for i in range(13)]


def green_cross(cx, cy, s, colour):
    a, b = s, s // 3
    return poly([(cx - b, cy - a), (cx + b, cy - a), (cx + b, cy - b), (cx + a, cy - b), (cx + a, cy + b),
                 (cx + b, cy + b), (cx + b, cy + a), (cx - b, cy + a), (cx - b, cy + b), (cx - a, cy + b),
                 (cx - a, cy - b), (cx - b, cy - b)], colour, sw=1)


def pharmacy():
    """Pharmacy: a corner shop whose green cross still glows over a shelf of bottles."""
    return frame(SKY) + skyline() + moon(30, 18) + [
        rect(40, 34, 80, 50, CONCRETE), snow_cap(40, 34, 80), rect(48, 54, 44, 26, GLASS),
        line(50, 64, 90, 64, STEEL_L, 2), line(50, 73, 90, 73, STEEL_L, 2)] + \
        [rect(52 + 7 * i, 58, 4, 6, [PAPER, TOXIC, DANGER][i % 3], sw=0) for i in range(5)] + \
        [rect(55 + 8 * i, 67, 4, 6, [TOXIC, PAPER][i % 2], sw=0) for i in range(4)] + [
        rect(98, 56, 16, 28, SLAB), rect(44, 38, 72, 10, SLAB), line(120, 40, 130, 40, STEEL_L, 3),
        rect(126, 30, 22, 22, NIGHT, rx=3), green_cross(137, 41, 9, TOXIC),
        f'<circle cx="137" cy="41" r="16" fill="{TOXIC}" fill-opacity="0.15"/>',
        glow([(48, 80), (92, 80), (100, 84), (42, 84)], 0.25)]


def clinic():
    """Clinic: a tidy two-storey health centre, a red cross on a white board, an ambulance bay."""
    return frame(SKY) + skyline() + [
        rect(24, 36, 96, 48, "#9fb2a8"), snow_cap(24, 36, 96)] + \
        windows(30, 42, 6, 2, 10, 8, 5, lit={(1, 0), (4, 1)}, colour=GLASS) + [
        rect(60, 66, 24, 18, GLASS), line(72, 66, 72, 84, STEEL_L, 2),
        rect(56, 22, 32, 14, PAPER), green_cross(72, 29, 6, DANGER),
        rect(120, 56, 32, 28, CONCRETE), rect(124, 62, 24, 22, SLAB), rect(118, 54, 36, 3, SNOW, sw=0),
        line(24, 62, 120, 62, DANGER, 3)]


def ambulance(x, y):
    return [rect(x, y - 22, 28, 18, PAPER), path(f"M{x + 28},{y - 4} L{x + 28},{y - 16} L{x + 36},{y - 16} "
                                                f"L{x + 42},{y - 9} L{x + 42},{y - 4} Z", PAPER),
            poly([(x + 30, y - 14), (x + 35, y - 14), (x + 39, y - 9), (x + 30, y - 9)], GLASS, sw=1),
            green_cross(x + 14, y - 13, 5, DANGER), rect(x + 4, y - 25, 6, 3, DANGER, sw=1),
            circle(x + 8, y - 3, 5, NIGHT, sw=0), circle(x + 34, y - 3, 5, NIGHT, sw=0)]


def hospital():
    """Hospital: a big block with a helipad ring and a red cross on the roof, an ambulance at the door."""
    return frame(SKY) + [
        rect(20, 22, 120, 62, "#c8c6be"), snow_cap(20, 22, 120), rect(58, 12, 44, 10, CONCRETE),
        path("M64,12 a16,4 0 1,1 32,0", "none", LAMP, 2)] + \
        windows(26, 30, 9, 3, 8, 8, 4, lit={(0, 0), (3, 1), (7, 0), (5, 2), (1, 2)}, colour=GLASS) + [
        rect(32, 8, 20, 14, PAPER), green_cross(42, 15, 6, DANGER),
        rect(66, 68, 28, 16, GLASS), poly([(60, 64), (100, 64), (104, 68), (56, 68)], DANGER)] + ambulance(104, 88)


def store():
    """Store: a little grocery with a striped awning and tins stacked in its window."""
    stripes = [poly([(36 + 11 * i, 44), (47 + 11 * i, 44), (47 + 11 * i, 54), (36 + 11 * i, 54)],
                    [DANGER, PAPER][i % 2], sw=1) for i in range(8)]
    return frame(SKY) + skyline() + moon(28, 20) + [rect(36, 28, 88, 56, BRICK), snow_cap(36, 28, 88),
                                                   rect(44, 32, 72, 9, SLAB)] + stripes + [
        rect(42, 58, 44, 24, GLASS), glow([(42, 82), (86, 82), (92, 84), (38, 84)], 0.3)] + \
        [rect(46 + 9 * i, 70, 7, 10, [RUST, OLIVE, LAMP][i % 3], sw=1) for i in range(4)] + \
        [rect(50 + 9 * i, 62, 7, 8, [OLIVE, RUST][i % 2], sw=1) for i in range(3)] + [
        rect(94, 58, 20, 26, SLAB), circle(110, 72, 1.5, LAMP, sw=0),
        rect(52, 35, 4, 3, LAMP, sw=0), rect(62, 35, 4, 3, LAMP, sw=0), rect(72, 35, 4, 3, LAMP, sw=0)]


def trolley(x, y):
    return [path(f"M{x},{y - 14} L{x + 4},{y - 14} L{x + 7},{y - 5} L{x + 18},{y - 5} L{x + 20},{y - 12} "
                 f"L{x + 5},{y - 12}", "none", STEEL_L, 2), circle(x + 8, y - 2, 2, NIGHT, sw=0),
            circle(x + 17, y - 2, 2, NIGHT, sw=0)]


def hypermarket():
    """Hypermarket: a vast flat hall behind an empty car park, a wide glass front and abandoned trolleys."""
    return frame(SKY) + moon(140, 16) + [
        rect(8, 36, 144, 44, "#5a6a78"), snow_cap(8, 36, 144), rect(8, 40, 144, 8, DANGER, sw=1),
        rect(30, 30, 100, 8, LAMP, rx=2)] + [rect(34 + 16 * i, 31, 12, 6, DANGER, sw=0) for i in range(6)] + [
        rect(16, 56, 128, 20, GLASS), glow([(16, 76), (144, 76), (150, 84), (10, 84)], 0.25)] + \
        [line(32 + 16 * i, 56, 32 + 16 * i, 76, STEEL_L, 2) for i in range(7)] + \
        [line(10 + 24 * i, 100, 22 + 24 * i, 114, PAPER, 2) for i in range(7)] + trolley(40, 98) + trolley(92, 106)


def shopping_center():
    """Shopping centre: three glazed floors under a glass dome, escalators crossing the atrium."""
    return frame(SKY) + skyline() + [
        rect(24, 34, 112, 50, CONCRETE), path("M52,34 a28,22 0 0,1 56,0 Z", GLASS),
        line(80, 12, 80, 34, STEEL_L, 1), path("M60,34 a20,18 0 0,1 40,0", "none", STEEL_L, 1),
        rect(48, 30, 64, 5, SNOW, sw=0), rect(32, 40, 96, 40, GLASS)] + \
        [line(32, 40 + 13 * i, 128, 40 + 13 * i, CONCRETE, 3) for i in range(1, 3)] + [
        poly([(38, 79), (46, 79), (74, 53), (66, 53)], SLAB, sw=1), line(38, 75, 66, 49, STEEL_L, 2),
        poly([(88, 66), (96, 66), (124, 40), (116, 40)], SLAB, sw=1), line(88, 62, 116, 36, STEEL_L, 2),
        rect(36, 42, 14, 10, LAMP, sw=0), rect(100, 55, 20, 10, LAMP, sw=0), rect(70, 68, 16, 10, LAMP, sw=0),
        rect(56, 41, 20, 3, DANGER, sw=0), rect(34, 54, 22, 3, TOXIC, sw=0), rect(100, 67, 22, 3, DANGER, sw=0),
        rect(84, 41, 14, 3, HAZE, sw=0),
        glow([(32, 80), (128, 80), (136, 84), (24, 84)], 0.2), snow_cap(24, 34, 26), snow_cap(110, 34, 26)]


def garage():
    """Garage: a brick lock-up, its roller door half raised on a car inside."""
    return frame(SKY) + skyline() + moon(28, 22) + [
        rect(34, 38, 92, 46, BRICK), poly([(30, 40), (130, 40), (126, 32), (34, 32)], SLAB),
        rect(30, 29, 100, 4, SNOW, sw=0), rect(44, 48, 72, 36, NIGHT)] + \
        lamp(80, 48, 52, 24, 84)[1:] + car(58, 84) + [rect(44, 48, 72, 18, STEEL_L)] + \
        [line(44, 50 + 4 * i, 116, 50 + 4 * i, CONCRETE, 1) for i in range(4)] + [
        rect(130, 70, 14, 14, RUST), rect(132, 72, 10, 3, SLAB, sw=0), circle(22, 78, 5, NIGHT, sw=0),
        circle(22, 78, 2, STEEL_L, sw=0), circle(18, 72, 5, NIGHT, sw=0)]


def refill():
    """Fuel station: a canopy on two posts over the pumps, a hose hanging, the price board dark."""
    pump = lambda x: [rect(x, 56, 14, 28, DANGER), rect(x + 3, 60, 8, 6, PAPER, sw=1),
                      path(f"M{x + 14},62 q8,4 6,16", "none", NIGHT, 2), rect(x + 2, 53, 10, 3, SNOW, sw=0)]
    return frame(SKY) + skyline() + [
        rect(16, 28, 104, 10, PAPER), rect(16, 38, 104, 4, DANGER, sw=1), rect(14, 25, 108, 4, SNOW, sw=0),
        rect(24, 42, 6, 42, CONCRETE), rect(106, 42, 6, 42, CONCRETE),
        glow([(30, 42), (106, 42), (114, 84), (22, 84)], 0.22)] + pump(44) + pump(76) + [
        rect(132, 22, 18, 30, SLAB), rect(134, 26, 14, 6, LAMP, sw=1), rect(134, 35, 14, 6, CONCRETE, sw=1),
        rect(134, 44, 14, 6, CONCRETE, sw=1), rect(139, 52, 4, 32, STEEL_L)]


def parking():
    """Parking: an open multi-storey car park, cars left on every deck."""
    return frame(SKY) + moon(140, 18) + [
        rect(10, 24, 120, 60, "#3a4450", sw=0)] + [rect(10, 24 + 20 * i, 120, 5, CONCRETE) for i in range(3)] + \
        [rect(12 + 38 * i, 29, 5, 55, CONCRETE) for i in range(4)] + [snow_cap(10, 24, 120),
                                                                      poly([(130, 84), (130, 64), (150, 84)], CONCRETE)] + \
        car(22, 44) + car(70, 64) + car(26, 84, OLIVE) + car(76, 84, RUST) + \
        [rect(136, 28, 14, 14, SEA, sw=1, rx=2), path("M140,39 L140,31 L145,31 q3,0 3,3 q0,3 -3,3 L140,37",
                                                           "none", PAPER, 2), line(143, 42, 143, 64, STEEL_L, 2)]


def tyre(cx, cy):
    return [circle(cx, cy, 7, NIGHT, sw=0), circle(cx, cy, 3, STEEL_L, sw=0)]


def auto_repair():
    """Auto repair shop: a car raised on the lift in a lit bay, tyres stacked by the door."""
    return frame(SKY) + [rect(16, 26, 128, 58, CONCRETE), snow_cap(16, 26, 128), rect(28, 38, 80, 46, "#2b2824")] + \
        lamp(68, 38, 44, 34, 84)[1:] + car(46, 62, RUST) + [
        rect(46, 62, 44, 3, LAMP, sw=1), rect(64, 65, 6, 19, STEEL_L), rect(58, 82, 18, 2, STEEL_L, sw=0),
        rect(28, 34, 80, 4, STEEL_L)] + tyre(124, 78) + tyre(124, 66) + tyre(124, 54) + [
        rect(112, 30, 30, 12, SLAB), line(118, 36, 136, 36, LAMP, 3), circle(118, 36, 3, "none", LAMP, 2),
        circle(136, 36, 3, "none", LAMP, 2)]


def cog(cx, cy, r, fill):
    import math
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = r if (i // 2) % 2 == 0 else r * 0.72
        pts.append((round(cx + rr * math.cos(a + math.pi / 16), 1), round(cy + rr * math.sin(a + math.pi / 16), 1)))
    return [poly(pts, fill, sw=1.5), circle(cx, cy, r * 0.3, NIGHT, sw=0)]


def repair_shop():
    """Repair shop: a workbench under a lamp, tools hung on a pegboard, a cog sign outside."""
    return interior("#2e3640") + [rect(20, 26, 70, 34, "#6b5a44")] + \
        [circle(26 + 8 * c, 32 + 8 * r, 1, NIGHT, sw=0) for c in range(8) for r in range(4)] + [
        line(30, 30, 30, 52, STEEL_L, 3), rect(26, 28, 8, 4, STEEL_L, sw=1),
        line(44, 30, 44, 50, STEEL_L, 3), circle(44, 30, 4, "none", STEEL_L, 3),
        line(58, 30, 58, 48, RUST, 4), line(70, 30, 78, 54, STEEL_L, 3), rect(82, 30, 4, 20, OLIVE, sw=1)] + \
        lamp(60, 4, 12, 36, 88) + [rect(16, 64, 96, 6, "#7a5a3a"), rect(20, 70, 6, 18, SLAB), rect(102, 70, 6, 18, SLAB),
                                   rect(30, 54, 22, 10, DANGER), rect(60, 56, 18, 8, STEEL_L), rect(84, 58, 10, 6, LAMP, sw=1)] + \
        cog(134, 40, 14, LAMP) + [rect(120, 60, 28, 28, RUST), line(120, 70, 148, 70, NIGHT, 2)]


def unfinished():
    """Unfinished house: a bare concrete frame with rebar sticking out and a crane standing over it."""
    return frame(SKY) + moon(26, 20) + [
        line(118, 84, 118, 10, DANGER, 4), line(60, 12, 150, 12, DANGER, 4), line(118, 20, 150, 12, DANGER, 2),
        line(118, 20, 60, 12, DANGER, 2), rect(142, 12, 8, 10, SLAB), line(76, 12, 76, 34, STEEL_L, 1),
        rect(70, 34, 12, 6, OLIVE, sw=1)] + \
        [rect(24, 40 + 15 * i, 80, 4, CONCRETE) for i in range(3)] + \
        [rect(24 + 25 * i, 44, 5, 40, CONCRETE) for i in range(4)] + \
        [line(26 + 25 * i, 40, 24 + 25 * i + (i % 2) * 4, 32, RUST, 1.5) for i in range(4)] + [
        rect(24, 36, 80, 4, SNOW, sw=0), rect(52, 62, 20, 4, PAPER, sw=1),
        poly([(108, 84), (114, 74), (130, 74), (136, 84)], "#8a7a5a")]


def crates(x, y, n_cols, n_rows, s=14):
    out = []
    for r in range(n_rows):
        for c in range(n_cols):
            cx, cy = x + c * s, y - (r + 1) * s
            out += [rect(cx, cy, s - 1, s - 1, ["#8a6a3a", OLIVE, "#7a5a32"][(r + c) % 3], sw=1.5),
                    line(cx + 2, cy + 2, cx + s - 3, cy + s - 3, NIGHT, 1)]
    return out


def warehouse():
    """Warehouse (and the airport's back rooms): a high hall of steel racking loaded with crates."""
    out = interior("#262e36") + [line(4, 10, 156, 10, STEEL_L, 2)] + \
        [line(8 + 16 * i, 4, 8 + 16 * i, 10, STEEL_L, 1) for i in range(10)]
    for x in (12, 100):
        out += [rect(x, 24, 4, 64, RUST), rect(x + 44, 24, 4, 64, RUST), rect(x, 54, 48, 3, RUST, sw=1),
                rect(x, 24, 48, 3, RUST, sw=1)]
        out += crates(x + 4, 54, 3, 2) + crates(x + 4, 88, 3, 2)
    out += lamp(80, 4, 16, 34, 88) + [path("M66,88 L66,72 L94,72 L94,88", "#8a6a3a"), line(66, 78, 94, 78, NIGHT, 1),
                                      rect(62, 68, 36, 4, "#6b5a44")]
    return out


def checkpoint():
    """Military checkpoint: a striped barrier across the road, sandbags, a booth and a searchlight."""
    bar = [line(36, 66, 140, 66, PAPER, 5)] + [line(46 + 20 * i, 66, 56 + 20 * i, 66, DANGER, 5) for i in range(5)]
    bags = [rect(x, y, 15, 7, "#8a7f5a", sw=1.5, rx=3) for x, y in
            [(96, 77), (110, 77), (124, 77), (138, 77), (103, 70), (117, 70), (131, 70), (110, 63), (124, 63)]]
    bags.append(rect(110, 61, 29, 3, SNOW, sw=0, rx=1))
    return frame(SKY) + skyline() + [
        glow([(30, 26), (36, 30), (110, 84), (84, 84)], 0.18), rect(10, 34, 28, 50, OLIVE), rect(14, 40, 20, 12, LAMP),
        poly([(6, 36), (24, 26), (42, 36)], SLAB), rect(6, 33, 36, 3, SNOW, sw=0), rect(28, 22, 8, 6, STEEL_L),
        rect(30, 60, 8, 24, SLAB)] + bar + bags + [
        poly([(54, 84), (58, 74), (72, 74), (76, 84)], CONCRETE), rect(56, 72, 18, 3, SNOW, sw=0)]


def police():
    """Police department: a stern block with a badge over the door and a patrol car, its light bar red and blue."""
    return frame(SKY) + skyline() + [
        rect(24, 30, 112, 54, "#55606e"), snow_cap(24, 30, 112), rect(24, 44, 112, 4, SEA, sw=0)] + \
        windows(30, 52, 7, 1, 10, 10, 5, lit={(1, 0), (5, 0)}, colour=GLASS) + [
        poly([(80, 32), (90, 36), (88, 46), (80, 50), (72, 46), (70, 36)], LAMP, sw=1.5),
        circle(80, 41, 3, NIGHT, sw=0), rect(70, 66, 20, 18, SLAB), rect(66, 64, 28, 3, SNOW, sw=0)] + \
        car(100, 90, PAPER) + [rect(114, 66, 7, 3, DANGER, sw=1), rect(122, 66, 7, 3, "#4a8ad8", sw=1),
                               f'<circle cx="122" cy="67" r="12" fill="#4a8ad8" fill-opacity="0.15"/>',
                               rect(100, 80, 44, 3, SEA, sw=0)]


def military_base():
    """Military base: a wire fence, an arched hangar and a watchtower with its lamp burning."""
    wire = f'<path d="M4,62 ' + " ".join(f"q3,-4 6,0" for _ in range(26)) + f'" fill="none" stroke="{STEEL_L}" stroke-width="1.5"/>'
    return frame(SKY) + moon(30, 18) + [
        path("M52,84 L52,56 a34,28 0 0,1 68,0 L120,84 Z", OLIVE), path("M60,84 L60,60 a26,20 0 0,1 52,0 L112,84",
                                                                      "none", "#556335", 2),
        rect(72, 62, 28, 22, SLAB), path("M52,56 a34,28 0 0,1 68,0", "none", SNOW, 3),
        line(132, 84, 132, 34, SLAB, 3), line(152, 84, 152, 34, SLAB, 3), line(132, 60, 152, 40, SLAB, 2),
        line(152, 60, 132, 40, SLAB, 2), rect(126, 22, 32, 14, OLIVE), poly([(124, 22), (142, 12), (160, 22)], SLAB),
        rect(134, 26, 16, 6, LAMP, sw=1), glow([(136, 32), (146, 32), (120, 84), (96, 84)], 0.16)] + \
        [line(6 + 20 * i, 62, 6 + 20 * i, 84, STEEL_L, 2) for i in range(8)] + \
        [line(6, 68 + 6 * i, 146, 68 + 6 * i, STEEL_L, 1) for i in range(3)] + [wire]


def dirty_water():
    """Dirty water: a culvert pouring murky water into a frozen pond ringed with drums and rubbish."""
    return frame(SKY) + skyline() + [
        path("M20,92 q60,-14 120,0 q-10,18 -60,20 q-50,-2 -60,-20 z", "#4a5a3a"),
        path("M36,96 q20,-4 40,0", "none", TOXIC, 2), path("M86,102 q20,-4 34,0", "none", TOXIC, 2),
        rect(4, 52, 60, 32, CONCRETE), circle(40, 68, 12, NIGHT), circle(40, 68, 9, SLAB, sw=0),
        path("M44,74 q10,4 12,20 l-10,0 q0,-12 -8,-16 z", "#5a6a3a", sw=1), rect(4, 49, 60, 4, SNOW, sw=0),
        rect(112, 66, 14, 20, RUST), line(112, 72, 126, 72, NIGHT, 1), line(112, 80, 126, 80, NIGHT, 1),
        poly([(130, 86), (134, 70), (148, 74), (144, 88)], OLIVE), circle(141, 78, 3, TOXIC, sw=0),
        circle(64, 98, 2, PAPER, sw=0), circle(100, 96, 1.5, PAPER, sw=0)]


def water_machine():
    """Machine: a water tanker lorry stuck in the snow, a dark trickle leaking from its tank."""
    return frame(SKY) + skyline() + moon(80, 18) + [
        rect(20, 50, 84, 28, "#6a7a82", rx=12), rect(20, 76, 120, 6, SLAB), line(30, 52, 96, 52, HAZE, 2),
        rect(56, 44, 14, 6, STEEL_L), rect(22, 48, 80, 3, SNOW, sw=0, rx=1),
        path("M106,76 L106,50 L128,50 L140,62 L140,76 Z", DANGER), poly([(112, 54), (126, 54), (134, 62), (112, 62)], GLASS, sw=1),
        rect(136, 68, 4, 4, LAMP, sw=0)] + \
        [c for x in (34, 54, 120) for c in (circle(x, 83, 7, NIGHT, sw=0), circle(x, 83, 3, STEEL_L, sw=0))] + [
        rect(14, 66, 8, 5, STEEL_L, sw=1), line(14, 71, 14, 86, "#5a6a3a", 2), circle(14, 80, 1.5, "#5a6a3a", sw=0),
        path("M4,92 q10,-6 22,-2 q6,4 -2,6 q-10,2 -20,0 z", "#4a5a3a", sw=1)]


def wreck():
    """Machine: an abandoned saloon car, its door flung open, a drift piled against its wheels."""
    body = "\n".join(car(0, 0, "#8a6a4a"))
    return frame(SKY) + skyline() + moon(30, 20) + [
        f'<g transform="translate(40 90) scale(1.7)">{body}</g>',
        poly([(86, 70), (100, 60), (102, 80), (88, 86)], "#8a6a4a"), poly([(89, 70), (98, 64), (99, 72), (90, 76)], GLASS, sw=1),
        path("M98,56 l3,5 l-4,2 z", PAPER, sw=0), path("M28,92 q14,-12 30,-2 q30,6 54,-4 q14,-2 22,8 z", SNOW, sw=1.5),
        line(24, 98, 44, 96, SLAB, 2), poly([(120, 90), (126, 80), (134, 90)], "#3a4756", sw=0)]


def tank():
    """Military equipment: an abandoned tank, its gun lowered and tracks snowed in."""
    return frame(SKY) + skyline() + [
        path("M18,86 L26,72 L134,72 L142,86 Z", OLIVE), rect(22, 80, 116, 10, SLAB, rx=5)] + \
        [circle(32 + 16 * i, 85, 4, STEEL_L, sw=1) for i in range(7)] + [
        path("M50,72 L56,56 L100,56 L108,72 Z", "#556335"), line(104, 62, 150, 66, "#556335", 5),
        line(104, 62, 150, 66, NIGHT, 1), rect(68, 50, 16, 6, "#556335"), rect(26, 70, 108, 3, SNOW, sw=0),
        rect(54, 54, 48, 3, SNOW, sw=0), poly([(62, 64), (66, 60), (72, 64), (68, 68)], "#a4a07c", sw=1),
        line(120, 60, 122, 46, STEEL_L, 1.5), path("M36,72 l6,-6 l4,6", "none", RUST, 2)]


def room():
    """Room: a bedroom left in a hurry, an unmade bed under the window, a wardrobe ajar."""
    return interior("#3a3a44") + [rect(26, 20, 34, 30, SKY), line(43, 20, 43, 50, SLAB, 3), line(26, 35, 60, 35, SLAB, 3),
                                  circle(52, 28, 3, PAPER, sw=0), rect(24, 18, 38, 34, "none", "#6b5a44", 3),
                                  rect(16, 68, 60, 12, "#7a4a3a"), rect(16, 62, 14, 18, "#6b5a44"),
                                  path("M30,68 q16,-8 46,0 l0,4 l-46,0 z", PAPER), rect(18, 80, 4, 8, SLAB), rect(70, 80, 4, 8, SLAB)] + \
        lamp(100, 4, 18, 34, 88) + [rect(118, 30, 30, 58, "#6b5a44"), rect(121, 34, 12, 50, "#5a4a38", sw=1),
                                    poly([(134, 34), (146, 30), (146, 86), (134, 84)], "#7a6a50", sw=1),
                                    rect(92, 72, 16, 16, "#6b5a44"), rect(96, 64, 6, 8, LAMP, sw=1)]


def kitchen():
    """Room: a kitchen, cupboards hanging open over the stove, the fridge left ajar."""
    return interior("#3e4440") + [rect(14, 20, 64, 18, "#6b7a6a")] + \
        [line(14 + 16 * i, 20, 14 + 16 * i, 38, NIGHT, 1.5) for i in range(1, 4)] + [
        poly([(62, 20), (78, 20), (84, 16), (84, 42), (78, 38)], "#7a8a7a", sw=1.5),
        rect(14, 56, 80, 32, "#6b7a6a"), rect(12, 52, 84, 5, CONCRETE), rect(30, 60, 24, 24, SLAB),
        circle(38, 55, 3, NIGHT, sw=0), circle(50, 55, 3, NIGHT, sw=0), rect(34, 44, 14, 8, STEEL_L),
        line(66, 60, 66, 86, NIGHT, 1.5), line(80, 60, 80, 86, NIGHT, 1.5)] + lamp(60, 4, 10, 30, 88) + [
        rect(112, 22, 30, 66, PAPER), line(112, 46, 142, 46, NIGHT, 2),
        poly([(142, 48), (154, 52), (154, 90), (142, 88)], "#c8c6be", sw=1.5), rect(114, 50, 26, 36, "#1a2a30", sw=0),
        rect(118, 56, 8, 6, OLIVE, sw=1), rect(128, 70, 8, 10, DANGER, sw=1), rect(116, 28, 3, 14, STEEL_L, sw=0)]


def office():
    """Room: an office, desks with dead monitors, a filing cabinet spilling papers."""
    desk = lambda x: [rect(x, 62, 44, 5, "#6b5a44"), rect(x + 2, 67, 4, 21, SLAB), rect(x + 38, 67, 4, 21, SLAB),
                      rect(x + 12, 44, 20, 15, SLAB), rect(x + 14, 46, 16, 11, GLASS, sw=0), rect(x + 20, 59, 4, 3, SLAB, sw=0)]
    return interior("#38404a") + [rect(110, 18, 40, 22, SKY)] + \
        [line(110 + 10 * i, 18, 110 + 10 * i, 40, SLAB, 2) for i in range(1, 4)] + desk(12) + desk(60) + \
        lamp(56, 4, 12, 38, 88) + [rect(116, 48, 24, 40, STEEL_L), line(116, 61, 140, 61, NIGHT, 1.5),
                                  line(116, 74, 140, 74, NIGHT, 1.5), rect(118, 62, 20, 10, CONCRETE),
                                  poly([(120, 90), (128, 86), (134, 92)], PAPER, sw=1), poly([(96, 90), (106, 88), (104, 94)], PAPER, sw=1),
                                  rect(76, 47, 10, 6, LAMP, sw=0)]


def boiler_room():
    """Room: a cellar boiler room, a great boiler, pipes and gauges along the wall."""
    return interior("#2e2a28") + [
        line(4, 16, 156, 16, RUST, 6), line(4, 26, 100, 26, STEEL_L, 4), line(100, 26, 100, 56, STEEL_L, 4),
        rect(20, 38, 56, 50, "#6a3a2a", rx=14), rect(30, 50, 18, 14, NIGHT, rx=2),
        rect(32, 54, 14, 8, LAMP, sw=0), glow([(30, 64), (48, 64), (70, 88), (14, 88)], 0.2),
        circle(62, 50, 6, PAPER), line(62, 50, 65, 46, DANGER, 1.5), line(48, 16, 48, 38, RUST, 5),
        line(120, 16, 120, 88, RUST, 6), circle(120, 44, 7, DANGER), line(113, 44, 127, 44, NIGHT, 2),
        circle(140, 60, 6, PAPER), line(140, 60, 137, 56, NIGHT, 1.5), line(140, 66, 140, 88, STEEL_L, 3),
        path("M86,88 q4,-12 12,0 z", "#4a5a3a", sw=1)] + lamp(96, 4, 30, 24, 88)[:1] + \
        [circle(96, 34, 3, LAMP, sw=0), glow([(92, 34), (100, 34), (124, 88), (68, 88)], 0.15)]


def containers():
    """Container: shipping boxes stacked on the quay under a gantry crane, one door open."""
    def box(x, y, w, fill):
        return [rect(x, y, w, 16, fill)] + [line(x + 4 + 5 * i, y + 2, x + 4 + 5 * i, y + 14, NIGHT, 1)
                                             for i in range(int((w - 6) / 5))]
    return frame(SKY) + [rect(4, 84, W - 8, 32, SEA_D, sw=0), rect(4, 82, W - 8, 10, CONCRETE, sw=0),
                         rect(4, 80, W - 8, 3, SNOW, sw=0),
                         line(96, 80, 96, 14, LAMP, 4), line(150, 80, 150, 14, LAMP, 4), line(84, 14, 156, 14, LAMP, 5),
                         line(96, 30, 150, 14, LAMP, 2), rect(114, 16, 12, 8, SLAB), line(120, 24, 120, 40, STEEL_L, 1),
                         rect(110, 40, 20, 4, STEEL_L)] + \
        box(10, 64, 40, RUST) + box(50, 64, 40, SEA) + box(18, 48, 40, OLIVE) + box(104, 64, 40, DANGER) + [
        rect(18, 45, 40, 3, SNOW, sw=0), rect(50, 61, 40, 3, SNOW, sw=0),
        poly([(50, 64), (44, 60), (44, 84), (50, 80)], "#8a4a2a", sw=1.5), rect(50, 64, 1, 16, NIGHT, sw=0)]


PICTURES = {0: stay, 2: road, 3: no_way, 4: house, 5: big_house, 6: high_rise, 7: hotel, 8: school,
            9: pharmacy, 10: clinic, 11: hospital, 12: store, 13: hypermarket, 14: shopping_center, 15: garage,
            16: refill, 17: parking, 18: auto_repair, 19: repair_shop, 20: unfinished, 21: warehouse,
            22: checkpoint, 23: police, 24: military_base, 25: dirty_water, 26: water_machine, 27: wreck,
            28: tank, 29: ship, 30: plane, 32: room, 33: kitchen, 34: office, 35: boiler_room, 36: containers}


def main():
    cells = []
    for f in range(FRAMES):
        if f not in PICTURES:
            continue
        scene = "\n      ".join(PICTURES[f]())
        edge = "\n    ".join(rim())
        cells.append(f'  <g transform="translate({f * W} 0)">\n    <g clip-path="url(#window)">\n      {scene}\n    </g>'
                     f'\n    {edge}\n  </g>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * FRAMES}" height="{H}" '
           f'viewBox="0 0 {W * FRAMES} {H}">\n  <!-- the search pictures: written by search.py, edit the '
           f'drawings there -->\n  <defs><clipPath id="window"><rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="6"/>'
           f'</clipPath></defs>\n' + "\n".join(cells) + "\n</svg>\n")
    (HERE / "r_poisk_B.svg").write_text(svg)
    (HERE / "r_poisk_B.toml").write_text(
        "# The search pictures: the exit menu's ways out (0 stay, 2 move on, 3 no special transport,\n"
        "# 29 ship, 30 plane) and the places a building search finds. Written by search.py.\n"
        f"frames = {FRAMES}\nsize = [{W}, {H}]\norigin = [{W // 2}, {H // 2}]\nbake_scale = 2\n")


if __name__ == "__main__":
    main()
