#!/usr/bin/env python3
"""Draws kit_alien.svg: the decks of the ships that came from elsewhere, one plan cell each.
Ribbed arches of a dark hull, faint green light along their seams, and what the makers left:
pods, curved consoles, a hold of grown bulkheads. Kept darker and greyer than anything that
moves. Edit a drawing here and run the script."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 400, 250
NIGHT, SLAB, CONCRETE, HAZE, TOXIC = "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#9bd14a"


def hull():
    """The back wall: a dark hull in overlapping ribbed plates, a seam of light along the foot."""
    arches = "".join(
        f'<path d="M{x} 225 V70 Q{x + 100} -10 {x + 200} 70 V225" fill="none" stroke="{SLAB}" stroke-width="18"/>'
        f'<path d="M{x} 225 V70 Q{x + 100} -10 {x + 200} 70 V225" fill="none" stroke="{HAZE}" stroke-opacity="0.14" stroke-width="3"/>'
        for x in (0, 200))
    plates = "".join(
        f'<path d="M{x + 24} 200 V84 Q{x + 100} 24 {x + 176} 84 V200 Z" fill="{HAZE}" fill-opacity="0.06" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="2"/>'
        f'<path d="M{x + 40} 120 H{x + 160} M{x + 40} 160 H{x + 160}" stroke="{NIGHT}" stroke-opacity="0.45" stroke-width="2"/>'
        f'<ellipse cx="{x + 100}" cy="200" rx="80" ry="10" fill="{TOXIC}" fill-opacity="0.07"/>'
        f'<path d="M{x + 92} 52 L{x + 108} 52 L{x + 150} 200 L{x + 50} 200 Z" fill="{TOXIC}" fill-opacity="0.035"/>'
        for x in (0, 200))
    return (f'<rect x="0" y="0" width="400" height="225" fill="{CONCRETE}"/>'
            f'<rect x="0" y="0" width="400" height="225" fill="{NIGHT}" fill-opacity="0.66"/>'
            f'<rect x="0" y="0" width="400" height="36" fill="{NIGHT}" fill-opacity="0.35"/>'
            + plates + arches
            + f'<path d="M0 212 H400" stroke="{TOXIC}" stroke-opacity="0.22" stroke-width="4"/>'
            f'<path d="M100 34 V52 M300 34 V52" stroke="{TOXIC}" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="100" cy="54" r="9" fill="{TOXIC}" fill-opacity="0.12"/><circle cx="300" cy="54" r="9" fill="{TOXIC}" fill-opacity="0.12"/>')


def pod(x):
    """A sleeper's pod standing on the deck, its glass faintly lit."""
    return (f'<rect x="{x}" y="92" width="70" height="133" rx="32" fill="{SLAB}" stroke="{NIGHT}" stroke-width="3"/>'
            f'<rect x="{x + 12}" y="106" width="46" height="96" rx="22" fill="{TOXIC}" fill-opacity="0.16"/>'
            f'<path d="M{x + 20} 116 Q{x + 35} 108 {x + 50} 116" fill="none" stroke="{HAZE}" stroke-opacity="0.4" stroke-width="2"/>'
            f'<rect x="{x + 8}" y="210" width="54" height="15" fill="{NIGHT}" fill-opacity="0.6"/>')


def console(x):
    """A curved console grown out of the deck, its face a dim screen."""
    return (f'<path d="M{x} 225 Q{x + 10} 160 {x + 70} 150 H{x + 130} Q{x + 150} 170 {x + 150} 225 Z" fill="{SLAB}" stroke="{NIGHT}" stroke-width="3"/>'
            f'<path d="M{x + 40} 162 H{x + 120}" stroke="{TOXIC}" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{x + 50} 176 H{x + 100}" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="3" stroke-linecap="round"/>')


def bulkhead(x):
    """A grown bulkhead of the hold, like bone."""
    return (f'<path d="M{x} 225 C{x - 20} 160 {x + 20} 90 {x} 20" fill="none" stroke="{SLAB}" stroke-width="24"/>'
            f'<path d="M{x} 225 C{x - 20} 160 {x + 20} 90 {x} 20" fill="none" stroke="{HAZE}" stroke-opacity="0.12" stroke-width="4"/>')


def cargo(x, w, h):
    return (f'<rect x="{x}" y="{225 - h}" width="{w}" height="{h}" rx="10" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="3"/>'
            f'<rect x="{x}" y="{225 - h}" width="{w}" height="{h}" rx="10" fill="{NIGHT}" fill-opacity="0.5"/>'
            f'<path d="M{x + 8} {229 - h} H{x + w - 8}" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="2"/>')


def deck():
    return '<use href="kit_parts.svg#slab" y="225"/>' + f'<path d="M0 226 H400" stroke="{TOXIC}" stroke-opacity="0.25" stroke-width="2"/>'


FRAMES = [
    hull() + deck(),                                                   # 0: a bare passage
    hull() + pod(60) + pod(270) + deck(),                              # 1: sleepers' pods
    hull() + console(40) + console(220) + deck(),                      # 2: a control room
    hull() + bulkhead(60) + bulkhead(340) + cargo(110, 90, 70) + cargo(215, 70, 110) + deck(),  # 3: the hold
]


def main():
    width = W * len(FRAMES)
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{H}" viewBox="0 0 {width} {H}">',
           "  <!-- Decks of the ships from elsewhere, one plan cell each (400 x 250): ribbed hull, what the",
           "       makers left there, and the deck slab at 225. Written by alien_kit.py. -->",
           '  <defs><clipPath id="cell"><rect x="0" y="0" width="400" height="250"/></clipPath></defs>']
    for i, body in enumerate(FRAMES):
        svg.append(f'  <g transform="translate({i * W} 0)"><g clip-path="url(#cell)">{body}</g></g>')
    svg.append("</svg>")
    with open(os.path.join(HERE, "kit_alien.svg"), "w") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main()
