#!/usr/bin/env python3
"""Writes ris_final.svg: the four pictures the endings of the story are told over, one
525 x 225 cell each, shown at four times that size behind the dialogue.

  frame 0  the bargain: HANK's ship rises over the ruined city, the vaccine falls like snow
  frame 1  the makers: the aliens wake among their opened cryo capsules, their general ahead
  frame 2  the ramming: two ships burst over the city, an escape pod streaks down
  frame 3  the vaccine: the squad lies in the hangar, a dropped injector glows, HANK changes

The dialogue's panel covers the lower part and its bubbles the middle, so what matters stands
high and towards the sides. Edit a drawing function and run this script again."""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 525, 225

NIGHT, SLAB, CONCRETE, HAZE, SNOW = "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee"
LAMP, RUST, OLIVE, FLESH, TOXIC, DANGER = "#ffc46b", "#a4552f", "#66753f", "#9a8f7c", "#9bd14a", "#d8433a"
SKY_LOW, HULL, HULL_B, HULL_HI = "#16202b", "#2a333d", "#202830", "#56636f"


def rect(x, y, w, h, fill, op=1.0, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" opacity="{op}" {extra}/>'


def poly(points, fill, op=1.0, stroke=NIGHT, sw=0.8):
    d = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    s = f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{d}" fill="{fill}" opacity="{op}" {s}/>'


def ellipse(cx, cy, rx, ry, fill, op=1.0, stroke=None, sw=0.8):
    s = f'stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" opacity="{op}" {s}/>'


def line(x1, y1, x2, y2, stroke, sw, op=1.0):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
            f'stroke-width="{sw}" stroke-linecap="round" opacity="{op}"/>')


def sky(rng, stars=60):
    out = [rect(0, 0, W, H, NIGHT), rect(0, 90, W, 60, SKY_LOW, 0.8), rect(0, 120, W, 40, "#1d2a36", 0.6)]
    for _ in range(stars):
        out.append(ellipse(rng.uniform(0, W), rng.uniform(0, 100), 0.5, 0.5, SNOW, rng.uniform(0.3, 0.8)))
    return out


def skyline(rng, base, height, colour, op, step=(8, 22)):
    """A row of ruined blocks standing on `base`, some broken off at the top."""
    out, x = [], -5
    while x < W + 5:
        w = rng.uniform(*step)
        h = rng.uniform(height * 0.35, height)
        top = base - h
        pts = [(x, base), (x, top + rng.uniform(0, 4)), (x + w * 0.5, top + rng.uniform(0, h * 0.3)), (x + w, top + rng.uniform(0, 6)), (x + w, base)]
        out.append(poly(pts, colour, op, stroke=None))
        x += w + rng.uniform(0, 3)
    return out


def windows(rng, x0, x1, y0, y1, count, op=0.7):
    return [rect(rng.uniform(x0, x1), rng.uniform(y0, y1), 1.6, 1.2, LAMP, op * rng.uniform(0.4, 1)) for _ in range(count)]


def snow_ground(y):
    return [rect(0, y, W, H - y, CONCRETE), rect(0, y, W, 3, SNOW), rect(0, y + 3, W, H - y - 3, "#343e48")]


