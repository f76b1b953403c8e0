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


PICTURES = {0: stay, 2: road, 3: no_way, 29: ship, 30: plane}


def main():
    cells = []
    for f in range(FRAMES):
        if f not in PICTURES:
            continue
        body = "\n    ".join(PICTURES[f]() + rim())
        cells.append(f'  <g transform="translate({f * W} 0)">\n    {body}\n  </g>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * FRAMES}" height="{H}" '
           f'viewBox="0 0 {W * FRAMES} {H}">\n  <!-- the search pictures: written by search.py, edit the '
           f'drawings there -->\n' + "\n".join(cells) + "\n</svg>\n")
    (HERE / "r_poisk_B.svg").write_text(svg)
    (HERE / "r_poisk_B.toml").write_text(
        "# The search pictures: the exit menu's ways out (0 stay, 2 move on, 3 no special transport,\n"
        "# 29 ship, 30 plane) and the places a building search finds. Written by search.py.\n"
        f"frames = {FRAMES}\nsize = [{W}, {H}]\norigin = [{W // 2}, {H // 2}]\nbake_scale = 2\n")


if __name__ == "__main__":
    main()
