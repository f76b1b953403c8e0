#!/usr/bin/env python3
"""Writes the debris pile sheets r_intr_1 .. r_intr_6: one strip per kind of pile, one frame
per variant. Kind 1 is loose rubble on the floor (cleared with a shovel), kinds 2 and 3 broken
furniture and fittings (an axe), kinds 4 to 6 ever heavier wrecked metal: lockers and cabinets,
machines, and at last electronics and cable (a crowbar).

Each variant is put together from the pieces below with its own fixed seed, so rerunning the
script gives the same drawings. Run it after editing a piece; it rewrites every sheet here.
"""

import random
from pathlib import Path

HERE = Path(__file__).resolve().parent

W, H = 140, 100
FLOOR = 100  # the cell's bottom edge is the floor line

NIGHT, SLAB, CONCRETE, HAZE = "#0e141b", "#1c232b", "#4b5660", "#7f95a8"
SNOW, LAMP, RUST, OLIVE = "#dfe8ee", "#ffc46b", "#a4552f", "#66753f"
DANGER, PAPER, TOXIC = "#d8433a", "#f2efe6", "#9bd14a"
STEEL_D, STEEL, STEEL_L = "#323c46", "#4b5660", "#66727d"
WOOD_D, WOOD, WOOD_L = "#4a3526", "#6b4c33", "#8a6a48"
DIRT_D, DIRT, DIRT_L = "#3a3229", "#564a3b", "#74654f"
BRICK_D, BRICK = "#6e3a2a", "#8c4b35"
FABRIC_D, FABRIC = "#3d4a5a", "#56677a"


def poly(points, fill, stroke=NIGHT, sw=2):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def rect(x, y, w, h, fill, angle=0, rx=0, sw=2):
    cx, cy = x + w / 2, y + h / 2
    turn = f' transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})"' if angle else ""
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" fill="{fill}" '
            f'stroke="{NIGHT}" stroke-width="{sw}"{turn}/>')


def edge(x, y, w, colour, angle=0, cx=None, cy=None):
    """The light top edge of a piece."""
    turn = f' transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})"' if angle else ""
    return f'<rect x="{x + 2:.1f}" y="{y + 2:.1f}" width="{max(w - 4, 1):.1f}" height="3" fill="{colour}"{turn}/>'


def line(x1, y1, x2, y2, colour, width=2):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def circle(cx, cy, r, fill, sw=2):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" stroke="{NIGHT}" stroke-width="{sw}"/>'


def mound(rng, width, height, tones):
    """A heap of loose stuff on the floor, lumpy along its top."""
    left, right = 70 - width / 2, 70 + width / 2
    pts = [(left, FLOOR)]
    steps = 7
    for i in range(steps + 1):
        t = i / steps
        x = left + t * width
        hump = 1 - (2 * t - 1) ** 2
        pts.append((x, FLOOR - height * hump - rng.uniform(0, 6) * hump))
    pts.append((right, FLOOR))
    out = [poly(pts, tones[1])]
    # a lighter crest and some darker clods
    crest = [(x, y + 4) for x, y in pts[2:-2]]
    out.append(f'<polyline points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in crest)}" fill="none" '
               f'stroke="{tones[2]}" stroke-width="3" stroke-linecap="round"/>')
    for _ in range(5):
        x = rng.uniform(left + 12, right - 12)
        y = rng.uniform(FLOOR - height * 0.6, FLOOR - 6)
        out.append(circle(x, y, rng.uniform(2.5, 4.5), tones[0], sw=1))
    return out


def brick(rng, x, y, angle):
    return [rect(x, y, 18, 9, rng.choice([BRICK, BRICK_D]), angle, sw=1.5)]


def plank(rng, x, y, length, angle, tone=None):
    tone = tone or rng.choice([WOOD, WOOD_L, WOOD_D])
    out = [rect(x, y, length, 7, tone, angle, sw=1.5)]
    cx, cy = x + length / 2, y + 3.5
    out.append(line(x + 4, y + 3.5, x + 8, y + 3.5, NIGHT, 1.5))  # a nail hole
    return [f'<g transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})">{rect(x, y, length, 7, tone, sw=1.5)}'
            f'{line(x + length - 8, y + 3.5, x + length - 5, y + 3.5, NIGHT, 1.5)}</g>']


