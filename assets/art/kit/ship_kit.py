#!/usr/bin/env python3
"""Draws kit_ship.svg: the liner's cutaway decks, one plan cell each, put together from the
shared kit parts (lamps, bunks, crates, the deck slab) over a steel back wall with portholes,
plate seams and the hull's frames. Edit a drawing here and run the script."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 400, 250
INK = 'stroke="#0e141b" stroke-width="3"'


def steel_wall():
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="2"/>' for y in (50, 62, 162, 174) for x in range(10, 400, 24))
    return ('<rect x="0" y="0" width="400" height="225" fill="#4b5660"/>'
            '<rect x="0" y="0" width="400" height="225" fill="#0e141b" fill-opacity="0.62"/>'
            '<g stroke="#0e141b" stroke-opacity="0.5" stroke-width="2"><path d="M0 56 H400 M0 168 H400 M100 0 V225 M300 0 V225"/></g>'
            f'<g fill="#7f95a8" fill-opacity="0.22">{dots}</g>')


def porthole(cx, cy, r=22):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r + 7}" fill="#1c232b" {INK}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#0e141b"/>'
            f'<path d="M{cx - r + 4} {cy + 6} Q{cx} {cy - 4} {cx + r - 4} {cy + 2} V{cy + r - 6} H{cx - r + 4} Z" '
            'fill="#7f95a8" fill-opacity="0.18"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r + 7}" fill="none" stroke="#7f95a8" stroke-opacity="0.35" stroke-width="2"/>')


def rib(x):
    """One of the hull's frames, bowed as the hull is."""
    return (f'<path d="M{x} 0 Q{x + 18} 112 {x} 225" fill="none" stroke="#1c232b" stroke-width="16"/>'
            f'<path d="M{x} 0 Q{x + 18} 112 {x} 225" fill="none" stroke="#0e141b" stroke-width="3" stroke-opacity="0.6"/>')


def handrail(y):
    return (f'<path d="M0 {y} H400" stroke="#1c232b" stroke-width="7"/>'
            f'<path d="M0 {y - 2} H400" stroke="#7f95a8" stroke-opacity="0.3" stroke-width="2"/>')


def use(part, x=0, y=0):
    return f'<use href="kit_parts.svg#{part}" x="{x}" y="{y}"/>'


FRAMES = [
    # 0: cabin, two portholes over a bunk, a lamp
    steel_wall() + porthole(120, 92) + porthole(280, 92) + use("lamp_cone", 200) + use("bunk", 40, 225)
    + use("locker", 310, 225) + use("lamp", 200) + use("slab", 0, 225),
    # 1: passage, a row of portholes, a pipe under the deckhead and a handrail
    steel_wall() + porthole(70, 100, 18) + porthole(200, 100, 18) + porthole(330, 100, 18) + use("pipe_h", 0, 14)
    + handrail(170) + use("wall_lamp", 130, 60) + use("slab", 0, 225),
    # 2: the hold, ribs of the hull, crates and barrels
    steel_wall() + rib(40) + rib(200) + rib(360) + use("crate", 70, 225) + use("crate", 100, 173)
    + use("crate", 134, 225) + use("barrel", 250, 225) + use("barrel", 296, 225) + use("cable", 0, 6)
    + use("slab", 0, 225),
    # 3: bridge, wide windows onto the night, the chart table
    steel_wall() + use("window", 30, 40) + use("window", 250, 40) + use("lamp_cone", 200) + use("table", 140, 225)
    + use("lamp", 200) + use("slab", 0, 225),
    # 4: saloon, tables under the portholes, the stains of the outbreak
    steel_wall() + use("stains") + porthole(90, 90) + porthole(310, 90) + use("lamp_cone", 200)
    + use("table", 40, 225) + use("table", 240, 225) + use("lamp", 200) + use("slab", 0, 225),
]


def main():
    width = W * len(FRAMES)
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{H}" viewBox="0 0 {width} {H}">',
           "  <!-- The liner's decks, one plan cell each (400 x 250): steel back wall with portholes and",
           "       frames, what stands there, and the deck slab at 225. Written by ship_kit.py. -->",
           '  <defs><clipPath id="cell"><rect x="0" y="0" width="400" height="250"/></clipPath></defs>']
    for i, body in enumerate(FRAMES):
        svg.append(f'  <g transform="translate({i * W} 0)"><g clip-path="url(#cell)">{body}</g></g>')
    svg.append("</svg>")
    with open(os.path.join(HERE, "kit_ship.svg"), "w") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