def soldier(x, y, facing=1, scale=1.0, pose="stand", colour=OLIVE):
    """A squad member: helmet, face, jacket, pack, rifle and boots; `pose` stand, kneel or lying.
    `y` is the floor under him; he faces right for `facing` 1, left for -1."""
    s, f = scale, facing
    dark = "#4a5630"
    g = [f'<g transform="translate({x:.1f} {y:.1f}) scale({f * s:.3f} {s:.3f})">']
    if pose == "lying":
        g.append(poly([(-11, -0.5), (-3, -0.5), (-3, -3.2), (-11, -2.6)], dark, sw=0.5))        # legs
        g.append(rect(-13, -2.8, 2.4, 2.6, NIGHT))                                               # boots
        g.append(poly([(-3, -0.3), (6, -0.3), (6.5, -4.2), (-3, -3.6)], colour, sw=0.5))        # jacket
        g.append(poly([(-1, -3.8), (5, -4.3), (4.5, -6.5), (-0.5, -6)], SLAB, sw=0.5))          # pack
        g.append(ellipse(9, -2.4, 2.5, 2.3, FLESH, stroke=NIGHT, sw=0.4))
        g.append(poly([(7, -3.6), (11.5, -3.9), (11, -5), (8, -5.2)], dark, sw=0.4))            # helmet
        g.append(line(2, 0.8, 15, 0.2, NIGHT, 1.1))                                               # dropped rifle
        g.append("</g>")
        return g
    knee = pose == "kneel"
    hip = -7.5 if knee else -11
    if knee:
        g.append(poly([(-1.8, hip), (0.6, hip), (-2.2, -0.6), (-4.2, -0.8)], dark, sw=0.5))      # far shin down
        g.append(poly([(0, hip), (2.4, hip + 0.4), (5.6, hip + 1.2), (5, hip + 3)], dark, sw=0.5))
        g.append(poly([(4.2, hip + 1.5), (6.2, hip + 1.5), (6.4, -0.8), (4.4, -0.8)], dark, sw=0.5))
        g.append(rect(-5.2, -1.6, 3.4, 1.6, NIGHT))
        g.append(rect(4.2, -1.6, 3.6, 1.6, NIGHT))
    else:
        g.append(poly([(-2.4, hip), (-0.2, hip), (-0.9, -1.4), (-2.9, -1.4)], dark, sw=0.5))
        g.append(poly([(0.2, hip), (2.4, hip), (2.6, -1.4), (0.6, -1.4)], dark, sw=0.5))
        g.append(rect(-3.4, -1.6, 3.2, 1.6, NIGHT))
        g.append(rect(0.4, -1.6, 3.4, 1.6, NIGHT))
    top = hip - 10
    g.append(poly([(-5.8, top + 1), (-3, top + 0.6), (-3, hip - 1.2), (-5.6, hip - 2)], SLAB, sw=0.5))   # pack
    g.append(rect(-5.6, top + 1.6, 2.4, 1, RUST, 0.9))
    g.append(poly([(-3, hip), (2.8, hip), (3.4, top + 0.6), (-3.2, top)], colour, sw=0.5))              # jacket
    g.append(rect(-3, hip - 1.6, 5.9, 1, NIGHT, 0.7))                                                   # belt
    g.append(line(-3, top + 0.4, 3.2, top + 0.8, "#8a9a5a", 0.5, 0.8))                                  # light edge
    g.append(poly([(1.2, top + 1), (3.2, top + 1.2), (4.4, top + 5.6), (2.6, top + 6)], colour, sw=0.5))  # arm
    g.append(line(-1.5, top + 8, 10.5, top + 2.5, NIGHT, 1.2))                                           # rifle
    g.append(line(5.5, top + 5, 8, top + 4, CONCRETE, 0.6))
    g.append(ellipse(4.6, top + 5.2, 0.9, 0.9, FLESH, stroke=NIGHT, sw=0.3))                             # hand
    g.append(rect(-0.9, top - 1.6, 1.8, 1.8, FLESH))                                                     # neck
    g.append(ellipse(0.3, top - 3.6, 2.5, 2.7, FLESH, stroke=NIGHT, sw=0.4))                             # head
    g.append(ellipse(1.9, top - 3.9, 0.35, 0.35, NIGHT))                                                 # eye
    g.append(f'<path d="M -2.6 {top - 4.2:.1f} A 3 3 0 0 1 3.4 {top - 4.2:.1f} L 3.8 {top - 3.7:.1f} L -2.9 {top - 3.7:.1f} Z" '
             f'fill="{dark}" stroke="{NIGHT}" stroke-width="0.4"/>')                                       # helmet
    g.append("</g>")
    return g


