#!/usr/bin/env python3
"""Writes story_strangers.svg: the two people in protective suits who meet the squad at the
facility's exit in the prologue, standing side by side and facing left, towards the squad.

  python3 assets/art/story/strangers.py
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 110, 140
NIGHT = "#0e141b"
SUIT, SUIT_LO, SUIT_HI = "#d9ddd8", "#aab1ab", "#f2f4f0"
VISOR, BAND, BOOT = "#3b4a57", "#8fc04f", "#2a2723"


def poly(points, fill, stroke=NIGHT, sw=1.4):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def ellipse(cx, cy, rx, ry, fill, stroke=NIGHT, sw=1.4):
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def stranger(x, floor, height, lifted_hand):
    """One suited figure facing left, its feet on `floor`, `height` tall; one of the two holds a
    hand up, open: the sign for the squad not to shoot."""
    k = height / 120
    g = [f'<g transform="translate({x:.1f} {floor:.1f}) scale({-k:.3f} {k:.3f})">']
    g.append(poly([(-9, -52), (-2, -52), (-3, -4), (-10, -4)], SUIT_LO))          # far leg
    g.append(poly([(1, -52), (9, -52), (10, -4), (3, -4)], SUIT))                # near leg
    g.append(poly([(-12, -5), (-1, -5), (-1, 0), (-13, 0)], BOOT))
    g.append(poly([(2, -5), (14, -5), (14, 0), (2, 0)], BOOT))
    g.append(poly([(-14, -92), (-19, -60), (-13, -58), (-9, -86)], SUIT_LO))     # far arm
    g.append(poly([(-13, -54), (12, -54), (14, -92), (-14, -92)], SUIT))         # body
    g.append(poly([(-12, -66), (12, -66), (12, -62), (-12, -62)], BAND, sw=1))   # band
    if lifted_hand:
        g.append(poly([(9, -90), (26, -104), (30, -99), (13, -84)], SUIT))       # near arm up
        g.append(ellipse(30, -106, 5, 6, SUIT_HI))
    else:
        g.append(poly([(9, -90), (16, -58), (10, -56), (5, -84)], SUIT))
    g.append(ellipse(0, -104, 12, 13, SUIT))                                      # hood
    g.append(poly([(3, -110), (12, -108), (12, -98), (3, -100)], VISOR, sw=1.2))  # goggles
    g.append(ellipse(9, -94, 4, 4, SUIT_LO, sw=1.1))                              # mask filter
    g.append("</g>")
    return g


def main():
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    parts += stranger(38, H - 2, 118, True)
    parts += stranger(86, H - 2, 114, False)
    parts.append("</svg>\n")
    with open(os.path.join(HERE, "story_strangers.svg"), "w") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    main()