def bag(rng, x):
    w = rng.uniform(22, 30)
    h = rng.uniform(16, 22)
    colour = rng.choice([SLAB, STEEL_D, OLIVE])
    return [f'<path d="M{x:.1f},{FLOOR} q{-2},{-h:.1f} {w / 2:.1f},{-h:.1f} q{w / 2 + 2:.1f},0 {w / 2:.1f},{h:.1f} z" '
            f'fill="{colour}" stroke="{NIGHT}" stroke-width="2"/>',
            line(x + w / 2 - 3, FLOOR - h - 2, x + w / 2 + 3, FLOOR - h + 3, NIGHT, 2)]


def chair(rng, x, tipped):
    """A broken chair: seat, back and legs, maybe on its side."""
    g = [rect(x, FLOOR - 26, 24, 5, WOOD), rect(x + 18, FLOOR - 50, 5, 26, WOOD_D),
         line(x + 3, FLOOR - 21, x + 1, FLOOR, WOOD_D, 3), line(x + 20, FLOOR - 21, x + 22, FLOOR - 2, WOOD_D, 3)]
    if tipped:
        return [f'<g transform="rotate(-78 {x + 12:.1f} {FLOOR - 4:.1f})">' + "".join(g) + "</g>"]
    return g


def cabinet(rng, x, w, h, tone, angle, drawers=2):
    cx, cy = x + w / 2, FLOOR - h / 2
    parts = [rect(x, FLOOR - h, w, h, tone)]
    for i in range(drawers):
        dy = FLOOR - h + 6 + i * (h - 10) / drawers
        parts.append(rect(x + 4, dy, w - 8, (h - 14) / drawers, SLAB, sw=1.5))
        parts.append(line(cx - 4, dy + 4, cx + 4, dy + 4, STEEL_L, 2))
    parts.append(edge(x, FLOOR - h, w, STEEL_L))
    return [f'<g transform="rotate({angle:.1f} {cx:.1f} {FLOOR - 2:.1f})">' + "".join(parts) + "</g>"]


def sofa(rng, x):
    w = rng.uniform(58, 70)
    parts = [rect(x, FLOOR - 30, w, 22, FABRIC, rx=5), rect(x - 4, FLOOR - 40, 12, 32, FABRIC_D, rx=4),
             rect(x + w - 8, FLOOR - 40, 12, 32, FABRIC_D, rx=4), rect(x + 6, FLOOR - 46, w - 12, 18, FABRIC_D, rx=5)]
    # a torn cushion with stuffing showing
    parts.append(f'<path d="M{x + w * 0.4:.1f},{FLOOR - 30} l6,-6 l6,5 l5,-4" fill="none" stroke="{PAPER}" stroke-width="3"/>')
    parts.append(line(x + 2, FLOOR - 8, x + 2, FLOOR, WOOD_D, 4))
    parts.append(line(x + w - 2, FLOOR - 8, x + w - 4, FLOOR, WOOD_D, 4))
    return parts


def shelf(rng, x, angle):
    h = rng.uniform(44, 60)
    parts = [rect(x, FLOOR - h, 34, h, WOOD)]
    for i in range(3):
        yy = FLOOR - h + 6 + i * (h - 8) / 3
        parts.append(rect(x + 3, yy, 28, (h - 8) / 3 - 4, WOOD_D, sw=1))
    parts.append(edge(x, FLOOR - h, 34, WOOD_L))
    return [f'<g transform="rotate({angle:.1f} {x + 17:.1f} {FLOOR - 2:.1f})">' + "".join(parts) + "</g>"]


def pipe(rng, x1, y1, x2, y2, width=7):
    return [line(x1, y1, x2, y2, NIGHT, width + 3), line(x1, y1, x2, y2, STEEL_L, width),
            line(x1, y1 - 2, x2, y2 - 2, HAZE, 2)]


def gear(rng, cx, cy, r):
    teeth = []
    for i in range(8):
        teeth.append(rect(cx - 3, cy - r - 4, 6, 8, STEEL, angle=i * 45, sw=1.5).replace(
            f'rotate({i * 45:.1f} {cx:.1f} {cy - r:.1f})', f'rotate({i * 45} {cx:.1f} {cy:.1f})'))
    return teeth + [circle(cx, cy, r, STEEL), circle(cx, cy, r * 0.35, SLAB)]


def machine(rng, x, w, h):
    parts = [rect(x, FLOOR - h, w, h, rng.choice([OLIVE, STEEL, RUST]))]
    parts.append(rect(x + 6, FLOOR - h + 8, w * 0.45, h * 0.35, SLAB, sw=1.5))
    parts.append(circle(x + w * 0.75, FLOOR - h + 16, 5, rng.choice([DANGER, LAMP]), sw=1.5))
    parts.append(line(x + 4, FLOOR - 8, x + w - 4, FLOOR - 8, NIGHT, 2))
    parts.append(edge(x, FLOOR - h, w, STEEL_L))
    return parts