def alien(x, y, h, glow=TOXIC, crest=False, op=1.0):
    """A tall, thin alien: long skull, narrow shoulders, long arms, its eyes lit."""
    w = h * 0.12
    g = [f'<g opacity="{op}">']
    g.append(line(x - w * 0.4, y - h * 0.45, x - w * 0.6, y, HULL_HI, w * 0.35))
    g.append(line(x + w * 0.4, y - h * 0.45, x + w * 0.6, y, HULL_HI, w * 0.35))
    g.append(poly([(x - w, y - h * 0.45), (x + w, y - h * 0.45), (x + w * 1.3, y - h * 0.78), (x - w * 1.3, y - h * 0.78)], "#6b7f8f"))
    g.append(line(x - w * 1.2, y - h * 0.76, x - w * 1.8, y - h * 0.4, "#6b7f8f", w * 0.3))
    g.append(line(x + w * 1.2, y - h * 0.76, x + w * 1.8, y - h * 0.4, "#6b7f8f", w * 0.3))
    g.append(ellipse(x, y - h * 0.88, w * 0.8, h * 0.12, "#8ea2b1", stroke=NIGHT, sw=0.6))
    g.append(ellipse(x - w * 0.35, y - h * 0.87, w * 0.22, w * 0.12, glow))
    g.append(ellipse(x + w * 0.35, y - h * 0.87, w * 0.22, w * 0.12, glow))
    if crest:
        # the general: a mantle from the shoulders, a swept-back crest and a gold collar
        g.insert(1, poly([(x - w * 1.4, y - h * 0.78), (x + w * 1.4, y - h * 0.78), (x + w * 2.6, y - h * 0.02),
                          (x - w * 2.6, y - h * 0.02)], "#3b2f4a", 0.95))
        g.append(rect(x - w * 0.85, y - h * 0.935, w * 1.7, h * 0.022, LAMP, 0.95))
        for side in (-1, 1):
            g.append(poly([(x + side * w * 0.55, y - h * 0.95), (x + side * w * 1.1, y - h * 1.06),
                           (x + side * w * 0.8, y - h * 0.93)], LAMP, stroke=NIGHT, sw=0.4))
        g.append(poly([(x - w * 0.15, y - h * 0.99), (x, y - h * 1.08), (x + w * 0.15, y - h * 0.99)], LAMP,
                      stroke=NIGHT, sw=0.4))
        g.append(rect(x - w * 1.3, y - h * 0.79, w * 2.6, h * 0.04, LAMP, 0.9))
    g.append("</g>")
    return g


def ship(cx, cy, length, tilt=0, lights=True):
    """An alien ship side on: a long spindle hull with ribs, a lit band and engines."""
    L, T = length, length * 0.16
    g = [f'<g transform="rotate({tilt} {cx} {cy})">']
    hull = [(cx - L / 2, cy), (cx - L * 0.3, cy - T), (cx + L * 0.25, cy - T * 0.9), (cx + L / 2, cy - T * 0.2), (cx + L / 2, cy + T * 0.2), (cx + L * 0.25, cy + T * 0.7), (cx - L * 0.3, cy + T * 0.8)]
    g.append(poly(hull, HULL, stroke=NIGHT, sw=1.2))
    g.append(poly([(cx - L * 0.45, cy - T * 0.2), (cx - L * 0.3, cy - T), (cx + L * 0.25, cy - T * 0.9), (cx + L * 0.45, cy - T * 0.3)], HULL_HI, 0.5, stroke=None))
    g.append(poly([(cx - L * 0.42, cy + T * 0.2), (cx + L * 0.44, cy + T * 0.15), (cx + L * 0.25, cy + T * 0.7), (cx - L * 0.3, cy + T * 0.8)], HULL_B, stroke=None))
    for i in range(9):
        x = cx - L * 0.28 + i * L * 0.065
        g.append(line(x, cy - T * 0.85, x - T * 0.2, cy + T * 0.7, NIGHT, 0.7, 0.7))
    if lights:
        for i in range(14):
            x = cx - L * 0.3 + i * L * 0.045
            g.append(rect(x, cy - T * 0.05, L * 0.02, T * 0.16, LAMP, 0.85))
    g.append(ellipse(cx - L / 2 - 2, cy, 4, T * 0.45, TOXIC, 0.85))
    g.append(ellipse(cx - L / 2 - 6, cy, 8, T * 0.3, TOXIC, 0.35))
    g.append("</g>")
    return g


def bargain(rng):
    g = sky(rng)
    # the trail of the rising ship, and the ship itself high on the right
    for i in range(24):
        t = i / 23
        g.append(ellipse(150 + t * 260, 105 - t * 70, 6 - t * 3, 3.5 - t * 1.5, TOXIC, 0.08 + 0.22 * t))
    g += ship(420, 30, 150, tilt=-16)
    g += skyline(rng, 112, 40, "#1a232c", 0.9, step=(14, 30))
    g += windows(rng, 0, W, 80, 108, 12, 0.35)
    g += skyline(rng, 126, 34, "#222b34", 1.0)
    # the vaccine coming down like snow, warm in the ship's light
    for _ in range(150):
        x, y = rng.uniform(0, W), rng.uniform(0, 140)
        g.append(ellipse(x, y, 0.8, 0.8, TOXIC if rng.random() < 0.45 else SNOW, rng.uniform(0.25, 0.7)))
    # the shelter's roof in front, the squad watching from its edge
    g.append(poly([(0, 127), (190, 123), (230, 130), (W, 132), (W, H), (0, H)], SLAB))
    g.append(rect(0, 124, 200, 3, SNOW))
    g.append(rect(40, 92, 6, 34, CONCRETE, extra=f'stroke="{NIGHT}" stroke-width="0.8"'))
    g.append(rect(36, 88, 14, 5, RUST, extra=f'stroke="{NIGHT}" stroke-width="0.6"'))
    g.append(ellipse(43, 98, 9, 4, LAMP, 0.25))
    for x, pose in ((80, "stand"), (98, "stand"), (114, "kneel"), (134, "stand")):
        g += soldier(x, 125, 1, 1.45, pose)
    return g


def makers(rng):
    g = [rect(0, 0, W, H, "#10161d")]
    # the vault of the ship: ribs running up into the dark
    for i in range(12):
        x = 20 + i * 45
        g.append(poly([(x - 4, H), (x + 4, H), (x + 14, 10), (x + 8, 0), (x - 2, 10)], HULL_B, stroke=NIGHT))
    g.append(rect(0, 0, W, 12, NIGHT))
    # rows of opened capsules glowing along the walls
    for row, (y, h, op) in enumerate(((82, 56, 0.55), (112, 72, 0.9))):
        for i in range(9):
            x = 25 + i * 60 + row * 30
            g.append(ellipse(x, y - h / 2, 12, h / 2, HULL, op, stroke=NIGHT, sw=1))
            g.append(ellipse(x, y - h / 2, 8, h / 2 - 4, TOXIC, 0.25 * op))
            g.append(ellipse(x, y - h / 2, 4.5, h / 2 - 10, TOXIC, 0.35 * op))
            g.append(poly([(x + 8, y - h + 5), (x + 20, y - h + 9), (x + 20, y - 7), (x + 8, y - 5)], HULL_HI, 0.6 * op))
    g.append(rect(0, 120, W, 105, SLAB))
    g.append(rect(0, 120, W, 2, HULL_HI))
    # the woken crew, and their general with his crest in front of them
    for x, h in ((200, 58), (240, 62), (300, 60), (455, 60), (495, 64)):
        g += alien(x, 124, h, op=0.85)
    g.append(ellipse(395, 123, 50, 6, TOXIC, 0.15))
    g += alien(395, 126, 92, glow=LAMP, crest=True)
    # the squad on its knees before them, weapons gone
    for x in (85, 103, 121, 139):
        g += soldier(x, 128, 1, 1.3, "kneel")
    return g


def ramming(rng):
    g = sky(rng, 40)
    cx, cy = 300, 44
    # the burst high over the city: rings of fire and the two broken hulls
    for r, col, op in ((70, DANGER, 0.12), (52, RUST, 0.3), (36, DANGER, 0.55), (23, LAMP, 0.85), (11, SNOW, 0.9)):
        g.append(ellipse(cx, cy, r * 1.25, r, col, op))
    g += ship(cx - 88, cy + 8, 110, tilt=16, lights=False)
    g += ship(cx + 92, cy - 2, 100, tilt=-160, lights=False)
    for _ in range(26):
        a = rng.uniform(-0.2, math.pi + 0.2)
        d = rng.uniform(40, 110)
        x2, y2 = cx + math.cos(a) * d * 1.4, min(cy + math.sin(a) * d * 0.6 + 8, 104)
        g.append(line(cx + math.cos(a) * 16, cy + math.sin(a) * 10, x2, y2, LAMP, rng.uniform(0.6, 1.5), rng.uniform(0.3, 0.8)))
        g.append(ellipse(x2, y2, 1.6, 1.6, DANGER, 0.9))
    # the escape pod streaking down to the left, towards the shelter
    for i in range(18):
        t = i / 17
        g.append(ellipse(235 - t * 135, 58 + t * 26, 3.5 - t * 1.8, 2, LAMP, 0.25 + 0.6 * t))
    g.append(ellipse(98, 85, 7, 5, LAMP, 0.4))
    g.append(ellipse(98, 85, 3.5, 2.5, SNOW, stroke=NIGHT, sw=0.6))
    g += skyline(rng, 118, 30, "#1e1a1c", 0.95, step=(12, 28))
    g += skyline(rng, 128, 22, "#241f21", 1.0)
    g += windows(rng, 0, W, 104, 124, 8, 0.3)
    g.append(rect(0, 90, W, 40, DANGER, 0.05))
    g += snow_ground(128)
    g.append(rect(0, 128, W, 3, LAMP, 0.4))
    return g