def rack(rng, x, angle):
    """A server rack or console with dead screens and spilled cable."""
    h = rng.uniform(50, 66)
    parts = [rect(x, FLOOR - h, 30, h, SLAB)]
    for i in range(int(h // 11)):
        yy = FLOOR - h + 5 + i * 11
        parts.append(rect(x + 4, yy, 22, 7, STEEL_D, sw=1))
        parts.append(circle(x + 22, yy + 3.5, 1.6, rng.choice([TOXIC, LAMP, DANGER, STEEL_L]), sw=0.5))
    parts.append(edge(x, FLOOR - h, 30, STEEL_L))
    return [f'<g transform="rotate({angle:.1f} {x + 15:.1f} {FLOOR - 2:.1f})">' + "".join(parts) + "</g>"]


def cable(rng, x1, x2):
    mid = (x1 + x2) / 2
    return [f'<path d="M{x1:.1f},{FLOOR - 4} C{mid:.1f},{FLOOR - 30} {mid:.1f},{FLOOR + 6} {x2:.1f},{FLOOR - 14}" '
            f'fill="none" stroke="{NIGHT}" stroke-width="5"/>',
            f'<path d="M{x1:.1f},{FLOOR - 4} C{mid:.1f},{FLOOR - 30} {mid:.1f},{FLOOR + 6} {x2:.1f},{FLOOR - 14}" '
            f'fill="none" stroke="{rng.choice([DANGER, LAMP, OLIVE])}" stroke-width="2.5"/>']


def screen(rng, x, y):
    return [rect(x, y, 30, 22, SLAB, rx=2), rect(x + 3, y + 3, 24, 14, "#1f3a3d", sw=1),
            line(x + 6, y + 8, x + 18, y + 12, "#3f6a6e", 1.5), line(x + 15, y + 26, x + 15, y + 22, NIGHT, 4)]


def kind1(rng, v):
    """Loose rubble, rubbish and bags on the floor."""
    out = mound(rng, rng.uniform(90, 120), rng.uniform(18, 30), [DIRT_D, DIRT, DIRT_L])
    for _ in range(2 + v % 3):
        out += brick(rng, rng.uniform(28, 96), rng.uniform(FLOOR - 26, FLOOR - 12), rng.uniform(-40, 40))
    if v % 2 == 0:
        out += bag(rng, rng.uniform(10, 30))
    if v in (2, 5, 7):
        out += bag(rng, rng.uniform(84, 100))
    if v >= 4:
        out += plank(rng, rng.uniform(20, 60), FLOOR - 30, rng.uniform(36, 54), rng.uniform(-25, 25))
    if v == 7:
        out += gear(rng, 96, FLOOR - 18, 8)
    out.append(circle(rng.uniform(40, 100), FLOOR - 4, 3, PAPER, sw=1))
    return out


def kind2(rng, v):
    """Broken wooden furniture: chairs, planks, a toppled table."""
    out = mound(rng, rng.uniform(70, 100), rng.uniform(8, 14), [DIRT_D, DIRT, DIRT_L])
    out.append(f'<g transform="rotate({rng.uniform(-12, 12):.1f} 70 {FLOOR - 30})">'
               + rect(24, FLOOR - 40, 92, 9, WOOD) + line(30, FLOOR - 31, 32, FLOOR - 4, WOOD_D, 5)
               + line(108, FLOOR - 31, 106, FLOOR - 6, WOOD_D, 5) + "</g>")
    for _ in range(2 + v % 4):
        out += plank(rng, rng.uniform(8, 70), rng.uniform(FLOOR - 60, FLOOR - 14), rng.uniform(34, 60),
                     rng.uniform(-50, 50))
    out += chair(rng, rng.uniform(8, 30), tipped=v % 2 == 0)
    if v >= 5:
        out += chair(rng, rng.uniform(90, 104), tipped=v % 3 == 0)
    if v in (1, 6, 9):
        out += shelf(rng, rng.uniform(80, 96), rng.uniform(-20, -8))
    return out


def kind3(rng, v):
    """Household wreckage: a ripped sofa, shelves, wardrobe doors."""
    out = mound(rng, rng.uniform(80, 110), rng.uniform(8, 14), [DIRT_D, DIRT, DIRT_L])
    if v % 3 != 2:
        out += sofa(rng, rng.uniform(12, 40))
    else:
        out += shelf(rng, 20, rng.uniform(-14, 14))
        out += shelf(rng, 60, rng.uniform(-24, 24))
    out += shelf(rng, rng.uniform(84, 100), rng.uniform(-30, -10))
    for _ in range(1 + v % 3):
        out += plank(rng, rng.uniform(10, 80), rng.uniform(FLOOR - 56, FLOOR - 18), rng.uniform(30, 50),
                     rng.uniform(-60, 60))
    if v >= 6:
        out.append(rect(rng.uniform(30, 70), FLOOR - 20, 26, 18, PAPER, rng.uniform(-20, 20), sw=1.5))  # a box
    return out


def kind4(rng, v):
    """Wrecked steel: lockers and filing cabinets with bent sheets."""
    out = mound(rng, rng.uniform(90, 120), rng.uniform(8, 14), [STEEL_D, SLAB, CONCRETE])
    out += cabinet(rng, rng.uniform(14, 30), 34, rng.uniform(48, 62), rng.choice([OLIVE, STEEL]),
                   rng.uniform(-14, 8), drawers=3)
    out += cabinet(rng, rng.uniform(62, 84), 40, rng.uniform(30, 42), rng.choice([STEEL, RUST]),
                   rng.uniform(-6, 22))
    for _ in range(1 + v % 3):
        x = rng.uniform(10, 100)
        out.append(poly([(x, FLOOR - 6), (x + 26, FLOOR - 20 - rng.uniform(0, 12)), (x + 34, FLOOR - 8)],
                        rng.choice([STEEL_L, HAZE])))
    if v % 2:
        out += pipe(rng, 8, FLOOR - 10, 70, FLOOR - 46)
    return out


def kind5(rng, v):
    """Heavy machinery: a wrecked engine block, gears, bent pipes."""
    out = mound(rng, rng.uniform(100, 130), rng.uniform(10, 16), [STEEL_D, SLAB, CONCRETE])
    out += machine(rng, rng.uniform(22, 40), rng.uniform(54, 70), rng.uniform(40, 54))
    out += gear(rng, rng.uniform(16, 24), FLOOR - 20, rng.uniform(10, 14))
    if v % 2 == 0:
        out += gear(rng, rng.uniform(104, 118), FLOOR - 16, rng.uniform(8, 11))
    out += pipe(rng, rng.uniform(60, 90), FLOOR - 62, rng.uniform(110, 130), FLOOR - 8)
    if v >= 5:
        out += cabinet(rng, 96, 30, 34, RUST, 12)
    return out


def kind6(rng, v):
    """The worst: racks of dead electronics, screens and spilled cable over crushed steel."""
    out = mound(rng, rng.uniform(110, 134), rng.uniform(10, 16), [STEEL_D, SLAB, CONCRETE])
    out += rack(rng, rng.uniform(14, 26), rng.uniform(-10, 6))
    out += rack(rng, rng.uniform(54, 66), rng.uniform(6, 26))
    out += screen(rng, rng.uniform(90, 104), FLOOR - 44)
    out += cable(rng, rng.uniform(6, 30), rng.uniform(100, 132))
    if v % 2:
        out += cable(rng, rng.uniform(40, 60), rng.uniform(110, 134))
    if v >= 6:
        out += gear(rng, 116, FLOOR - 14, 8)
    return out


KINDS = {1: (kind1, 8), 2: (kind2, 11), 3: (kind3, 11), 4: (kind4, 11), 5: (kind5, 11), 6: (kind6, 11)}


def main():
    for kind, (draw, variants) in KINDS.items():
        name = f"r_intr_{kind}"
        cells = []
        for v in range(variants):
            rng = random.Random(kind * 1000 + v)
            body = "\n    ".join(draw(rng, v))
            cells.append(f'  <g transform="translate({v * W} 0)">\n    {body}\n  </g>')
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * variants}" height="{H}" '
               f'viewBox="0 0 {W * variants} {H}">\n  <!-- debris of kind {kind}: written by debris.py, '
               f'edit the drawing there -->\n' + "\n".join(cells) + "\n</svg>\n")
        (HERE / f"{name}.svg").write_text(svg)
        # Kind 1 lies on the floor line (drawn 1 px below the pile's point); the others are
        # drawn 15 px above it, like the buildings, so all of them rest on the floor.
        origin_y = H - 2 if kind == 1 else H - 15
        (HERE / f"{name}.toml").write_text(
            f"# Debris piles of kind {kind}, one frame per variant. Written by debris.py.\n"
            f"frames = {variants}\nsize = [{W}, {H}]\norigin = [{W // 2}, {origin_y}]\n")


if __name__ == "__main__":
    main()