def vaccine(rng):
    g = [rect(0, 0, W, H, "#0f151b")]
    # the hangar: a bright hatch on the right where HANK stands, changing
    for i in range(8):
        g.append(rect(i * 70, 0, 8, 125, HULL_B, extra=f'stroke="{NIGHT}" stroke-width="0.8"'))
    g.append(rect(0, 0, W, 8, NIGHT))
    g.append(rect(350, 8, 110, 117, "#2f3f2a"))
    g.append(rect(357, 14, 96, 111, "#c7e39a", 0.85))
    g.append(poly([(350, 125), (460, 125), (525, 170), (290, 170)], TOXIC, 0.18, stroke=None))
    hx, hy = 405, 125
    g.append(poly([(hx - 9, hy), (hx - 5, hy - 40), (hx + 5, hy - 40), (hx + 9, hy)], NIGHT, stroke=None))
    g.append(poly([(hx - 14, hy - 38), (hx + 14, hy - 38), (hx + 10, hy - 78), (hx - 10, hy - 78)], NIGHT, stroke=None))
    g.append(ellipse(hx, hy - 85, 7, 9, NIGHT))
    for a, l in ((-60, 34), (-35, 42), (-10, 38), (20, 40), (45, 32)):
        r = math.radians(a - 90)
        g.append(poly([(hx - 4, hy - 72), (hx + 4, hy - 72), (hx + math.cos(r) * l, hy - 72 + math.sin(r) * l)], NIGHT, stroke=None))
    g.append(line(hx - 12, hy - 75, hx - 30, hy - 44, NIGHT, 4.5))
    g.append(line(hx + 12, hy - 75, hx + 27, hy - 40, NIGHT, 4.5))
    g.append(line(hx + 27, hy - 40, hx + 36, hy - 33, NIGHT, 2))
    g.append(ellipse(hx - 2.6, hy - 86, 1.3, 0.9, DANGER))
    g.append(ellipse(hx + 2.6, hy - 86, 1.3, 0.9, DANGER))
    # the floor, the squad down on it, and the injector that did it
    g.append(rect(0, 125, W, 100, SLAB))
    g.append(rect(0, 125, W, 2, HULL_HI))
    g.append(ellipse(175, 121, 50, 9, TOXIC, 0.14))
    for x, f, dy in ((40, 1, 0), (98, 1, 3), (275, -1, 1), (318, 1, 4)):
        g += soldier(x, 124 + dy, f, 2.2, "lying")
    g.append(poly([(140, 122), (192, 115), (193, 119), (141, 126)], HULL_HI, stroke=NIGHT, sw=0.8))
    g.append(poly([(149, 121), (180, 117), (181, 120), (150, 124)], TOXIC, 0.9, stroke=None))
    g.append(line(193, 116.5, 210, 114.5, SNOW, 1.2))
    g.append(rect(210, 104, 34, 20, CONCRETE, extra=f'stroke="{NIGHT}" stroke-width="0.8" transform="rotate(-8 227 114)"'))
    g.append(rect(214, 108, 26, 3, DANGER, 0.9, extra='transform="rotate(-8 227 114)"'))
    g.append(rect(214, 114, 12, 8, TOXIC, 0.7, extra='transform="rotate(-8 227 114)"'))
    return g


def main():
    parts = []
    for i, draw in enumerate((bargain, makers, ramming, vaccine)):
        rng = random.Random(2026 + i)
        parts.append(f'<g transform="translate({i * W} 0)"><clipPath id="c{i}"><rect width="{W}" height="{H}"/></clipPath>'
                     f'<g clip-path="url(#c{i})">' + "".join(draw(rng)) + "</g></g>")
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{4 * W}" height="{H}" viewBox="0 0 {4 * W} {H}">\n'
           + "\n".join(parts) + "\n</svg>\n")
    with open(os.path.join(HERE, "ris_final.svg"), "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
