#!/usr/bin/env python3
"""Draws the kits of the places that are not plain ruins: the harbour (quays, cranes, the
water, moored hulls), the airfield (hangars, the tower, runway lights) and the army post
(huts, towers, wire, armour), the works (halls, stacks, pipes), the depot (tanks, stores,
wagons) and the farmstead (barns, silos, fences, fields, the farmhouse). Each place has
a skyline sheet of three 1600-wide layers (far, middle, near) and a sheet of 400 x 250
cells: four street cells, then two rooms (four at the farmstead). Rooms and street cells use the shared kit parts
and stand on the floor line (y 225). Edit a drawing here and run the script; it rewrites
kit_<place>.svg, kit_<place>_sky.svg and their TOMLs. A place's two sheets share a page of
their own, so a night location holds only its own place's pictures."""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

NIGHT, SLAB, CONCRETE, HAZE, SNOW = "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee"
LAMP, RUST, OLIVE, FLESH, DANGER, TEXT = "#ffc46b", "#a4552f", "#66753f", "#9a8f7c", "#d8433a", "#f2efe6"
INK = f'stroke="{NIGHT}" stroke-width="3" stroke-linejoin="round"'
INK2 = f'stroke="{NIGHT}" stroke-width="2" stroke-linejoin="round"'
SKY_W, SKY_H = 1600, 700
CELL_W, CELL_H = 400, 250
FLOOR = 225


def use(part, x=0, y=0, extra=""):
    return f'<use href="kit_parts.svg#{part}" x="{x}" y="{y}"{extra}/>'


def shade(d, opacity):
    """The same outline laid over in night, for the shadowed tone of a material."""
    return f'<path d="{d}" fill="{NIGHT}" fill-opacity="{opacity}"/>'


def solid(d, fill, opacity=None, ink=INK):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="{fill}"{op} {ink}/>'


def rect_d(x, y, w, h):
    return f"M{x} {y} h{w} v{h} h{-w} Z"


def snow_cap(x, y, w, depth=6):
    """A cap of snow lying on a ledge from x to x + w at height y."""
    q = w / 4
    return (f'<path d="M{x - 2} {y} Q{x + q} {y - depth - 2} {x + 2 * q} {y - depth} '
            f'Q{x + 3 * q} {y - depth - 3} {x + w + 2} {y} Z" fill="{SNOW}" {INK2}/>')


def drift(x, w=180, h=12):
    """A drift on the floor line."""
    return (f'<path d="M{x} {FLOOR} Q{x + w * 0.2} {FLOOR - h} {x + w * 0.45} {FLOOR - h * 0.8} '
            f'Q{x + w * 0.7} {FLOOR - h * 1.4} {x + w} {FLOOR} Z" fill="{SNOW}" {INK2}/>'
            f'<path d="M{x + 4} {FLOOR} Q{x + w * 0.5} {FLOOR - h * 0.4} {x + w - 4} {FLOOR} Z" '
            f'fill="{HAZE}" fill-opacity="0.5"/>')


def haze_lines(y0, y1, step, opacity):
    """Thin light rows where a far layer fades into the haze at its foot."""
    return "".join(f'<rect x="0" y="{y}" width="{SKY_W}" height="{step}" fill="{HAZE}" fill-opacity="{opacity}"/>'
                   for y in range(y0, y1, step * 2))


def lights(points, colour, r=2.2, opacity=0.85):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" fill-opacity="{opacity}"/>' for x, y in points)


# ---------------------------------------------------------------------------------------
# The harbour
# ---------------------------------------------------------------------------------------

def water(y0, opacity=1.0):
    """The dark bay from y0 down to the frame's foot, ice floes and a sheen on it."""
    rng = random.Random(7)
    floes = "".join(
        f'<path d="M{x} {y} l{w * 0.2:.0f} -4 h{w * 0.6:.0f} l{w * 0.2:.0f} 4 Z" fill="{SNOW}" fill-opacity="0.28"/>'
        for x, y, w in ((rng.randrange(0, 1560), rng.randrange(y0 + 12, SKY_H - 6), rng.randrange(20, 70))
                        for _ in range(22)))
    sheen = "".join(f'<path d="M{x} {y} h{w}" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="2"/>'
                    for x, y, w in ((rng.randrange(0, 1560), rng.randrange(y0 + 6, SKY_H - 4), rng.randrange(30, 120))
                                    for _ in range(30)))
    return (f'<rect x="0" y="{y0}" width="{SKY_W}" height="{SKY_H - y0}" fill="{SLAB}" fill-opacity="{opacity}"/>'
            f'<rect x="0" y="{y0}" width="{SKY_W}" height="3" fill="{HAZE}" fill-opacity="0.35"/>' + floes + sheen)


def gantry_crane(x, foot, height, boom_left, boom_right, tone, edge_opacity):
    """A quay crane: two A-frame legs, the machine house and a boom reaching out over the
    water; its feet on `foot`."""
    top = foot - height
    beam = top + 40
    legs = (f'M{x} {foot} L{x + 24} {beam} L{x + 34} {beam} L{x + 16} {foot} Z '
            f'M{x + 120} {foot} L{x + 96} {beam} L{x + 106} {beam} L{x + 136} {foot} Z')
    frame = (f'M{x + 24} {beam} L{x + 60} {top} L{x + 70} {top} L{x + 106} {beam} Z')
    boom = f'M{x - boom_left} {beam - 6} H{x + 130 + boom_right} V{beam + 8} H{x - boom_left} Z'
    house = rect_d(x + 36, beam - 34, 58, 30)
    braces = (f'<path d="M{x + 8} {foot - 30} L{x + 128} {foot - 60} M{x + 12} {foot - 60} L{x + 124} {foot - 30} '
              f'M{x + 60} {top} L{x - boom_left + 20} {beam - 6} M{x + 70} {top} L{x + 130 + boom_right - 20} {beam - 6}" '
              f'stroke="{tone}" stroke-width="4"/>')
    lattice = "".join(f'<path d="M{x - boom_left + i} {beam - 6} l12 14" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="2"/>'
                      for i in range(10, boom_left + 130 + boom_right - 10, 26))
    hook = (f'<path d="M{x + 130 + boom_right - 60} {beam + 8} V{beam + 110}" stroke="{tone}" stroke-width="2"/>'
            f'<path d="M{x + 130 + boom_right - 66} {beam + 110} h12 v10 q-6 8 -12 0 Z" fill="{tone}"/>')
    return (braces + solid(legs, tone) + solid(frame, tone) + solid(boom, tone) + lattice + hook
            + solid(house, tone) + f'<rect x="{x + 44}" y="{beam - 28}" width="14" height="10" fill="{LAMP}" fill-opacity="0.5"/>'
            + f'<path d="M{x - boom_left + 2} {beam - 4} H{x + 128 + boom_right}" stroke="{HAZE}" stroke-opacity="{edge_opacity}" stroke-width="2"/>'
            + snow_cap(x - boom_left, beam - 6, boom_left + 130 + boom_right, 4)
            + lights([(x + 65, top - 4)], DANGER, 3, 0.9))


def cargo_ship(x, waterline, length, tone):
    """A moored freighter, side on: hull, bridge house aft, derricks and a funnel."""
    deck = waterline - 70
    hull = (f'M{x} {deck} L{x + length} {deck - 14} L{x + length - 30} {waterline} L{x + 40} {waterline} Z')
    bridge = rect_d(x + 50, deck - 90, 120, 90)
    funnel = f'M{x + 90} {deck - 90} l8 -44 h40 l-4 44 Z'
    masts = "".join(f'<path d="M{mx} {deck} V{deck - 120} M{mx} {deck - 110} L{mx + 70} {deck - 40}" stroke="{tone}" stroke-width="5"/>'
                    for mx in (x + 260, x + 430))
    portholes = lights([(x + 60 + 24 * i, deck + 20) for i in range((length - 100) // 24)], HAZE, 3, 0.25)
    windows = "".join(f'<rect x="{x + 58 + 22 * i}" y="{deck - 80}" width="14" height="10" fill="{LAMP}" '
                      f'fill-opacity="{0.55 if i in (1, 3) else 0.12}"/>' for i in range(5))
    return (masts + solid(hull, tone) + shade(f'M{x + 20} {deck + 36} H{x + length - 14} L{x + length - 30} {waterline} H{x + 40} Z', 0.35)
            + f'<path d="M{x} {deck} L{x + length} {deck - 14}" stroke="{HAZE}" stroke-opacity="0.35" stroke-width="3"/>'
            + f'<path d="M{x + 30} {deck + 44} L{x + length - 20} {deck + 36}" stroke="{RUST}" stroke-opacity="0.45" stroke-width="6"/>'
            + portholes + solid(bridge, tone) + windows + solid(funnel, tone)
            + f'<path d="M{x + 97} {deck - 124} h38" stroke="{RUST}" stroke-opacity="0.6" stroke-width="8"/>'
            + snow_cap(x + 50, deck - 90, 120, 7) + snow_cap(x + 200, deck - 4, length - 240, 5))


def harbour_far():
    # The far shore across the bay: low hills, a line of cranes and sheds in haze, and the
    # bay itself at the foot of the layer.
    hills = (f'M0 560 Q200 500 420 530 Q640 470 860 520 Q1100 480 1300 515 Q1460 495 1600 560 Z')
    sheds = "".join(f'<rect x="{x}" y="{560 - h}" width="{w}" height="{h}" fill="{HAZE}" fill-opacity="0.22"/>'
                    for x, w, h in ((60, 120, 22), (230, 80, 30), (470, 160, 18), (760, 90, 26), (1010, 140, 20),
                                    (1330, 110, 28)))
    cranes = ""
    for cx, h in ((300, 120), (380, 104), (900, 130), (1180, 110), (1250, 96)):
        cranes += (f'<path d="M{cx} 560 V{560 - h} M{cx - 40} {560 - h + 10} H{cx + 50} M{cx} {560 - h} L{cx + 50} {560 - h + 10} '
                   f'M{cx} {560 - h} L{cx - 40} {560 - h + 10}" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="5"/>')
    shore_lights = lights([(90, 548), (250, 540), (520, 550), (790, 544), (1050, 548), (1360, 542), (1480, 552)], LAMP, 2, 0.55)
    return (f'<path d="{hills}" fill="{HAZE}" fill-opacity="0.14"/>' + sheds + cranes + shore_lights
            + haze_lines(470, 560, 6, 0.03) + water(560))


def harbour_mid():
    # Quay cranes and a freighter moored along the quay; the quay wall at the foot.
    quay = (f'<rect x="0" y="640" width="{SKY_W}" height="60" fill="{SLAB}"/>'
            f'<rect x="0" y="640" width="{SKY_W}" height="4" fill="{HAZE}" fill-opacity="0.3"/>'
            + "".join(f'<rect x="{x}" y="650" width="6" height="50" fill="{NIGHT}" fill-opacity="0.5"/>' for x in range(40, 1600, 160)))
    tone = "#161d24"
    return (cargo_ship(520, 650, 720, tone) + gantry_crane(120, 640, 380, 60, 170, tone, 0.3)
            + gantry_crane(1290, 640, 340, 150, 40, tone, 0.3) + quay)


def harbour_near():
    # Close to the quay: a trawler's bow, stacked containers, a lamp mast with its light out,
    # bollards along the edge, snow on everything.
    c = ""
    stacks = ((60, 600, RUST), (60, 540, "#3c4a52"), (200, 600, OLIVE), (1020, 600, "#3c4a52"), (1020, 540, RUST),
              (1020, 480, OLIVE), (1160, 600, RUST))
    for x, y, colour in stacks:
        box = rect_d(x, y, 140, 60)
        ribs = "".join(f'<path d="M{x + i} {y + 4} V{y + 56}" stroke="{NIGHT}" stroke-opacity="0.45" stroke-width="2"/>'
                       for i in range(12, 140, 12))
        c += (solid(box, colour) + shade(box, 0.55) + ribs
              + f'<path d="M{x + 2} {y + 3} H{x + 138}" stroke="{TEXT}" stroke-opacity="0.18" stroke-width="2"/>')
    for x, y in ((60, 540), (1020, 480), (200, 600), (1160, 600)):
        c += snow_cap(x, y, 140, 6)
    bow = f'M430 700 L420 560 L520 520 L760 528 L760 700 Z'
    house = rect_d(600, 470, 110, 58)
    c += (f'<path d="M660 470 V380 M660 400 L560 522 M660 400 L740 524" stroke="#131a21" stroke-width="5"/>'
          + solid(bow, "#131a21") + shade("M430 640 H760 V700 H436 Z", 0.3)
          + f'<path d="M422 560 L520 520 L760 528" stroke="{HAZE}" stroke-opacity="0.35" stroke-width="3"/>'
          + f'<path d="M432 600 L760 604" stroke="{RUST}" stroke-opacity="0.5" stroke-width="6"/>'
          + solid(house, "#131a21") + f'<rect x="612" y="484" width="20" height="14" fill="{HAZE}" fill-opacity="0.2"/>'
          + f'<rect x="646" y="484" width="20" height="14" fill="{LAMP}" fill-opacity="0.45"/>'
          + snow_cap(600, 470, 110, 7) + snow_cap(520, 522, 230, 5))
    # the lamp mast, its light long out, and bollards with ropes along the edge
    c += (f'<path d="M900 700 V300 M900 306 H960" stroke="#131a21" stroke-width="8"/>'
          f'<path d="M948 306 h26 l-6 14 h-14 Z" fill="#131a21" {INK2}/>')
    for bx in (330, 820, 1420):
        c += (f'<path d="M{bx} 700 V676 q0 -8 10 -8 h12 q10 0 10 8 V700 Z" fill="#131a21" {INK2}/>'
              f'<path d="M{bx + 16} 676 Q{bx + 60} 640 {bx + 110} 600" fill="none" stroke="{FLESH}" stroke-opacity="0.45" stroke-width="4"/>')
    return c


def bollard(x):
    return (f'<path d="M{x} {FLOOR} V{FLOOR - 30} q0 -10 14 -10 h16 q14 0 14 10 V{FLOOR} Z" fill="{CONCRETE}" {INK}/>'
            + shade(f'M{x + 28} {FLOOR} V{FLOOR - 36} q16 0 16 6 V{FLOOR} Z', 0.5)
            + f'<rect x="{x - 6}" y="{FLOOR - 44}" width="56" height="8" rx="3" fill="{SLAB}" {INK2}/>'
            + snow_cap(x - 6, FLOOR - 44, 56, 5))


def pallet_stack(x):
    fish = "".join(f'<rect x="{x + 6 + 38 * i}" y="{FLOOR - 58 - 30 * j}" width="34" height="26" fill="{CONCRETE if (i + j) % 2 else FLESH}" '
                   f'fill-opacity="0.9" {INK2}/>' for j in range(2) for i in range(3 - j))
    net = (f'<path d="M{x + 120} {FLOOR} Q{x + 150} {FLOOR - 70} {x + 200} {FLOOR - 40} Q{x + 230} {FLOOR - 10} {x + 250} {FLOOR} Z" '
           f'fill="{OLIVE}" fill-opacity="0.55" {INK2}/>'
           + "".join(f'<path d="M{x + 130 + 14 * i} {FLOOR} L{x + 160 + 10 * i} {FLOOR - 52 + 4 * i}" stroke="{NIGHT}" '
                     f'stroke-opacity="0.5" stroke-width="1.5"/>' for i in range(8))
           + f'<circle cx="{x + 198}" cy="{FLOOR - 34}" r="7" fill="{DANGER}" fill-opacity="0.7" {INK2}/>')
    return (f'<rect x="{x}" y="{FLOOR - 16}" width="122" height="16" fill="{RUST}" {INK}/>'
            + shade(rect_d(x, FLOOR - 16, 122, 16), 0.45) + fish + net + snow_cap(x + 6, FLOOR - 88, 68, 5))


def container(x, colour):
    box = rect_d(x, FLOOR - 130, 300, 130)
    ribs = "".join(f'<path d="M{x + i} {FLOOR - 124} V{FLOOR - 6}" stroke="{NIGHT}" stroke-opacity="0.45" stroke-width="2.5"/>'
                   for i in range(16, 300, 16))
    return (solid(box, colour) + shade(box, 0.5) + ribs
            + f'<path d="M{x + 3} {FLOOR - 126} H{x + 297}" stroke="{TEXT}" stroke-opacity="0.2" stroke-width="3"/>'
            + f'<rect x="{x}" y="{FLOOR - 130}" width="300" height="130" fill="none" {INK}/>'
            + f'<path d="M{x + 220} {FLOOR - 120} V{FLOOR - 10} M{x + 260} {FLOOR - 120} V{FLOOR - 10}" stroke="{NIGHT}" stroke-width="4"/>'
            + f'<path d="M{x + 40} {FLOOR - 100} q30 40 10 80" stroke="{NIGHT}" stroke-opacity="0.4" stroke-width="6" fill="none"/>'
            + snow_cap(x, FLOOR - 130, 300, 8))


def quay_lamp(x):
    return (f'<path d="M{x} {FLOOR} V{FLOOR - 190} q0 -14 20 -14 h18" fill="none" stroke="{SLAB}" stroke-width="8"/>'
            f'<path d="M{x} {FLOOR} V{FLOOR - 190} q0 -14 20 -14 h18" fill="none" stroke="{HAZE}" stroke-opacity="0.25" stroke-width="2"/>'
            f'<path d="M{x + 30} {FLOOR - 206} h22 l-4 10 h-14 Z" fill="{SLAB}" {INK2}/>'
            # a life ring on its stand beside the lamp
            f'<rect x="{x + 40}" y="{FLOOR - 96}" width="8" height="96" fill="{SLAB}" {INK2}/>'
            f'<circle cx="{x + 44}" cy="{FLOOR - 112}" r="22" fill="none" stroke="{NIGHT}" stroke-width="16"/>'
            f'<circle cx="{x + 44}" cy="{FLOOR - 112}" r="22" fill="none" stroke="{DANGER}" stroke-opacity="0.8" stroke-width="11" '
            f'stroke-dasharray="17.3 17.3"/>'
            f'<circle cx="{x + 44}" cy="{FLOOR - 112}" r="22" fill="none" stroke="{TEXT}" stroke-opacity="0.55" stroke-width="11" '
            f'stroke-dasharray="17.3 17.3" stroke-dashoffset="17.3"/>')


def harbour_cells():
    cells = [
        # 0: bollards and a mooring rope along the quay edge, drifts between them
        bollard(60) + bollard(280) + drift(110, 150, 10)
        + f'<path d="M82 {FLOOR - 40} Q180 {FLOOR - 4} 302 {FLOOR - 40}" fill="none" stroke="{FLESH}" stroke-opacity="0.7" stroke-width="5"/>',
        # 1: fish crates on a pallet and a heap of net with its float
        pallet_stack(70) + drift(10, 90, 8),
        # 2: a rusted container left on the quay
        container(50, RUST) + drift(330, 70, 9),
        # 3: a quay lamp, dead, and a life ring on its stand
        quay_lamp(170) + drift(40, 170, 12) + use("rubble", 290, FLOOR, ' transform="scale(1)"'),
    ]
    rooms = [
        # 4: the fish store: crates stacked on pallets, a hook on its chain, nets hung to dry
        use("backwall") + use("stains")
        + f'<path d="M0 30 Q100 70 200 32 T400 28" fill="none" stroke="{OLIVE}" stroke-opacity="0.5" stroke-width="14"/>'
        + "".join(f'<path d="M{20 + 30 * i} 34 L{30 + 30 * i} 70" stroke="{NIGHT}" stroke-opacity="0.45" stroke-width="2"/>'
                  for i in range(12))
        + use("lamp_cone", 290) + use("crate", 24, FLOOR) + use("crate", 88, FLOOR) + use("crate", 56, FLOOR - 52)
        + f'<path d="M200 0 V120" stroke="{NIGHT}" stroke-width="4" stroke-dasharray="6 4"/>'
        + f'<path d="M192 120 h16 v10 q0 16 -12 16 q-10 0 -10 -8" fill="none" stroke="{CONCRETE}" stroke-width="5"/>'
        + use("barrel", 330, FLOOR) + use("lamp", 290) + use("slab", 0, FLOOR),
        # 5: the cold store: a heavy door with its frost, racks, a breath of cold on the floor
        use("backwall") + f'<rect x="0" y="0" width="400" height="225" fill="{HAZE}" fill-opacity="0.08"/>'
        + f'<rect x="40" y="52" width="120" height="173" fill="{CONCRETE}" {INK}/>'
        + shade(rect_d(40, 52, 120, 173), 0.35)
        + f'<rect x="138" y="120" width="14" height="40" rx="3" fill="{SLAB}" {INK2}/>'
        + f'<path d="M40 60 Q70 70 100 58 T160 62" fill="none" stroke="{SNOW}" stroke-opacity="0.6" stroke-width="5"/>'
        + "".join(f'<path d="M{190 + 60 * i} 40 V{FLOOR}" stroke="{SLAB}" stroke-width="6"/>' for i in range(4))
        + "".join(f'<path d="M186 {y} H374" stroke="{SLAB}" stroke-width="6"/>' for y in (80, 140, 200))
        + "".join(f'<rect x="{198 + 44 * i}" y="{y - 26}" width="30" height="26" fill="{HAZE}" fill-opacity="0.55" {INK2}/>'
                  for y in (80, 140, 200) for i in range(4) if (i * 7 + y) % 3)
        + use("wall_lamp", 100, 30)
        + f'<path d="M0 {FLOOR} Q80 {FLOOR - 16} 200 {FLOOR - 8} Q300 {FLOOR - 18} 400 {FLOOR} Z" fill="{SNOW}" fill-opacity="0.18"/>'
        + use("slab", 0, FLOOR),
    ]
    return cells + rooms


# ---------------------------------------------------------------------------------------
# The airfield
# ---------------------------------------------------------------------------------------

def hangar(x, foot, w, h, tone, doors=True):
    """An arched hangar, its doors to the field."""
    top = foot - h
    shell = f'M{x} {foot} V{top + h * 0.35} Q{x + w / 2} {top - h * 0.25} {x + w} {top + h * 0.35} V{foot} Z'
    ribs = "".join(f'<path d="M{x + w * i / 6:.0f} {foot} V{top + h * 0.35 - (h * 0.3) * (1 - abs(3 - i) / 3):.0f}" '
                   f'stroke="{NIGHT}" stroke-opacity="0.35" stroke-width="2"/>' for i in range(1, 6))
    door = ""
    if doors:
        door = (f'<rect x="{x + w * 0.15:.0f}" y="{foot - h * 0.55:.0f}" width="{w * 0.7:.0f}" height="{h * 0.55:.0f}" '
                f'fill="{NIGHT}" fill-opacity="0.45"/>'
                + "".join(f'<path d="M{x + w * (0.15 + 0.1 * i):.0f} {foot - h * 0.55:.0f} V{foot}" stroke="{NIGHT}" '
                          f'stroke-opacity="0.4" stroke-width="2"/>' for i in range(1, 7)))
    return (solid(shell, tone) + ribs + door
            + f'<path d="M{x + 4} {top + h * 0.33:.0f} Q{x + w / 2} {top - h * 0.27:.0f} {x + w - 4} {top + h * 0.33:.0f}" fill="none" '
            f'stroke="{SNOW}" stroke-opacity="0.7" stroke-width="6"/>')


def control_tower(x, foot, h, tone):
    shaft = f'M{x} {foot} V{foot - h} H{x + 60} V{foot} Z'
    cab_y = foot - h - 60
    cab = f'M{x - 30} {cab_y + 60} L{x - 40} {cab_y} H{x + 100} L{x + 90} {cab_y + 60} Z'
    glass = f'M{x - 28} {cab_y + 46} L{x - 34} {cab_y + 12} H{x + 94} L{x + 88} {cab_y + 46} Z'
    return (solid(shaft, tone) + shade(rect_d(x + 40, foot - h, 20, h), 0.3) + solid(cab, tone)
            + f'<path d="{glass}" fill="{HAZE}" fill-opacity="0.2"/>'
            + "".join(f'<path d="M{x - 10 + 26 * i} {cab_y + 12} V{cab_y + 46}" stroke="{tone}" stroke-width="4"/>'
                      for i in range(5))
            + f'<rect x="{x + 4}" y="{cab_y + 22}" width="16" height="12" fill="{LAMP}" fill-opacity="0.4"/>'
            + f'<rect x="{x - 44}" y="{cab_y - 10}" width="148" height="10" fill="{tone}" {INK2}/>'
            + snow_cap(x - 44, cab_y - 10, 148, 6)
            + f'<path d="M{x + 30} {cab_y - 10} V{cab_y - 60}" stroke="{tone}" stroke-width="4"/>'
            + lights([(x + 30, cab_y - 62)], DANGER, 3.5, 0.95)
            + "".join(f'<rect x="{x + 22}" y="{foot - h + 30 + 50 * i}" width="16" height="10" fill="{NIGHT}" fill-opacity="0.6"/>'
                      for i in range(int(h // 50) - 1)))


def airfield_far():
    # The flat field to a low horizon: far hangars and a beacon mast in haze, the approach
    # lights running out to the edge.
    ground = f'M0 620 Q400 612 800 616 T1600 620 Z'
    far_sheds = "".join(
        f'<path d="M{x} 620 V{620 - h * 0.6:.0f} Q{x + w / 2} {620 - h * 1.2:.0f} {x + w} {620 - h * 0.6:.0f} V620 Z" '
        f'fill="{HAZE}" fill-opacity="0.2"/>'
        for x, w, h in ((80, 180, 40), (300, 120, 30), (820, 220, 46), (1090, 140, 34), (1380, 160, 38)))
    mast = (f'<path d="M640 620 L660 420 L680 620 M648 540 H672 M652 480 H668" fill="none" stroke="{HAZE}" '
            f'stroke-opacity="0.28" stroke-width="4"/>' + lights([(660, 416)], DANGER, 3.2, 0.8))
    approach = lights([(x, 640 + (x % 3)) for x in range(20, 1600, 46)], LAMP, 2.2, 0.6)
    blue = lights([(x + 23, 664) for x in range(20, 1600, 92)], "#6f9fd8", 2, 0.55)
    return (f'<path d="{ground}" fill="{HAZE}" fill-opacity="0.1"/>' + far_sheds + mast + haze_lines(540, 620, 6, 0.03)
            + f'<rect x="0" y="620" width="{SKY_W}" height="80" fill="{SLAB}" fill-opacity="0.7"/>'
            + f'<rect x="0" y="620" width="{SKY_W}" height="2" fill="{HAZE}" fill-opacity="0.3"/>'
            + approach + blue)


def airfield_mid():
    tone = "#161d24"
    radar = (f'<path d="M1180 650 V390" stroke="{tone}" stroke-width="8"/>'
             f'<path d="M1130 390 Q1180 340 1230 390 Q1180 372 1130 390 Z" fill="{tone}" {INK2}/>'
             f'<path d="M1180 390 V360" stroke="{tone}" stroke-width="4"/>')
    tanks = "".join(f'<path d="M{x} 650 V612 Q{x + 40} 596 {x + 80} 612 V650 Z" fill="{tone}" {INK2}/>'
                    + snow_cap(x + 6, 606, 68, 5) for x in (1300, 1400))
    apron = (f'<rect x="0" y="650" width="{SKY_W}" height="50" fill="{SLAB}"/>'
             f'<rect x="0" y="650" width="{SKY_W}" height="3" fill="{HAZE}" fill-opacity="0.3"/>')
    return (hangar(40, 650, 440, 320, tone) + hangar(520, 650, 320, 250, tone) + control_tower(940, 650, 420, tone)
            + radar + tanks + apron)


def airfield_near():
    # A broken airliner on its belly beside the apron: the fuselage torn open behind the wing,
    # its ribs bare, the tail fin standing, an engine fallen from the wing. Then a floodlight
    # mast with one lamp still burning, boarding stairs, a de-icing truck and the perimeter
    # fence with its gate.
    tone, edge = "#131a21", "#1b242d"
    fore = 'M470 690 L472 612 L760 600 Q800 602 818 630 Q826 660 800 690 Z'
    aft = 'M120 690 Q108 626 170 612 L420 608 L424 690 Z'
    tail = 'M122 622 L52 424 H104 L236 610 Z'
    stab = 'M60 600 L14 588 L22 604 L120 618 Z'
    wing = 'M520 690 L610 652 L760 654 L700 690 Z'
    c = (solid(stab, tone) + solid(tail, tone) + shade("M80 500 L104 424 L236 610 L150 610 Z", 0.3)
         + f'<path d="M70 470 L206 606" stroke="{DANGER}" stroke-opacity="0.45" stroke-width="10"/>'
         + snow_cap(52, 424, 52, 5))
    # the aft section and the torn end: ribs and hanging cables in the gap
    c += (solid(aft, tone) + shade("M120 664 H424 V690 H124 Z", 0.35)
          + f'<path d="M170 614 L420 610" stroke="{HAZE}" stroke-opacity="0.35" stroke-width="3"/>'
          + f'<path d="M130 652 L424 648" stroke="{DANGER}" stroke-opacity="0.35" stroke-width="6"/>'
          + lights([(190 + 26 * i, 630) for i in range(9)], HAZE, 4, 0.2) + snow_cap(170, 612, 250, 6))
    ribs = "".join(f'<path d="M{x} 690 Q{x - 6} {650} {x + 4} {612 + (x - 424) // 8}" fill="none" stroke="{edge}" stroke-width="5"/>'
                   for x in (432, 446, 460))
    cables = "".join(f'<path d="M{x} 616 q6 {h // 2} -2 {h}" fill="none" stroke="{HAZE}" stroke-opacity="0.25" stroke-width="2"/>'
                     for x, h in ((438, 40), (452, 56), (466, 30)))
    c += ribs + cables
    # the fore section: cockpit, door, windows, the wing and the engine lying under it
    c += (solid(fore, tone) + shade("M472 664 H812 Q806 680 800 690 H470 Z", 0.35)
          + f'<path d="M474 613 L760 602 Q792 604 806 620" fill="none" stroke="{HAZE}" stroke-opacity="0.35" stroke-width="3"/>'
          + f'<path d="M474 652 L814 646" stroke="{DANGER}" stroke-opacity="0.35" stroke-width="6"/>'
          + lights([(496 + 26 * i, 628) for i in range(9) if i != 4], HAZE, 4, 0.2)
          + f'<path d="M780 618 L800 622 L806 634 L782 632 Z" fill="{HAZE}" fill-opacity="0.28"/>'
          + f'<rect x="592" y="616" width="22" height="40" rx="3" fill="none" stroke="{HAZE}" stroke-opacity="0.25" stroke-width="2"/>'
          + snow_cap(474, 610, 290, 6)
          + solid(wing, tone) + f'<path d="M612 653 L758 655" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="2"/>'
          + solid("M640 700 Q628 676 652 670 H720 Q740 672 738 700 Z", edge)
          + f'<ellipse cx="650" cy="686" rx="8" ry="13" fill="{NIGHT}"/>' + snow_cap(654, 670, 64, 4))
    # the floodlight mast: lattice, a cage of lamps, one still lit
    lattice = "".join(f'<path d="M{1038 + (6 if k % 2 else 0)} {700 - 34 * k} L{1062 - (6 if k % 2 else 0)} {666 - 34 * k}" '
                      f'stroke="{tone}" stroke-width="3"/>' for k in range(10))
    c += (f'<path d="M1036 700 L1044 336 M1064 700 L1056 336" stroke="{tone}" stroke-width="6"/>' + lattice
          + f'<rect x="1004" y="312" width="92" height="28" fill="{tone}" {INK2}/>'
          + "".join(f'<rect x="{1010 + 21 * i}" y="317" width="15" height="17" fill="{LAMP if i == 2 else HAZE}" '
                    f'fill-opacity="{0.55 if i == 2 else 0.22}"/>' for i in range(4))
          + f'<path d="M1056 340 L980 700 H1160 Z" fill="{LAMP}" fill-opacity="0.035"/>' + snow_cap(1004, 312, 92, 5))
    # boarding stairs on their truck
    steps = "".join(f'<path d="M{1190 + 11 * k} {690 - 9 * k} h11 v9" fill="none" stroke="{tone}" stroke-width="3"/>' for k in range(9))
    c += (solid("M1170 700 V676 H1330 V700 Z", tone) + "".join(f'<circle cx="{x}" cy="698" r="10" fill="{tone}" {INK2}/>' for x in (1192, 1304))
          + steps + f'<path d="M1190 662 L1290 580 H1320 V600" fill="none" stroke="{tone}" stroke-width="4"/>'
          + solid("M1288 584 H1330 V676 H1288 Z", tone) + snow_cap(1288, 584, 42, 4)
          + f'<rect x="1296" y="640" width="20" height="12" fill="{HAZE}" fill-opacity="0.18"/>')
    # the de-icing truck, its boom folded
    c += (solid("M1380 700 V640 L1400 620 H1440 V640 H1560 V700 Z", tone)
          + f'<path d="M1404 624 H1436 V640 H1392 Z" fill="{HAZE}" fill-opacity="0.2"/>'
          + f'<path d="M1450 640 L1520 600 L1556 612" fill="none" stroke="{tone}" stroke-width="7"/>'
          + solid("M1548 604 h22 v16 h-22 Z", tone) + lights([(1412, 616)], DANGER, 3, 0.8)
          + "".join(f'<circle cx="{x}" cy="698" r="12" fill="{tone}" {INK2}/>' for x in (1404, 1480, 1530))
          + snow_cap(1440, 640, 120, 5))
    # the fence along the field, chain-link between posts, its gate by the stairs
    fence = ("".join(f'<path d="M{x} 700 V604 l10 -10" fill="none" stroke="{tone}" stroke-width="6"/>' for x in range(860, 1601, 140))
             + f'<path d="M860 612 H1600 M860 660 H1600" stroke="{tone}" stroke-width="3"/>'
             + "".join(f'<path d="M{x} 612 L{x + 16} 660 M{x + 16} 612 L{x} 660" stroke="{tone}" stroke-opacity="0.6" stroke-width="1.5"/>'
                       for x in range(860, 1600, 16))
             + f'<path d="M860 600 L1600 600" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="2" stroke-dasharray="5 5"/>'
             + f'<rect x="1130" y="624" width="34" height="22" fill="{TEXT}" fill-opacity="0.3" {INK2}/>'
             + f'<path d="M1136 640 L1158 628" stroke="{DANGER}" stroke-opacity="0.6" stroke-width="4"/>')
    drifts = "".join(f'<path d="M{x} 700 Q{x + w * 0.3} {700 - h} {x + w * 0.6} {700 - h * 0.7} Q{x + w * 0.85} {700 - h} {x + w} 700 Z" '
                     f'fill="{SNOW}" fill-opacity="0.55"/>' for x, w, h in ((100, 260, 14), (560, 200, 10), (900, 180, 12), (1340, 240, 12)))
    return fence + c + drifts


def edge_light(x, colour):
    return (f'<rect x="{x - 3}" y="{FLOOR - 18}" width="6" height="18" fill="{SLAB}" {INK2}/>'
            f'<circle cx="{x}" cy="{FLOOR - 22}" r="12" fill="{colour}" fill-opacity="0.14"/>'
            f'<rect x="{x - 6}" y="{FLOOR - 28}" width="12" height="10" rx="3" fill="{colour}" fill-opacity="0.9" {INK2}/>')


def baggage_cart(x):
    carts = ""
    for i in range(2):
        cx = x + i * 150
        carts += (f'<rect x="{cx}" y="{FLOOR - 44}" width="130" height="14" fill="{CONCRETE}" {INK}/>'
                  f'<path d="M{cx} {FLOOR - 44} V{FLOOR - 110} M{cx + 130} {FLOOR - 44} V{FLOOR - 110}" stroke="{SLAB}" stroke-width="6"/>'
                  f'<path d="M{cx} {FLOOR - 110} H{cx + 130}" stroke="{SLAB}" stroke-width="5"/>'
                  f'<circle cx="{cx + 22}" cy="{FLOOR - 14}" r="13" fill="{SLAB}" {INK2}/>'
                  f'<circle cx="{cx + 108}" cy="{FLOOR - 14}" r="13" fill="{SLAB}" {INK2}/>')
        cases = ((cx + 8, 44, 34, RUST), (cx + 56, 40, 28, OLIVE), (cx + 20, 52, 26, FLESH), (cx + 86, 36, 40, "#3c4a52"))
        for bx, bw, bh, colour in cases[: 3 + i]:
            base = FLOOR - 44 if bx not in (cx + 20,) else FLOOR - 44 - 34
            carts += (f'<rect x="{bx}" y="{base - bh}" width="{bw}" height="{bh}" rx="4" fill="{colour}" fill-opacity="0.85" {INK2}/>'
                      f'<path d="M{bx + bw / 2 - 6} {base - bh} v-5 h12 v5" fill="none" stroke="{NIGHT}" stroke-width="2"/>')
        carts += snow_cap(cx, FLOOR - 110, 130, 5)
    return carts + f'<path d="M{x + 130} {FLOOR - 30} H{x + 150}" stroke="{SLAB}" stroke-width="5"/>'


def fuel_bowser(x):
    tank = f'M{x + 110} {FLOOR - 40} V{FLOOR - 108} Q{x + 110} {FLOOR - 118} {x + 124} {FLOOR - 118} H{x + 318} Q{x + 330} {FLOOR - 118} {x + 330} {FLOOR - 106} V{FLOOR - 40} Z'
    cab = f'M{x} {FLOOR - 40} V{FLOOR - 96} L{x + 20} {FLOOR - 120} H{x + 100} V{FLOOR - 40} Z'
    return (solid(tank, CONCRETE) + shade(tank, 0.5)
            + f'<path d="M{x + 112} {FLOOR - 110} H{x + 328}" stroke="{TEXT}" stroke-opacity="0.2" stroke-width="3"/>'
            + f'<path d="M{x + 110} {FLOOR - 70} H{x + 330}" stroke="{DANGER}" stroke-opacity="0.55" stroke-width="8"/>'
            + solid(cab, RUST) + shade(cab, 0.55)
            + f'<path d="M{x + 14} {FLOOR - 94} L{x + 26} {FLOOR - 110} H{x + 70} V{FLOOR - 94} Z" fill="{NIGHT}"/>'
            + f'<rect x="{x}" y="{FLOOR - 44}" width="334" height="12" fill="{SLAB}" {INK2}/>'
            + "".join(f'<circle cx="{x + wx}" cy="{FLOOR - 18}" r="18" fill="{SLAB}" {INK2}/>'
                      f'<circle cx="{x + wx}" cy="{FLOOR - 18}" r="6" fill="{CONCRETE}"/>' for wx in (50, 210, 290))
            + snow_cap(x + 112, FLOOR - 118, 216, 7) + snow_cap(x + 20, FLOOR - 120, 80, 5))


def windsock(x):
    return (f'<path d="M{x} {FLOOR} V{FLOOR - 200}" stroke="{SLAB}" stroke-width="7"/>'
            f'<path d="M{x} {FLOOR - 200} V{FLOOR - 60}" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="2"/>'
            f'<path d="M{x + 2} {FLOOR - 196} L{x + 110} {FLOOR - 170} L{x + 108} {FLOOR - 156} L{x + 2} {FLOOR - 164} Z" '
            f'fill="{DANGER}" fill-opacity="0.8" {INK2}/>'
            f'<path d="M{x + 30} {FLOOR - 189} L{x + 30} {FLOOR - 163} M{x + 70} {FLOOR - 180} L{x + 70} {FLOOR - 160}" '
            f'stroke="{TEXT}" stroke-opacity="0.6" stroke-width="12"/>'
            f'<path d="M{x - 20} {FLOOR} L{x} {FLOOR - 16} L{x + 20} {FLOOR} Z" fill="{SLAB}" {INK2}/>')


def cone(x):
    return (f'<path d="M{x} {FLOOR} L{x + 12} {FLOOR - 38} H{x + 20} L{x + 32} {FLOOR} Z" fill="{RUST}" {INK2}/>'
            f'<path d="M{x + 7} {FLOOR - 16} H{x + 25}" stroke="{TEXT}" stroke-opacity="0.6" stroke-width="5"/>')


def airfield_cells():
    cells = [
        # 0: the runway's edge lights, one still burning amber, a drift across them
        edge_light(60, LAMP) + edge_light(200, "#6f9fd8") + edge_light(340, "#6f9fd8") + drift(120, 200, 14)
        + f'<path d="M0 {FLOOR - 1} H400" stroke="{TEXT}" stroke-opacity="0.25" stroke-width="3" stroke-dasharray="40 30"/>',
        # 1: a baggage train left on the apron
        baggage_cart(40) + drift(0, 60, 8),
        # 2: a fuel bowser, burnt out
        fuel_bowser(30) + drift(300, 90, 10),
        # 3: the windsock and a line of marker cones
        windsock(120) + cone(230) + cone(290) + cone(350) + drift(10, 120, 12),
    ]
    rooms = [
        # 4: a hangar bay: an engine on its stand, a propeller on the wall, the tool chest
        use("backwall")
        + "".join(f'<path d="M{x} 0 V225" stroke="{SLAB}" stroke-width="10"/>' for x in (100, 300))
        + f'<path d="M0 18 H400" stroke="{SLAB}" stroke-width="12"/>'
        + use("lamp_cone", 200)
        + f'<g transform="translate(320 90)"><path d="M-4 -60 Q6 -30 4 0 Q6 30 -4 60 L4 60 Q14 30 12 0 Q14 -30 4 -60 Z" '
        f'fill="{CONCRETE}" {INK2}/><circle cx="4" cy="0" r="10" fill="{SLAB}" {INK2}/></g>'
        + f'<rect x="150" y="{FLOOR - 40}" width="110" height="10" fill="{RUST}" {INK2}/>'
        + f'<path d="M160 {FLOOR - 30} L150 {FLOOR} M250 {FLOOR - 30} L260 {FLOOR}" stroke="{SLAB}" stroke-width="7"/>'
        + f'<path d="M140 {FLOOR - 40} V{FLOOR - 104} Q140 {FLOOR - 120} 160 {FLOOR - 120} H262 L282 {FLOOR - 98} V{FLOOR - 62} L262 {FLOOR - 40} Z" '
        f'fill="{CONCRETE}" {INK}/>'
        + shade(f'M140 {FLOOR - 70} H282 V{FLOOR - 62} L262 {FLOOR - 40} H140 Z', 0.45)
        + "".join(f'<path d="M{170 + 18 * i} {FLOOR - 116} V{FLOOR - 46}" stroke="{NIGHT}" stroke-opacity="0.4" stroke-width="2"/>'
                  for i in range(5))
        + f'<circle cx="268" cy="{FLOOR - 80}" r="10" fill="{SLAB}" {INK2}/>'
        + f'<rect x="24" y="{FLOOR - 70}" width="70" height="70" fill="{DANGER}" fill-opacity="0.6" {INK}/>'
        + shade(rect_d(24, FLOOR - 70, 70, 70), 0.4)
        + "".join(f'<path d="M28 {FLOOR - 70 + 16 * i} H90" stroke="{NIGHT}" stroke-width="2.5"/>' for i in range(1, 4))
        + use("lamp", 200) + use("slab", 0, FLOOR),
        # 5: the terminal hall: a row of seats under a dead departures board, the belt
        use("backwall") + use("stains")
        + f'<rect x="60" y="40" width="180" height="70" fill="{NIGHT}" {INK}/>'
        + "".join(f'<rect x="72" y="{50 + 12 * i}" width="{70 + (i * 37) % 80}" height="5" fill="{LAMP}" fill-opacity="{0.5 if i == 1 else 0.14}"/>'
                  for i in range(5))
        + f'<path d="M150 0 V40" stroke="{NIGHT}" stroke-width="3"/>'
        + use("window", 268, 30)
        + "".join(f'<path d="M{30 + 46 * i} {FLOOR - 30} v-34 q0 -6 6 -6 h26 q6 0 6 6 v10 h4" fill="{CONCRETE}" {INK2}/>'
                  for i in range(5))
        + f'<rect x="24" y="{FLOOR - 34}" width="240" height="8" fill="{SLAB}" {INK2}/>'
        + "".join(f'<path d="M{40 + 92 * i} {FLOOR - 26} V{FLOOR}" stroke="{SLAB}" stroke-width="5"/>' for i in range(3))
        + f'<rect x="280" y="{FLOOR - 36}" width="120" height="36" fill="{SLAB}" {INK}/>'
        + f'<rect x="296" y="{FLOOR - 58}" width="46" height="22" rx="4" fill="{OLIVE}" fill-opacity="0.8" {INK2}/>'
        + use("wall_lamp", 40, 130) + use("slab", 0, FLOOR),
    ]
    return cells + rooms


# ---------------------------------------------------------------------------------------
# The army post
# ---------------------------------------------------------------------------------------

def watchtower(x, foot, h, tone):
    """A guard tower on four splayed legs, a hut with a slit on top."""
    hut_y = foot - h
    legs = (f'<path d="M{x} {foot} L{x + 14} {hut_y + 40} M{x + 90} {foot} L{x + 76} {hut_y + 40} '
            f'M{x + 6} {foot - 40} L{x + 84} {foot - 90} M{x + 84} {foot - 40} L{x + 6} {foot - 90} '
            f'M{x + 10} {foot - 130} L{x + 80} {foot - 170} M{x + 80} {foot - 130} L{x + 10} {foot - 170}" '
            f'stroke="{tone}" stroke-width="6"/>')
    hut = rect_d(x - 4, hut_y, 98, 42)
    roof = f'M{x - 16} {hut_y} L{x + 45} {hut_y - 26} L{x + 106} {hut_y} Z'
    return (legs + solid(hut, tone) + f'<rect x="{x + 8}" y="{hut_y + 12}" width="74" height="10" fill="{NIGHT}"/>'
            + f'<rect x="{x + 30}" y="{hut_y + 13}" width="14" height="8" fill="{LAMP}" fill-opacity="0.4"/>'
            + solid(roof, tone) + f'<path d="M{x - 14} {hut_y} L{x + 45} {hut_y - 24} L{x + 104} {hut_y}" fill="none" '
            f'stroke="{SNOW}" stroke-opacity="0.75" stroke-width="5"/>')


def quonset(x, foot, w, h, tone):
    shell = f'M{x} {foot} V{foot - h * 0.4} Q{x} {foot - h} {x + w * 0.2} {foot - h} H{x + w * 0.8} Q{x + w} {foot - h} {x + w} {foot - h * 0.4} V{foot} Z'
    ribs = "".join(f'<path d="M{x + w * i / 8:.0f} {foot - h + 2} V{foot}" stroke="{NIGHT}" stroke-opacity="0.3" stroke-width="2"/>'
                   for i in range(1, 8))
    return (solid(shell, tone) + ribs
            + f'<rect x="{x + w * 0.45:.0f}" y="{foot - h * 0.5:.0f}" width="{w * 0.1:.0f}" height="{h * 0.5:.0f}" fill="{NIGHT}" fill-opacity="0.5"/>'
            + f'<path d="M{x + 6} {foot - h * 0.5:.0f} Q{x + 6} {foot - h + 4} {x + w * 0.2:.0f} {foot - h + 4} H{x + w * 0.8:.0f} '
            f'Q{x + w - 6} {foot - h + 4} {x + w - 6} {foot - h * 0.5:.0f}" fill="none" stroke="{SNOW}" stroke-opacity="0.7" stroke-width="6"/>')


def tank(x, foot, tone, scale=1.0):
    k = scale
    hull = f'M{x} {foot - 20 * k} L{x + 20 * k} {foot - 52 * k} H{x + 250 * k} L{x + 270 * k} {foot - 20 * k} L{x + 250 * k} {foot} H{x + 20 * k} Z'
    turret = f'M{x + 80 * k} {foot - 52 * k} L{x + 96 * k} {foot - 84 * k} H{x + 176 * k} L{x + 190 * k} {foot - 52 * k} Z'
    gun = rect_d(x + 186 * k, foot - 76 * k, 130 * k, 9 * k)
    wheels = "".join(f'<circle cx="{x + (40 + 38 * i) * k:.0f}" cy="{foot - 14 * k:.0f}" r="{11 * k:.0f}" fill="{NIGHT}" fill-opacity="0.5"/>'
                     for i in range(6))
    return (solid(gun, tone) + solid(hull, tone) + wheels + solid(turret, tone)
            + snow_cap(x + 96 * k, foot - 84 * k, 80 * k, 5) + snow_cap(x + 22 * k, foot - 52 * k, 226 * k, 4))


def wire_fence(x0, x1, foot, tone, h=90):
    posts = "".join(f'<path d="M{x} {foot} V{foot - h} l14 -16" stroke="{tone}" stroke-width="6" fill="none"/>' for x in range(x0, x1 + 1, 140))
    strands = "".join(f'<path d="M{x0} {foot - h + 14 * i} H{x1}" stroke="{tone}" stroke-width="2.5"/>' for i in range(6))
    coil = "".join(f'<circle cx="{x}" cy="{foot - h - 12}" r="10" fill="none" stroke="{tone}" stroke-width="2"/>'
                   for x in range(x0 + 6, x1, 14))
    return posts + strands + coil


def army_far():
    ridge = f'M0 600 Q160 540 340 560 Q520 500 720 548 Q900 520 1080 556 Q1280 498 1440 540 Q1520 560 1600 600 Z'
    towers = ""
    for tx in (240, 780, 1330):
        towers += (f'<path d="M{tx} 560 L{tx + 10} 480 M{tx + 40} 560 L{tx + 30} 480" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="4"/>'
                   f'<rect x="{tx - 4}" y="462" width="48" height="20" fill="{HAZE}" fill-opacity="0.3"/>')
    mast = (f'<path d="M1040 556 L1056 360 L1072 556 M1046 480 H1066 M1050 420 H1062" fill="none" stroke="{HAZE}" '
            f'stroke-opacity="0.26" stroke-width="4"/>' + lights([(1056, 356)], DANGER, 3, 0.8))
    return (f'<path d="{ridge}" fill="{HAZE}" fill-opacity="0.16"/>' + towers + mast
            + haze_lines(520, 600, 6, 0.03) + f'<rect x="0" y="600" width="{SKY_W}" height="100" fill="{HAZE}" fill-opacity="0.1"/>'
            + lights([(300, 470), (820, 470), (1370, 470)], LAMP, 2.2, 0.5))


def army_mid():
    tone = "#161d24"
    dish = (f'<path d="M1330 650 V520" stroke="{tone}" stroke-width="8"/>'
            f'<path d="M1280 470 Q1300 540 1380 528 Z" fill="{tone}" {INK2}/><path d="M1330 520 L1300 496" stroke="{tone}" stroke-width="4"/>')
    yard = (f'<rect x="0" y="650" width="{SKY_W}" height="50" fill="{SLAB}"/>'
            f'<rect x="0" y="650" width="{SKY_W}" height="3" fill="{HAZE}" fill-opacity="0.3"/>')
    return (quonset(60, 650, 340, 150, tone) + quonset(440, 650, 260, 130, tone) + watchtower(800, 650, 300, tone)
            + tank(980, 650, tone, 0.9) + dish + quonset(1400, 650, 180, 100, tone) + yard)


def army_near():
    tone = "#131a21"
    # a burnt-out personnel carrier, barriers of concrete, the wire along the perimeter
    apc = f'M180 690 L200 600 L260 584 H470 L500 620 L520 690 Z'
    c = (wire_fence(0, 1600, 700, tone, 100) + solid(apc, tone) + shade("M186 660 H516 L520 690 H180 Z", 0.3)
         + f'<path d="M204 600 L260 586 H468" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="3"/>'
         + "".join(f'<circle cx="{x}" cy="684" r="20" fill="{tone}" {INK2}/>' for x in (240, 330, 420))
         + f'<rect x="300" y="564" width="60" height="22" fill="{tone}" {INK2}/>'
         + f'<path d="M360 572 H430" stroke="{tone}" stroke-width="7"/>'
         + snow_cap(260, 584, 210, 6))
    for bx in (900, 1010, 1120):
        c += (f'<path d="M{bx} 700 L{bx + 10} 630 H{bx + 70} L{bx + 80} 700 Z" fill="{tone}" {INK2}/>'
              f'<path d="M{bx + 12} 634 H{bx + 68}" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="2"/>'
              + snow_cap(bx + 10, 630, 60, 5))
    return c


def sandbag_wall(x, rows=3, per=5):
    bags = ""
    for r in range(rows):
        n = per - r
        for i in range(n):
            bx = x + i * 46 + r * 23
            by = FLOOR - 16 * (r + 1)
            bags += (f'<rect x="{bx}" y="{by}" width="46" height="16" rx="7" fill="{FLESH}" {INK2}/>'
                     f'<rect x="{bx}" y="{by}" width="46" height="16" rx="7" fill="{NIGHT}" fill-opacity="0.45"/>'
                     f'<path d="M{bx + 6} {by + 3} H{bx + 40}" stroke="{TEXT}" stroke-opacity="0.2" stroke-width="2"/>')
    return bags + snow_cap(x + 23 * (rows - 1), FLOOR - 16 * rows, 46 * (per - rows + 1), 5)


def hedgehog(x):
    beams = (f'M{x} {FLOOR} L{x + 70} {FLOOR - 80} M{x + 70} {FLOOR} L{x} {FLOOR - 80} M{x + 35} {FLOOR - 4} L{x + 35} {FLOOR - 90}')
    return (f'<path d="{beams}" stroke="{NIGHT}" stroke-width="13"/><path d="{beams}" stroke="{CONCRETE}" stroke-width="8"/>'
            f'<path d="{beams}" stroke="{RUST}" stroke-opacity="0.35" stroke-width="3"/>'
            + snow_cap(x + 28, FLOOR - 90, 14, 4))


def armoured_car(x):
    body = f'M{x} {FLOOR - 30} L{x + 24} {FLOOR - 100} L{x + 90} {FLOOR - 118} H{x + 250} L{x + 300} {FLOOR - 86} L{x + 310} {FLOOR - 30} Z'
    return (solid(body, OLIVE) + shade(body, 0.6)
            + f'<path d="M{x + 40} {FLOOR - 100} L{x + 90} {FLOOR - 114} H{x + 170} V{FLOOR - 96} H{x + 52} Z" fill="{NIGHT}"/>'
            + f'<path d="M{x + 26} {FLOOR - 98} L{x + 90} {FLOOR - 116} H{x + 248}" stroke="{TEXT}" stroke-opacity="0.2" stroke-width="3"/>'
            + f'<rect x="{x + 180}" y="{FLOOR - 140}" width="50" height="22" fill="{SLAB}" {INK2}/>'
            + f'<path d="M{x + 228} {FLOOR - 132} H{x + 290}" stroke="{SLAB}" stroke-width="6"/>'
            + "".join(f'<circle cx="{x + wx}" cy="{FLOOR - 22}" r="22" fill="{SLAB}" {INK2}/>'
                      f'<circle cx="{x + wx}" cy="{FLOOR - 22}" r="8" fill="{CONCRETE}" fill-opacity="0.6"/>' for wx in (60, 150, 250))
            + f'<path d="M{x + 120} {FLOOR - 60} q20 -30 50 -10" stroke="{NIGHT}" stroke-opacity="0.6" stroke-width="6" fill="none"/>'
            + snow_cap(x + 90, FLOOR - 118, 160, 6))


def wire_barrier(x):
    frame = (f'M{x} {FLOOR} L{x + 40} {FLOOR - 70} L{x + 80} {FLOOR} M{x + 160} {FLOOR} L{x + 200} {FLOOR - 70} L{x + 240} {FLOOR} '
             f'M{x + 40} {FLOOR - 70} H{x + 200}')
    coil = "".join(f'<ellipse cx="{x + 20 + 14 * i}" cy="{FLOOR - 40}" rx="12" ry="26" fill="none" stroke="{HAZE}" '
                   f'stroke-opacity="0.55" stroke-width="2"/>' for i in range(15))
    sign = (f'<rect x="{x + 96}" y="{FLOOR - 64}" width="48" height="34" fill="{TEXT}" fill-opacity="0.8" {INK2}/>'
            f'<path d="M{x + 104} {FLOOR - 30} L{x + 124} {FLOOR - 64} M{x + 120} {FLOOR - 30} L{x + 140} {FLOOR - 64}" '
            f'stroke="{DANGER}" stroke-width="7"/>'
            f'<rect x="{x + 96}" y="{FLOOR - 64}" width="48" height="34" fill="none" {INK2}/>')
    return (f'<path d="{frame}" stroke="{NIGHT}" stroke-width="10" fill="none"/>'
            f'<path d="{frame}" stroke="{SLAB}" stroke-width="6" fill="none"/>' + coil + sign)


def army_cells():
    cells = [
        # 0: a sandbagged firing position with an ammunition box
        sandbag_wall(60) + use("ammo_box", 300, FLOOR) + drift(250, 140, 10),
        # 1: steel tank traps in the snow
        hedgehog(50) + hedgehog(180) + hedgehog(300) + drift(20, 360, 13),
        # 2: an armoured car, burnt out
        armoured_car(40) + drift(330, 70, 10),
        # 3: a wire barrier with its warning plate
        wire_barrier(80) + drift(0, 110, 12) + drift(300, 100, 9),
    ]
    rooms = [
        # 4: the armoury: rifles in their rack, ammunition boxes, a locker
        use("backwall") + use("stains")
        + f'<rect x="30" y="60" width="170" height="12" fill="{SLAB}" {INK2}/>'
        + f'<rect x="30" y="{FLOOR - 14}" width="170" height="14" fill="{SLAB}" {INK2}/>'
        + "".join(f'<g transform="translate({48 + 26 * i} 74)"><path d="M0 0 V100 l-6 40 h14 l2 -40 V0 Z" fill="{CONCRETE}" {INK2}/>'
                  f'<path d="M2 20 h10 v16 h-10" fill="{SLAB}" {INK2}/></g>' for i in range(6))
        + use("lamp_cone", 290) + use("ammo_box", 220, FLOOR) + use("ammo_box", 226, FLOOR - 26) + use("locker", 320, FLOOR)
        + use("lamp", 290) + use("slab", 0, FLOOR),
        # 5: the operations room: a map on the wall with its pins, the table, the radio set
        use("backwall")
        + f'<rect x="40" y="34" width="200" height="110" fill="{FLESH}" fill-opacity="0.7" {INK}/>'
        + f'<path d="M50 120 Q90 70 140 96 T230 60" fill="none" stroke="{OLIVE}" stroke-width="8" stroke-opacity="0.7"/>'
        + f'<path d="M60 50 L110 90 L170 70 L220 110" fill="none" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="2" stroke-dasharray="6 4"/>'
        + lights([(110, 90), (170, 70), (220, 110), (80, 62)], DANGER, 4, 0.9)
        + use("lamp_cone", 150) + use("table", 90, FLOOR)
        + f'<rect x="280" y="{FLOOR - 80}" width="90" height="80" fill="{OLIVE}" {INK}/>'
        + shade(rect_d(280, FLOOR - 80, 90, 80), 0.45)
        + lights([(298, FLOOR - 62), (316, FLOOR - 62)], LAMP, 4, 0.8)
        + f'<rect x="292" y="{FLOOR - 44}" width="66" height="18" fill="{NIGHT}" fill-opacity="0.6"/>'
        + f'<path d="M360 {FLOOR - 80} V{FLOOR - 150}" stroke="{SLAB}" stroke-width="3"/>'
        + use("lamp", 150) + use("slab", 0, FLOOR),
    ]
    return cells + rooms


# ---------------------------------------------------------------------------------------
# The works (factories) and the depot (stores, tanks, rails)
# ---------------------------------------------------------------------------------------

def sawtooth_hall(x, foot, w, h, tone, teeth=5):
    """A factory hall under a sawtooth roof: clad walls in bays between pilasters, the
    north-light glazing of each tooth (some panes broken, one or two still lit), a rolling
    door at its gable end with a loading canopy, downpipes and snow on every slope."""
    tw = w / teeth
    rise = 34
    pts = f"M{x} {foot} V{foot - h}"
    for i in range(teeth):
        pts += f" L{x + tw * i + tw * 0.8:.0f} {foot - h - rise} V{foot - h} L{x + tw * (i + 1):.0f} {foot - h}"
    pts += f" V{foot} Z"
    out = solid(pts, tone)
    rng = random.Random(int(x) * 7 + teeth)
    # the glazing of each tooth: a dark band of panes, a few broken, some lit
    for i in range(teeth):
        gx = x + tw * i + tw * 0.8
        for k in range(3):
            py = foot - h - rise + 4 + k * 10
            lit = rng.random() < 0.18
            broken = not lit and rng.random() < 0.3
            colour, op = (LAMP, 0.4) if lit else ((NIGHT, 0.75) if broken else (HAZE, 0.22))
            out += f'<rect x="{gx - 5:.0f}" y="{py}" width="4" height="8" fill="{colour}" fill-opacity="{op}"/>'
        # snow on the long slope of the tooth, catching the light
        out += (f'<path d="M{x + tw * i + 2:.0f} {foot - h - 1} L{gx - 2:.0f} {foot - h - rise + 1}" stroke="{SNOW}" '
                f'stroke-opacity="0.7" stroke-width="4"/>')
    # pilasters between bays and the cladding's seams
    bays = max(2, int(w // 60))
    for b in range(1, bays):
        px = x + w * b / bays
        out += f'<rect x="{px - 3:.0f}" y="{foot - h}" width="6" height="{h}" fill="{NIGHT}" fill-opacity="0.35"/>'
    out += "".join(f'<path d="M{x + 2} {foot - h + 12 + 14 * k} H{x + w - 2}" stroke="{NIGHT}" stroke-opacity="0.18" stroke-width="2"/>'
                   for k in range(int(h // 14) - 1))
    # a row of high windows, most dark, one lit
    out += "".join(
        f'<rect x="{x + 14 + 34 * i}" y="{foot - h + 20}" width="20" height="14" fill="{LAMP if i % 4 == 1 else NIGHT}" '
        f'fill-opacity="{0.35 if i % 4 == 1 else 0.5}"/>' for i in range(int((w - 28) // 34)))
    # the rolling door at the gable end, its canopy, a downpipe at each end
    dw, dh = min(90, w * 0.3), min(80, h * 0.55)
    dx = x + w - dw - 16
    out += (f'<rect x="{dx:.0f}" y="{foot - dh:.0f}" width="{dw:.0f}" height="{dh:.0f}" fill="{NIGHT}" fill-opacity="0.45"/>'
            + "".join(f'<path d="M{dx:.0f} {foot - dh + 6 * k:.0f} h{dw:.0f}" stroke="{HAZE}" stroke-opacity="0.12" stroke-width="2"/>'
                      for k in range(1, int(dh // 6)))
            + f'<path d="M{dx - 8:.0f} {foot - dh - 6:.0f} h{dw + 16:.0f} l-6 -8 h{-dw - 4:.0f} Z" fill="{tone}" {INK2}/>'
            + snow_cap(dx - 6, foot - dh - 14, dw + 12, 3)
            + f'<path d="M{dx:.0f} {foot - dh + 2:.0f} h{dw:.0f}" stroke="{LAMP}" stroke-opacity="0.35" stroke-width="4" '
            f'stroke-dasharray="10 10"/>')
    out += "".join(f'<path d="M{px} {foot - h} V{foot}" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="3"/>'
                   for px in (x + 6, x + w - 6))
    return out


def chimney(x, foot, h, w, tone):
    body = f'M{x} {foot} L{x + 6} {foot - h} H{x + w - 6} L{x + w} {foot} Z'
    bands = "".join(f'<path d="M{x + 4} {foot - h + 20 + 60 * i} H{x + w - 4}" stroke="{RUST}" stroke-opacity="0.4" stroke-width="5"/>'
                    for i in range(2))
    return solid(body, tone) + bands + lights([(x + w / 2, foot - h - 6)], DANGER, 3, 0.85)


def fuel_tank(x, foot, w, h, tone):
    body = f'M{x} {foot} V{foot - h} Q{x + w / 2} {foot - h - 20} {x + w} {foot - h} V{foot} Z'
    stair = "".join(f'<path d="M{x + 10 + (w - 20) * i / 6:.0f} {foot - h * i / 6:.0f} h14" stroke="{HAZE}" stroke-opacity="0.3" stroke-width="2"/>'
                    for i in range(6))
    return (solid(body, tone) + shade(rect_d(x + w * 0.7, foot - h, w * 0.3, h), 0.3)
            + f'<path d="M{x + 10} {foot} L{x + w - 10} {foot - h}" stroke="{tone}" stroke-width="4"/>' + stair
            + f'<path d="M{x + 4} {foot - h + 2} Q{x + w / 2} {foot - h - 18} {x + w - 4} {foot - h + 2}" fill="none" stroke="{SNOW}" '
            f'stroke-opacity="0.7" stroke-width="6"/>')


def rail_wagon(x, foot, tone, tanker=False):
    body = (f'M{x} {foot - 24} V{foot - 70} Q{x} {foot - 90} {x + 30} {foot - 90} H{x + 230} Q{x + 260} {foot - 90} {x + 260} {foot - 70} V{foot - 24} Z'
            if tanker else rect_d(x, foot - 110, 260, 86))
    planks = "" if tanker else "".join(
        f'<path d="M{x + 20 * i} {foot - 106} V{foot - 28}" stroke="{NIGHT}" stroke-opacity="0.4" stroke-width="2"/>' for i in range(1, 13))
    return (solid(body, tone) + planks
            + f'<rect x="{x - 10}" y="{foot - 26}" width="280" height="8" fill="{tone}" {INK2}/>'
            + "".join(f'<circle cx="{x + wx}" cy="{foot - 10}" r="11" fill="{tone}" {INK2}/>' for wx in (30, 60, 200, 230))
            + snow_cap(x + (20 if tanker else 0), foot - (90 if tanker else 110), 220 if tanker else 260, 6)
            + f'<path d="M{x - 40} {foot} H{x + 300}" stroke="{CONCRETE}" stroke-opacity="0.6" stroke-width="3"/>')


def works_far():
    halls = "".join(f'<path d="M{x} 600 V{600 - h} H{x + w} V600 Z" fill="{HAZE}" fill-opacity="0.18"/>'
                    for x, w, h in ((30, 260, 60), (340, 160, 90), (560, 300, 50), (930, 200, 80), (1200, 340, 64)))
    stacks = "".join(f'<path d="M{x} 600 L{x + 4} {600 - h} H{x + 20} L{x + 24} 600 Z" fill="{HAZE}" fill-opacity="0.22"/>'
                     f'<path d="M{x + 12} {596 - h} q30 -20 70 -14 q40 4 70 -10" fill="none" stroke="{HAZE}" stroke-opacity="0.08" stroke-width="14"/>'
                     for x, h in ((400, 230), (460, 190), (1000, 250), (1290, 170)))
    return (halls + stacks + haze_lines(520, 600, 6, 0.03)
            + f'<rect x="0" y="600" width="{SKY_W}" height="100" fill="{HAZE}" fill-opacity="0.1"/>'
            + lights([(404, 372), (1004, 352), (1294, 432)], DANGER, 2.4, 0.6))


def works_mid():
    tone = "#161d24"
    pipes = (f'<path d="M300 560 H1000" stroke="{tone}" stroke-width="14"/><path d="M300 580 H1000" stroke="{tone}" stroke-width="8"/>'
             + "".join(f'<path d="M{x} 650 V552" stroke="{tone}" stroke-width="8"/>' for x in range(320, 1000, 120))
             + f'<path d="M300 554 H1000" stroke="{HAZE}" stroke-opacity="0.25" stroke-width="2"/>' + snow_cap(300, 553, 700, 4))
    tower = (f'<path d="M1060 650 Q1090 520 1070 420 H1230 Q1210 520 1240 650 Z" fill="{tone}" {INK2}/>'
             f'<path d="M1074 424 H1226" stroke="{SNOW}" stroke-opacity="0.6" stroke-width="5"/>'
             + shade("M1170 420 H1230 Q1210 520 1240 650 H1190 Q1200 520 1170 420 Z", 0.3))
    yard = (f'<rect x="0" y="650" width="{SKY_W}" height="50" fill="{SLAB}"/>'
            f'<rect x="0" y="650" width="{SKY_W}" height="3" fill="{HAZE}" fill-opacity="0.3"/>')
    return (sawtooth_hall(40, 650, 360, 150, tone) + chimney(440, 650, 330, 50, tone) + pipes + tower
            + sawtooth_hall(1290, 650, 260, 120, tone, 4) + yard)


def works_near():
    tone, edge = "#131a21", "#1b242d"
    # the end of a hall left half clad: its steel frame, torn cladding sheets, a gantry crane
    # still on its rails with the hook hanging
    frame = ("".join(f'<path d="M{x} 700 V420" stroke="{tone}" stroke-width="12"/>' for x in (140, 300, 460))
             + f'<path d="M130 424 H470 M130 540 H470" stroke="{tone}" stroke-width="10"/>'
             + f'<path d="M140 540 L300 424 M300 540 L460 424" stroke="{tone}" stroke-width="5"/>'
             + f'<path d="M130 424 L300 380 L470 424" fill="none" stroke="{tone}" stroke-width="8"/>'
             + f'<path d="M150 424 L300 386 M300 386 L450 424 M220 424 V405 M380 424 V405" stroke="{tone}" stroke-width="3"/>'
             + solid("M140 540 H300 V700 H140 Z", tone)
             + "".join(f'<path d="M{x} 544 V700" stroke="{edge}" stroke-width="2"/>' for x in range(156, 300, 16))
             + solid("M300 560 H380 L372 610 L392 640 L380 700 H300 Z", tone)
             + "".join(f'<path d="M{x} 564 V{700 if x < 372 else 640}" stroke="{edge}" stroke-width="2"/>' for x in range(316, 380, 16))
             + f'<path d="M130 548 H470" stroke="{tone}" stroke-width="6"/>'
             + solid("M210 548 h60 v16 h-60 Z", edge)
             + f'<path d="M240 564 V612" stroke="{tone}" stroke-width="2"/>'
             + f'<path d="M232 612 q8 14 16 0" fill="none" stroke="{tone}" stroke-width="4"/>'
             + snow_cap(130, 420, 340, 5) + snow_cap(140, 538, 160, 3))
    # the pipe rack: three runs with flanges and a valve wheel, snow on top
    rack = ("".join(f'<path d="M{x} 700 V596" stroke="{tone}" stroke-width="8"/>'
                    f'<path d="M{x - 16} 598 H{x + 16}" stroke="{tone}" stroke-width="6"/>' for x in (900, 1040, 1180))
            + "".join(f'<path d="M880 {y} H1200" stroke="{tone}" stroke-width="{w}"/>' for y, w in ((604, 16), (626, 10), (644, 12)))
            + "".join(f'<rect x="{x}" y="{y - h}" width="6" height="{2 * h}" fill="{edge}" {INK2}/>'
                      for x in (960, 1110) for y, h in ((604, 11), (644, 9)))
            + f'<circle cx="1000" cy="612" r="10" fill="none" stroke="{edge}" stroke-width="3"/>'
            + f'<path d="M990 612 H1010 M1000 602 V622" stroke="{edge}" stroke-width="2"/>'
            + f'<path d="M882 598 H1198" stroke="{HAZE}" stroke-opacity="0.22" stroke-width="2"/>'
            + snow_cap(880, 596, 320, 4))
    # a skip heaped with scrap, drums by the hall
    skip = (f'<path d="M1300 700 L1320 640 H1500 L1520 700 Z" fill="{tone}" {INK2}/>'
            f'<path d="M1330 640 L1350 616 L1370 632 L1400 610 L1440 628 L1470 612 L1490 640 Z" fill="{tone}" {INK2}/>'
            f'<path d="M1360 630 L1420 596 M1440 628 L1470 590" stroke="{edge}" stroke-width="4"/>'
            f'<path d="M1322 646 H1498" stroke="{RUST}" stroke-opacity="0.25" stroke-width="5"/>'
            + snow_cap(1350, 612, 110, 4))
    drums = "".join(f'<path d="M{x} 700 V652 H{x + 40} V700 Z" fill="{tone}" {INK2}/>'
                    f'<path d="M{x} 668 H{x + 40} M{x} 684 H{x + 40}" stroke="{edge}" stroke-width="2"/>'
                    + snow_cap(x, 652, 40, 3) for x in (620, 666, 712))
    drifts = "".join(f'<path d="M{x} 700 Q{x + w * 0.3} {700 - h} {x + w * 0.6} {700 - h * 0.7} Q{x + w * 0.85} {700 - h} {x + w} 700 Z" '
                     f'fill="{SNOW}" fill-opacity="0.5"/>' for x, w, h in ((40, 200, 12), (560, 220, 10), (1220, 160, 11)))
    return frame + rack + skip + drums + drifts


def depot_far():
    tanks = "".join(f'<path d="M{x} 600 V{600 - h} Q{x + w / 2} {590 - h} {x + w} {600 - h} V600 Z" fill="{HAZE}" fill-opacity="0.2"/>'
                    for x, w, h in ((60, 120, 60), (200, 120, 60), (340, 90, 46), (900, 140, 70), (1060, 140, 70), (1230, 100, 50)))
    sheds = "".join(f'<path d="M{x} 600 V{600 - h} L{x + w / 2} {590 - h - 14} L{x + w} {600 - h} V600 Z" fill="{HAZE}" fill-opacity="0.16"/>'
                    for x, w, h in ((480, 300, 50), (1380, 200, 40)))
    masts = "".join(f'<path d="M{x} 600 V440 M{x - 20} 446 H{x + 20}" stroke="{HAZE}" stroke-opacity="0.25" stroke-width="4"/>'
                    for x in (820, 1500))
    return (tanks + sheds + masts + haze_lines(520, 600, 6, 0.03)
            + f'<rect x="0" y="600" width="{SKY_W}" height="100" fill="{HAZE}" fill-opacity="0.1"/>'
            + lights([(820, 444), (1500, 444), (130, 536), (970, 526)], LAMP, 2.2, 0.5))


def depot_mid():
    tone = "#161d24"
    store = (solid("M700 650 V380 L860 320 L1020 380 V650 Z", tone)
             + "".join(f'<rect x="{x}" y="540" width="60" height="110" fill="{NIGHT}" fill-opacity="0.45"/>' for x in (730, 830, 930))
             + "".join(f'<rect x="{x}" y="420" width="30" height="16" fill="{NIGHT}" fill-opacity="0.5"/>' for x in (730, 800, 900, 970))
             + f'<path d="M702 380 L860 322 L1018 380" fill="none" stroke="{SNOW}" stroke-opacity="0.7" stroke-width="6"/>'
             + f'<rect x="846" y="400" width="28" height="14" fill="{LAMP}" fill-opacity="0.4"/>')
    yard = (f'<rect x="0" y="650" width="{SKY_W}" height="50" fill="{SLAB}"/>'
            f'<rect x="0" y="650" width="{SKY_W}" height="3" fill="{HAZE}" fill-opacity="0.3"/>')
    return (fuel_tank(60, 650, 220, 290, tone) + fuel_tank(320, 650, 180, 220, tone) + store
            + rail_wagon(1100, 650, tone, tanker=True) + fuel_tank(1420, 650, 140, 110, tone) + yard)


def depot_near():
    tone = "#131a21"
    return (rail_wagon(80, 700, tone) + rail_wagon(380, 700, tone, tanker=True)
            + wire_fence(900, 1600, 700, tone, 80)
            + "".join(f'<rect x="{x}" y="664" width="60" height="36" fill="{tone}" {INK2}/>' + snow_cap(x, 664, 60, 4)
                      for x in (1000, 1240)))


def pipe_stack(x):
    pipes = ""
    for r, n in ((0, 4), (1, 3), (2, 2)):
        for i in range(n):
            cx = x + 22 + i * 44 + r * 22
            cy = FLOOR - 22 - r * 38
            pipes += (f'<circle cx="{cx}" cy="{cy}" r="21" fill="{RUST}" {INK2}/>'
                      f'<circle cx="{cx}" cy="{cy}" r="21" fill="{NIGHT}" fill-opacity="0.45"/>'
                      f'<circle cx="{cx}" cy="{cy}" r="13" fill="{NIGHT}"/>'
                      f'<path d="M{cx - 14} {cy - 12} a19 19 0 0 1 20 -6" fill="none" stroke="{TEXT}" stroke-opacity="0.25" stroke-width="3"/>')
    return pipes + snow_cap(x + 44, FLOOR - 118, 70, 5)


def forklift(x):
    body = f'M{x + 60} {FLOOR - 30} V{FLOOR - 80} H{x + 170} L{x + 190} {FLOOR - 50} V{FLOOR - 30} Z'
    mast = f'M{x + 40} {FLOOR} V{FLOOR - 170} M{x + 54} {FLOOR} V{FLOOR - 170} M{x} {FLOOR - 4} H{x + 50} M{x} {FLOOR - 40} H{x + 50}'
    cage = f'M{x + 90} {FLOOR - 80} V{FLOOR - 150} H{x + 160} L{x + 170} {FLOOR - 80}'
    return (f'<path d="{mast}" stroke="{NIGHT}" stroke-width="10"/><path d="{mast}" stroke="{CONCRETE}" stroke-width="5"/>'
            + solid(body, LAMP) + shade(body, 0.62)
            + f'<path d="{cage}" fill="none" stroke="{NIGHT}" stroke-width="9"/><path d="{cage}" fill="none" stroke="{CONCRETE}" stroke-width="4"/>'
            + "".join(f'<circle cx="{x + wx}" cy="{FLOOR - 18}" r="{r}" fill="{SLAB}" {INK2}/>' for wx, r in ((86, 18), (170, 14)))
            + snow_cap(x + 88, FLOOR - 152, 76, 5))


def drums(x):
    return (use("barrel", x, FLOOR) + use("barrel", x + 46, FLOOR) + use("barrel", x + 92, FLOOR) + use("barrel", x + 24, FLOOR - 66)
            + snow_cap(x + 24, FLOOR - 132, 42, 4))


def transformer(x):
    box = rect_d(x, FLOOR - 120, 150, 120)
    return (solid(box, CONCRETE) + shade(box, 0.5)
            + "".join(f'<path d="M{x + 14 + 16 * i} {FLOOR - 108} V{FLOOR - 30}" stroke="{NIGHT}" stroke-opacity="0.45" stroke-width="5"/>' for i in range(8))
            + f'<path d="M{x} {FLOOR - 14} H{x + 150}" stroke="{LAMP}" stroke-opacity="0.6" stroke-width="8" stroke-dasharray="14 14"/>'
            + "".join(f'<path d="M{x + cx} {FLOOR - 120} V{FLOOR - 150}" stroke="{FLESH}" stroke-width="10"/>'
                      f'<path d="M{x + cx - 8} {FLOOR - 140} h16 M{x + cx - 8} {FLOOR - 132} h16" stroke="{NIGHT}" stroke-width="2"/>' for cx in (30, 75, 120))
            + snow_cap(x, FLOOR - 120, 150, 6))


def pallets(x):
    c = ""
    for j, (w, colour) in enumerate(((120, FLESH), (110, CONCRETE), (90, FLESH))):
        y = FLOOR - 14 - 48 * (j + 1)
        c += (f'<rect x="{x + 6 * j}" y="{y + 48}" width="{w}" height="12" fill="{RUST}" fill-opacity="0.8" {INK2}/>' if j == 0 else "")
        c += (f'<rect x="{x + 6 * j}" y="{y}" width="{w}" height="48" fill="{colour}" fill-opacity="0.75" {INK2}/>'
              f'<rect x="{x + 6 * j}" y="{y}" width="{w}" height="48" fill="{NIGHT}" fill-opacity="0.4"/>'
              f'<path d="M{x + 6 * j + 4} {y + 16} H{x + 6 * j + w - 4} M{x + 6 * j + 4} {y + 32} H{x + 6 * j + w - 4}" '
              f'stroke="{TEXT}" stroke-opacity="0.15" stroke-width="3"/>')
    return c + snow_cap(x + 12, FLOOR - 14 - 144, 90, 5)


def dock_bumpers(x):
    return (f'<rect x="{x}" y="{FLOOR - 90}" width="260" height="90" fill="{CONCRETE}" {INK}/>'
            + shade(rect_d(x, FLOOR - 90, 260, 90), 0.5)
            + "".join(f'<rect x="{x + 30 + 90 * i}" y="{FLOOR - 80}" width="30" height="44" rx="4" fill="{SLAB}" {INK2}/>' for i in range(3))
            + f'<path d="M{x} {FLOOR - 86} H{x + 260}" stroke="{LAMP}" stroke-opacity="0.5" stroke-width="6" stroke-dasharray="18 18"/>'
            + snow_cap(x, FLOOR - 90, 260, 6))


def machine_shop():
    """A bay of the machine shop: the lathe on its bed under the line shaft, a pillar drill,
    the tool board, the crane rail with its hook, and swarf and a painted walkway on the floor."""
    F = FLOOR
    lathe = (
        # the bed on its two cabinets, the ways on top
        f'<rect x="36" y="{F - 64}" width="200" height="16" fill="{OLIVE}" {INK}/>' + shade(rect_d(36, F - 56, 200, 8), 0.45)
        + f'<path d="M40 {F - 62} H232" stroke="{TEXT}" stroke-opacity="0.25" stroke-width="2"/>'
        + "".join(f'<rect x="{x}" y="{F - 48}" width="44" height="48" fill="{OLIVE}" {INK2}/>'
                  + shade(rect_d(x, F - 48, 44, 48), 0.5)
                  + f'<rect x="{x + 8}" y="{F - 38}" width="28" height="4" fill="{NIGHT}" fill-opacity="0.6"/>' for x in (44, 184))
        # the headstock with its gear cover, the chuck, a bar in it, the tailstock and the tool post
        + f'<path d="M36 {F - 64} V{F - 118} H96 L104 {F - 108} V{F - 64} Z" fill="{OLIVE}" {INK}/>'
        + shade(f'M80 {F - 118} H96 L104 {F - 108} V{F - 64} H80 Z', 0.35)
        + f'<path d="M40 {F - 115} H94" stroke="{TEXT}" stroke-opacity="0.25" stroke-width="2"/>'
        + f'<circle cx="60" cy="{F - 96}" r="10" fill="none" stroke="{NIGHT}" stroke-opacity="0.6" stroke-width="2"/>'
        + f'<rect x="104" y="{F - 102}" width="14" height="30" rx="3" fill="{CONCRETE}" {INK2}/>'
        + f'<path d="M118 {F - 87} H176" stroke="{HAZE}" stroke-width="6"/>'
        + f'<path d="M118 {F - 87} H176" stroke="{NIGHT}" stroke-opacity="0.3" stroke-width="2"/>'
        + f'<path d="M188 {F - 64} V{F - 98} H222 L228 {F - 88} V{F - 64} Z" fill="{OLIVE}" {INK2}/>'
        + f'<path d="M176 {F - 87} H188" stroke="{CONCRETE}" stroke-width="4"/>'
        + f'<rect x="138" y="{F - 80}" width="20" height="16" fill="{SLAB}" {INK2}/>'
        + f'<path d="M148 {F - 80} L160 {F - 88}" stroke="{CONCRETE}" stroke-width="3"/>'
        + lights([(50, F - 108)], LAMP, 3, 0.8) + lights([(66, F - 108)], DANGER, 3, 0.7))
    drill = (f'<rect x="300" y="{F - 10}" width="60" height="10" fill="{SLAB}" {INK2}/>'
             f'<rect x="326" y="{F - 150}" width="8" height="140" fill="{CONCRETE}" {INK2}/>'
             f'<rect x="316" y="{F - 74}" width="36" height="8" fill="{SLAB}" {INK2}/>'
             f'<path d="M312 {F - 170} H362 V{F - 140} L352 {F - 130} H318 L312 {F - 140} Z" fill="{OLIVE}" {INK}/>'
             + shade(f'M344 {F - 170} H362 V{F - 140} L352 {F - 130} H344 Z', 0.4)
             + f'<path d="M340 {F - 130} V{F - 100}" stroke="{HAZE}" stroke-width="4"/>'
             + f'<path d="M312 {F - 150} L290 {F - 140} M290 {F - 146} V{F - 134}" stroke="{CONCRETE}" stroke-width="3"/>'
             + f'<path d="M314 {F - 168} H360" stroke="{TEXT}" stroke-opacity="0.25" stroke-width="2"/>')
    board = (f'<rect x="150" y="40" width="110" height="64" fill="{FLESH}" fill-opacity="0.35" {INK2}/>'
             + "".join(f'<path d="M{x} 50 V{50 + h}" stroke="{CONCRETE}" stroke-width="4" stroke-linecap="round"/>'
                       for x, h in ((164, 30), (178, 38), (192, 26), (206, 34)))
             + f'<circle cx="232" cy="62" r="11" fill="none" stroke="{RUST}" stroke-width="4"/>'
             + f'<path d="M222 88 h22" stroke="{DANGER}" stroke-width="5"/>')
    shaft = (f'<path d="M0 26 H400" stroke="{SLAB}" stroke-width="8"/>'
             + "".join(f'<circle cx="{x}" cy="26" r="11" fill="{CONCRETE}" {INK2}/>' for x in (60, 300))
             + f'<path d="M53 36 L46 {F - 118} M67 36 L74 {F - 118}" stroke="{NIGHT}" stroke-width="3"/>'
             + f'<path d="M0 12 H400" stroke="{RUST}" stroke-opacity="0.5" stroke-width="6"/>'
             + f'<rect x="270" y="8" width="30" height="14" fill="{SLAB}" {INK2}/>'
             + f'<path d="M285 22 V{F - 190}" stroke="{CONCRETE}" stroke-width="2" stroke-dasharray="4 2"/>'
             + f'<path d="M279 {F - 190} q6 12 12 0" fill="none" stroke="{LAMP}" stroke-width="4"/>')
    floor = (f'<path d="M0 {F - 3} H400" stroke="{LAMP}" stroke-opacity="0.3" stroke-width="5" stroke-dasharray="18 14"/>'
             + "".join(f'<path d="M{x} {F - 1} q3 -4 6 0" fill="none" stroke="{HAZE}" stroke-opacity="0.5" stroke-width="1.5"/>'
                       for x in (124, 132, 146, 158, 170)))
    return (use("backwall") + use("stains") + board + shaft + use("lamp_cone", 240) + lathe + drill + floor
            + use("lamp", 240) + use("slab", 0, FLOOR))


def boiler_room():
    boiler = (f'<path d="M60 {FLOOR} V70 Q60 50 90 50 H220 Q250 50 250 70 V{FLOOR} Z" fill="{RUST}" {INK}/>'
              + shade(f'M190 52 H220 Q250 50 250 70 V{FLOOR} H190 Z', 0.45) + shade(f'M60 52 H250 V{FLOOR} H60 Z', 0.5)
              + "".join(f'<path d="M60 {y} H250" stroke="{NIGHT}" stroke-width="3"/>' for y in (100, 150))
              + f'<rect x="120" y="{FLOOR - 60}" width="60" height="40" fill="{NIGHT}" {INK2}/>'
              + f'<rect x="126" y="{FLOOR - 50}" width="48" height="14" fill="{LAMP}" fill-opacity="0.35"/>'
              + "".join(f'<circle cx="{cx}" cy="80" r="12" fill="{TEXT}" fill-opacity="0.55" {INK2}/>'
                        f'<path d="M{cx} 80 l6 -6" stroke="{NIGHT}" stroke-width="2"/>' for cx in (110, 150)))
    pipes = (f'<path d="M250 90 H330 V0 M250 130 H370 V0" fill="none" stroke="{CONCRETE}" stroke-width="12"/>'
             f'<path d="M250 90 H330 V0 M250 130 H370 V0" fill="none" stroke="{NIGHT}" stroke-opacity="0.4" stroke-width="3"/>'
             f'<circle cx="330" cy="60" r="10" fill="{DANGER}" fill-opacity="0.7" {INK2}/>')
    return use("backwall") + use("wall_lamp", 300, 170) + boiler + pipes + use("slab", 0, FLOOR)


def high_shelving():
    racks = ("".join(f'<path d="M{x} 16 V{FLOOR}" stroke="{LAMP}" stroke-opacity="0.5" stroke-width="8"/>'
                     f'<path d="M{x} 16 V{FLOOR}" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="3"/>' for x in (20, 200, 380))
             + "".join(f'<path d="M16 {y} H384" stroke="{LAMP}" stroke-opacity="0.45" stroke-width="7"/>' for y in (80, 150)))
    boxes = "".join(f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" fill="{colour}" fill-opacity="0.8" {INK2}/>'
                    for x, y, w, h, colour in ((30, 76, 70, 46, FLESH), (110, 76, 60, 34, CONCRETE), (210, 76, 80, 52, FLESH),
                                               (300, 76, 70, 40, OLIVE), (40, 146, 140, 50, CONCRETE), (220, 146, 60, 44, FLESH),
                                               (290, 146, 80, 36, RUST), (60, FLOOR - 2, 110, 56, FLESH)))
    return (use("backwall") + racks + boxes + use("crate", 230, FLOOR) + use("crate", 296, FLOOR)
            + use("lamp_cone", 200) + use("lamp", 200) + use("slab", 0, FLOOR))


def loading_bay():
    door = (f'<rect x="60" y="40" width="240" height="185" fill="{CONCRETE}" {INK}/>' + shade(rect_d(60, 40, 240, 185), 0.45)
            + "".join(f'<path d="M62 {y} H298" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="2"/>' for y in range(52, 225, 12))
            + f'<path d="M60 40 H300" stroke="{LAMP}" stroke-opacity="0.55" stroke-width="10" stroke-dasharray="20 20"/>'
            + f'<path d="M62 196 Q180 180 298 200 V225 H62 Z" fill="{SNOW}" fill-opacity="0.55"/>')
    return (use("backwall") + door + use("wall_lamp", 340, 60) + use("barrel", 320, FLOOR)
            + f'<path d="M0 {FLOOR - 10} H400" stroke="{LAMP}" stroke-opacity="0.3" stroke-width="6" stroke-dasharray="16 16"/>'
            + use("slab", 0, FLOOR))


def works_cells():
    return [pipe_stack(60) + drift(250, 130, 10), forklift(90) + drift(10, 80, 9) + drift(300, 90, 10),
            drums(80) + use("rubble", 230, FLOOR), transformer(140) + drift(20, 110, 10) + drift(300, 90, 12),
            machine_shop(), boiler_room()]


def depot_cells():
    return [pallets(70) + drift(210, 160, 12), drums(60) + pallets(220), dock_bumpers(70) + drift(0, 80, 9),
            use("barrel", 90, FLOOR) + forklift(170) + drift(10, 70, 8),
            high_shelving(), loading_bay()]


# ---------------------------------------------------------------------------------------
# The farmstead (barns, silos, fences, fields, the farmhouse)
# ---------------------------------------------------------------------------------------

def barn(x, foot, w, h, tone):
    """A gambrel-roofed barn: braced double doors, a lit hatch under the ridge, snow on the roof."""
    eave = foot - h * 0.52
    knee_y = foot - h * 0.84
    roof = (f'M{x - 10} {eave:.0f} L{x + w * 0.16:.0f} {knee_y:.0f} L{x + w / 2:.0f} {foot - h} '
            f'L{x + w * 0.84:.0f} {knee_y:.0f} L{x + w + 10} {eave:.0f} Z')
    body = rect_d(x, eave, w, foot - eave)
    dx, dw, dh = x + w * 0.32, w * 0.36, h * 0.42
    doors = (f'<rect x="{dx:.0f}" y="{foot - dh:.0f}" width="{dw:.0f}" height="{dh:.0f}" fill="{NIGHT}" fill-opacity="0.45"/>'
             f'<path d="M{dx:.0f} {foot - dh:.0f} L{dx + dw / 2:.0f} {foot} M{dx + dw / 2:.0f} {foot - dh:.0f} L{dx:.0f} {foot} '
             f'M{dx + dw / 2:.0f} {foot - dh:.0f} L{dx + dw:.0f} {foot} M{dx + dw:.0f} {foot - dh:.0f} L{dx + dw / 2:.0f} {foot} '
             f'M{dx + dw / 2:.0f} {foot - dh:.0f} V{foot}" stroke="{tone}" stroke-width="4"/>')
    boards = "".join(f'<path d="M{x + w * i / 14:.0f} {eave + 4:.0f} V{foot}" stroke="{NIGHT}" stroke-opacity="0.25" stroke-width="2"/>'
                     for i in range(1, 14))
    hatch = (f'<rect x="{x + w / 2 - 16:.0f}" y="{knee_y + 6:.0f}" width="32" height="26" fill="{NIGHT}"/>'
             f'<rect x="{x + w / 2 - 12:.0f}" y="{knee_y + 10:.0f}" width="24" height="18" fill="{LAMP}" fill-opacity="0.35"/>')
    snow = (f'<path d="M{x - 8} {eave:.0f} L{x + w * 0.16:.0f} {knee_y:.0f} L{x + w / 2:.0f} {foot - h + 2} '
            f'L{x + w * 0.84:.0f} {knee_y:.0f} L{x + w + 8} {eave:.0f}" fill="none" stroke="{SNOW}" stroke-opacity="0.72" stroke-width="7"/>')
    return (solid(body, tone) + f'<path d="{body}" fill="{RUST}" fill-opacity="0.12"/>' + boards + doors
            + solid(roof, tone) + shade(roof, 0.2) + hatch + snow)


def silo(x, foot, w, h, tone):
    """A tall silo: a ringed drum under a domed cap, a caged ladder up its side."""
    body = f'M{x} {foot} V{foot - h} Q{x + w / 2} {foot - h - w * 0.55:.0f} {x + w} {foot - h} V{foot} Z'
    hoops = "".join(f'<path d="M{x + 2} {foot - h + h * i / 7:.0f} H{x + w - 2}" stroke="{NIGHT}" stroke-opacity="0.35" stroke-width="2"/>'
                    for i in range(1, 7))
    ladder = (f'<path d="M{x + w * 0.18:.0f} {foot} V{foot - h + 6} M{x + w * 0.3:.0f} {foot} V{foot - h + 6}" '
              f'stroke="{HAZE}" stroke-opacity="0.28" stroke-width="2"/>')
    cap = (f'<path d="M{x + 4} {foot - h + 2} Q{x + w / 2} {foot - h - w * 0.52:.0f} {x + w - 4} {foot - h + 2}" fill="none" '
           f'stroke="{SNOW}" stroke-opacity="0.75" stroke-width="7"/>')
    return (solid(body, tone) + shade(rect_d(x + w * 0.68, foot - h, w * 0.32, h), 0.3) + hoops + ladder + cap)


def wind_pump(x, foot, h, tone):
    """A wind pump: a lattice tower, its many-bladed wheel and the tail vane."""
    top = foot - h
    legs = (f'M{x - 30} {foot} L{x - 4} {top} M{x + 30} {foot} L{x + 4} {top} '
            + "".join(f'M{x - 30 + 26 * t:.0f} {foot - h * t:.0f} L{x + 30 - 26 * (t + 0.25):.0f} {foot - h * (t + 0.25):.0f} '
                      f'M{x + 30 - 26 * t:.0f} {foot - h * t:.0f} L{x - 30 + 26 * (t + 0.25):.0f} {foot - h * (t + 0.25):.0f} '
                      for t in (0.0, 0.25, 0.5, 0.75)))
    blades = "".join(f'<path d="M{x} {top} L{x + 46 * math.cos(a * 0.3927):.0f} {top + 46 * math.sin(a * 0.3927):.0f}" '
                     f'stroke="{tone}" stroke-width="5"/>' for a in range(16))
    return (f'<path d="{legs}" fill="none" stroke="{tone}" stroke-width="4"/>' + blades
            + f'<circle cx="{x}" cy="{top}" r="46" fill="none" stroke="{tone}" stroke-width="3"/>'
            + f'<circle cx="{x}" cy="{top}" r="7" fill="{tone}" {INK2}/>'
            + f'<path d="M{x} {top} H{x + 70} l14 -18 v36 z" fill="{tone}" {INK2}/>')


def farmhouse(x, foot, w, h, tone, lit=True):
    """A pitched-roof farmhouse with a porch and a chimney; one window still lit."""
    eave = foot - h
    roof = f'M{x - 14} {eave} L{x + w / 2:.0f} {eave - h * 0.6:.0f} L{x + w + 14} {eave} Z'
    chim = rect_d(x + w * 0.7, eave - h * 0.55, 18, h * 0.4)
    wins = "".join(f'<rect x="{x + w * f:.0f}" y="{eave + h * 0.22:.0f}" width="22" height="26" '
                   f'fill="{LAMP if (lit and i == 1) else NIGHT}" fill-opacity="{0.45 if (lit and i == 1) else 0.55}"/>'
                   for i, f in enumerate((0.12, 0.42, 0.72)))
    porch = (f'<path d="M{x - 4} {foot - h * 0.5:.0f} H{x + w * 0.36:.0f}" stroke="{tone}" stroke-width="6"/>'
             f'<path d="M{x} {foot} V{foot - h * 0.5:.0f} M{x + w * 0.34:.0f} {foot} V{foot - h * 0.5:.0f}" stroke="{tone}" stroke-width="4"/>')
    return (solid(chim, tone) + solid(rect_d(x, eave, w, h), tone) + wins + porch + solid(roof, tone)
            + f'<path d="M{x - 12} {eave} L{x + w / 2:.0f} {eave - h * 0.6 + 2:.0f} L{x + w + 12} {eave}" fill="none" '
            f'stroke="{SNOW}" stroke-opacity="0.72" stroke-width="6"/>')


def bare_tree(x, foot, h, tone, width=5):
    """A bare winter tree: trunk and forked branches as strokes."""
    rng = random.Random(x * 31 + h)
    d = f"M{x} {foot} L{x + 2} {foot - h * 0.45:.0f}"
    for i in range(6):
        ty = foot - h * (0.4 + 0.1 * i)
        side = -1 if i % 2 else 1
        reach = h * (0.38 - 0.04 * i) * side
        d += f" M{x + 1} {ty:.0f} Q{x + reach * 0.5:.0f} {ty - h * 0.12:.0f} {x + reach:.0f} {ty - h * (0.18 + rng.random() * 0.1):.0f}"
    d += f" M{x + 2} {foot - h * 0.45:.0f} L{x - 2} {foot - h:.0f}"
    return f'<path d="{d}" fill="none" stroke="{tone}" stroke-width="{width}" stroke-linecap="round"/>'


def rail_fence(x0, x1, foot, tone, h=56, step=110):
    """A split-rail fence: posts and two rails, snow on the top rail."""
    posts = "".join(f'<path d="M{x} {foot} V{foot - h - 6}" stroke="{tone}" stroke-width="8"/>' for x in range(x0, x1 + 1, step))
    rails = "".join(f'<path d="M{x0} {foot - h + 22 * i} H{x1}" stroke="{tone}" stroke-width="6"/>' for i in range(2))
    return posts + rails + f'<path d="M{x0} {foot - h - 4} H{x1}" stroke="{SNOW}" stroke-opacity="0.55" stroke-width="3"/>'


def farm_far():
    hills = (f'M0 600 Q200 556 420 572 Q640 540 860 566 Q1080 548 1280 570 Q1460 552 1600 600 Z')
    rows = "".join(f'<path d="M{x} 600 L{x + 60} 574" stroke="{HAZE}" stroke-opacity="0.08" stroke-width="3"/>' for x in range(0, 1600, 40))
    farms = ""
    for fx, w in ((260, 70), (980, 90)):
        farms += (f'<path d="M{fx} 570 V{540} L{fx + w / 2:.0f} 520 L{fx + w} 540 V570 Z" fill="{HAZE}" fill-opacity="0.24"/>'
                  f'<path d="M{fx + w + 16} 570 V{500} Q{fx + w + 28} 490 {fx + w + 40} 500 V570 Z" fill="{HAZE}" fill-opacity="0.24"/>')
    trees = "".join(bare_tree(tx, 574, th, HAZE, 3).replace('stroke="' + HAZE + '"', f'stroke="{HAZE}" stroke-opacity="0.2"')
                    for tx, th in ((80, 60), (130, 50), (560, 70), (610, 56), (720, 48), (1180, 64), (1240, 52), (1480, 60)))
    poles = "".join(f'<path d="M{x} 580 V520 M{x - 10} 526 H{x + 10}" stroke="{HAZE}" stroke-opacity="0.22" stroke-width="3"/>'
                    for x in range(40, 1600, 220))
    wires = "".join(f'<path d="M{x} 526 Q{x + 110} 540 {x + 220} 526" fill="none" stroke="{HAZE}" stroke-opacity="0.15" stroke-width="1.5"/>'
                    for x in range(40, 1400, 220))
    return (f'<path d="{hills}" fill="{HAZE}" fill-opacity="0.14"/>' + rows + trees + farms + poles + wires
            + haze_lines(520, 600, 6, 0.03) + f'<rect x="0" y="600" width="{SKY_W}" height="100" fill="{HAZE}" fill-opacity="0.1"/>'
            + lights([(300, 552), (1030, 552)], LAMP, 2.4, 0.55))


def farm_mid():
    tone = "#161d24"
    yard = (f'<rect x="0" y="650" width="{SKY_W}" height="50" fill="{SLAB}"/>'
            f'<rect x="0" y="650" width="{SKY_W}" height="3" fill="{HAZE}" fill-opacity="0.3"/>')
    return (bare_tree(30, 650, 240, tone, 7) + barn(90, 650, 380, 300, tone) + silo(500, 650, 90, 330, tone)
            + silo(606, 650, 70, 250, tone) + farmhouse(760, 650, 220, 130, tone) + bare_tree(1030, 650, 200, tone, 6)
            + wind_pump(1150, 650, 260, tone) + barn(1280, 650, 260, 200, tone) + yard)


def farm_near():
    tone = "#131a21"
    # the paddock fence, round bales left in the snow and a hay wagon on its side
    bales = "".join(f'<circle cx="{x}" cy="{700 - r}" r="{r}" fill="{tone}" {INK2}/>'
                    f'<circle cx="{x}" cy="{700 - r}" r="{r * 0.55:.0f}" fill="none" stroke="{HAZE}" stroke-opacity="0.14" stroke-width="3"/>'
                    + snow_cap(x - r * 0.7, 700 - r * 1.9, r * 1.4, 5) for x, r in ((620, 44), (712, 40), (664, 34)))
    wagon = (f'<path d="M1080 700 L1100 628 H1330 L1350 700 Z" fill="{tone}" {INK2}/>'
             + "".join(f'<path d="M{x} 632 V696" stroke="{HAZE}" stroke-opacity="0.12" stroke-width="3"/>' for x in range(1120, 1340, 30))
             + f'<circle cx="1140" cy="690" r="26" fill="none" stroke="{tone}" stroke-width="7"/>'
             + f'<path d="M1350 676 L1440 700" stroke="{tone}" stroke-width="8"/>' + snow_cap(1100, 628, 230, 6))
    return (rail_fence(0, 560, 700, tone, 70) + bales + rail_fence(780, 1040, 700, tone, 70) + wagon
            + rail_fence(1460, 1600, 700, tone, 70) + bare_tree(880, 700, 280, tone, 8))


def hay_bales(x):
    bales = ""
    for bx, r in ((x, 44), (x + 92, 44), (x + 46, 40)):
        cy = FLOOR - r if bx != x + 46 else FLOOR - 84 - 30
        bales += (f'<circle cx="{bx + r}" cy="{cy}" r="{r}" fill="{FLESH}" {INK2}/>'
                  f'<circle cx="{bx + r}" cy="{cy}" r="{r}" fill="{NIGHT}" fill-opacity="0.45"/>'
                  + "".join(f'<circle cx="{bx + r}" cy="{cy}" r="{r * k:.0f}" fill="none" stroke="{LAMP}" stroke-opacity="0.16" stroke-width="2"/>'
                            for k in (0.3, 0.55, 0.8))
                  + snow_cap(bx + r * 0.3, cy - r + 3, r * 1.4, 6))
    return bales


def fence_field(x):
    """Stubble rows of a field poking through the snow, behind a plank fence and its gate."""
    stubble = "".join(f'<path d="M{sx} {FLOOR - 22} l{3 - (sx % 7)} -14" stroke="{OLIVE}" stroke-opacity="0.5" stroke-width="2"/>'
                      for sx in range(4, 396, 9))
    field = (f'<path d="M0 {FLOOR - 20} Q120 {FLOOR - 34} 240 {FLOOR - 26} T400 {FLOOR - 24} V{FLOOR} H0 Z" fill="{SNOW}" fill-opacity="0.8" {INK2}/>')
    posts = "".join(f'<rect x="{px}" y="{FLOOR - 96}" width="12" height="96" fill="{RUST}" {INK2}/>'
                    f'<rect x="{px}" y="{FLOOR - 96}" width="12" height="96" fill="{NIGHT}" fill-opacity="0.5"/>' for px in (x, x + 120, x + 250))
    rails = "".join(f'<rect x="{x - 6}" y="{FLOOR - 86 + 30 * i}" width="270" height="12" fill="{FLESH}" {INK2}/>'
                    f'<rect x="{x - 6}" y="{FLOOR - 86 + 30 * i}" width="270" height="12" fill="{NIGHT}" fill-opacity="0.5"/>'
                    for i in range(3))
    gate = (f'<path d="M{x + 262} {FLOOR - 80} L{x + 340} {FLOOR - 60} M{x + 262} {FLOOR - 30} L{x + 340} {FLOOR - 16} '
            f'M{x + 262} {FLOOR - 30} L{x + 340} {FLOOR - 60}" stroke="{NIGHT}" stroke-width="9"/>'
            f'<path d="M{x + 262} {FLOOR - 80} L{x + 340} {FLOOR - 60} M{x + 262} {FLOOR - 30} L{x + 340} {FLOOR - 16} '
            f'M{x + 262} {FLOOR - 30} L{x + 340} {FLOOR - 60}" stroke="{FLESH}" stroke-opacity="0.6" stroke-width="5"/>')
    return (stubble + field + posts + rails + gate
            + f'<path d="M{x - 6} {FLOOR - 88} H{x + 264}" stroke="{SNOW}" stroke-width="4"/>')


def tractor(x):
    """An old tractor left in the yard: a big rear wheel, the bonnet, its exhaust and seat."""
    bonnet = f'M{x + 110} {FLOOR - 50} V{FLOOR - 96} H{x + 250} L{x + 262} {FLOOR - 80} V{FLOOR - 50} Z'
    return (solid(bonnet, RUST) + shade(bonnet, 0.5)
            + f'<path d="M{x + 114} {FLOOR - 94} H{x + 248}" stroke="{TEXT}" stroke-opacity="0.22" stroke-width="3"/>'
            + "".join(f'<path d="M{x + gx} {FLOOR - 88} V{FLOOR - 58}" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="3"/>'
                      for gx in range(190, 250, 10))
            + f'<path d="M{x + 150} {FLOOR - 96} V{FLOOR - 146}" stroke="{NIGHT}" stroke-width="9"/>'
            + f'<path d="M{x + 150} {FLOOR - 96} V{FLOOR - 146}" stroke="{CONCRETE}" stroke-width="5"/>'
            + f'<path d="M{x + 60} {FLOOR - 110} H{x + 100} V{FLOOR - 96}" fill="none" stroke="{NIGHT}" stroke-width="8"/>'
            + f'<path d="M{x + 60} {FLOOR - 110} H{x + 100} V{FLOOR - 96}" fill="none" stroke="{SLAB}" stroke-width="4"/>'
            + f'<path d="M{x + 84} {FLOOR - 96} L{x + 110} {FLOOR - 66}" stroke="{SLAB}" stroke-width="8"/>'
            + f'<circle cx="{x + 76}" cy="{FLOOR - 54}" r="54" fill="{SLAB}" {INK}/>'
            + "".join(f'<path d="M{x + 76} {FLOOR - 54} L{x + 76 + 50 * math.cos(a * 0.785):.0f} '
                      f'{FLOOR - 54 + 50 * math.sin(a * 0.785):.0f}" stroke="{NIGHT}" stroke-width="4"/>' for a in range(8))
            + f'<circle cx="{x + 76}" cy="{FLOOR - 54}" r="22" fill="{RUST}" {INK2}/>'
            + f'<circle cx="{x + 76}" cy="{FLOOR - 54}" r="22" fill="{NIGHT}" fill-opacity="0.4"/>'
            + f'<circle cx="{x + 232}" cy="{FLOOR - 26}" r="26" fill="{SLAB}" {INK}/>'
            + f'<circle cx="{x + 232}" cy="{FLOOR - 26}" r="10" fill="{RUST}" fill-opacity="0.6"/>'
            + f'<path d="M{x + 30} {FLOOR - 104} Q{x + 76} {FLOOR - 118} {x + 122} {FLOOR - 104}" fill="none" stroke="{SNOW}" stroke-width="6"/>'
            + snow_cap(x + 112, FLOOR - 96, 138, 6))


def well_and_churns(x):
    """A hand pump over a stone trough, milk churns beside it."""
    trough = rect_d(x, FLOOR - 50, 170, 50)
    pump = (f'<rect x="{x + 190}" y="{FLOOR - 120}" width="22" height="120" fill="{SLAB}" {INK2}/>'
            f'<path d="M{x + 212} {FLOOR - 110} Q{x + 250} {FLOOR - 132} {x + 262} {FLOOR - 120}" fill="none" stroke="{NIGHT}" stroke-width="8"/>'
            f'<path d="M{x + 212} {FLOOR - 110} Q{x + 250} {FLOOR - 132} {x + 262} {FLOOR - 120}" fill="none" stroke="{CONCRETE}" stroke-width="4"/>'
            f'<path d="M{x + 190} {FLOOR - 90} H{x + 160} V{FLOOR - 72}" fill="none" stroke="{SLAB}" stroke-width="8"/>'
            f'<path d="M{x + 162} {FLOOR - 70} v10" stroke="{SNOW}" stroke-opacity="0.6" stroke-width="4"/>')
    churns = "".join(f'<path d="M{cx} {FLOOR} V{FLOOR - 52} L{cx + 8} {FLOOR - 64} V{FLOOR - 72} H{cx + 28} V{FLOOR - 64} '
                     f'L{cx + 36} {FLOOR - 52} V{FLOOR} Z" fill="{CONCRETE}" {INK2}/>'
                     f'<path d="M{cx} {FLOOR - 52} H{cx + 36}" stroke="{TEXT}" stroke-opacity="0.25" stroke-width="2"/>'
                     + shade(rect_d(cx + 24, FLOOR - 52, 12, 52), 0.35) for cx in (x + 286, x + 330))
    return (solid(trough, CONCRETE) + shade(trough, 0.45)
            + f'<path d="M{x + 8} {FLOOR - 44} H{x + 162}" stroke="{HAZE}" stroke-opacity="0.55" stroke-width="5"/>'
            + snow_cap(x, FLOOR - 50, 170, 6) + pump + churns + snow_cap(x + 186, FLOOR - 120, 30, 4))


def farm_kitchen():
    """The farmhouse kitchen: the iron stove and its pipe, a dresser of plates, the table under the lamp."""
    stove = (f'<rect x="30" y="{FLOOR - 86}" width="96" height="86" fill="{SLAB}" {INK}/>'
             f'<rect x="44" y="{FLOOR - 62}" width="34" height="26" fill="{LAMP}" fill-opacity="0.55" {INK2}/>'
             f'<rect x="88" y="{FLOOR - 62}" width="26" height="26" fill="{NIGHT}" fill-opacity="0.6"/>'
             f'<path d="M32 {FLOOR - 84} H124" stroke="{HAZE}" stroke-opacity="0.35" stroke-width="3"/>'
             f'<path d="M96 {FLOOR - 86} V20 H140" fill="none" stroke="{NIGHT}" stroke-width="14"/>'
             f'<path d="M96 {FLOOR - 86} V20 H140" fill="none" stroke="{SLAB}" stroke-width="9"/>'
             f'<circle cx="61" cy="{FLOOR - 49}" r="26" fill="{LAMP}" fill-opacity="0.12"/>')
    plates = "".join(f'<circle cx="{dx}" cy="{dy}" r="11" fill="{TEXT}" fill-opacity="0.5" {INK2}/>'
                     for dx in (278, 304, 330, 356) for dy in (76, 112))
    dresser = (f'<rect x="262" y="50" width="112" height="{FLOOR - 50}" fill="{RUST}" {INK}/>'
               f'<rect x="262" y="50" width="112" height="{FLOOR - 50}" fill="{NIGHT}" fill-opacity="0.5"/>'
               f'<path d="M266 90 H370 M266 126 H370 M262 140 H374" stroke="{NIGHT}" stroke-width="4"/>' + plates
               + f'<path d="M318 140 V{FLOOR - 4}" stroke="{NIGHT}" stroke-opacity="0.6" stroke-width="2"/>'
               + f'<path d="M264 52 H372" stroke="{TEXT}" stroke-opacity="0.2" stroke-width="3"/>')
    strings = "".join(f'<path d="M{hx} 12 V40" stroke="{OLIVE}" stroke-width="2"/><ellipse cx="{hx}" cy="46" rx="6" ry="8" fill="{FLESH}" {INK2}/>'
                      for hx in (160, 176, 192))
    return (use("backwall") + use("stains") + use("window", 140, 34) + stove + dresser + strings
            + use("lamp_cone", 210) + use("table", 152, FLOOR) + use("lamp", 210) + use("slab", 0, FLOOR))


def barn_inside():
    """Inside the barn: plank walls, the hay loft on its beam, stalls, a lantern and a pitchfork."""
    planks = (f'<rect x="0" y="0" width="400" height="{FLOOR}" fill="{RUST}" fill-opacity="0.16"/>'
              + "".join(f'<path d="M{px} 0 V{FLOOR}" stroke="{NIGHT}" stroke-opacity="0.4" stroke-width="2"/>' for px in range(22, 400, 26)))
    loft = (f'<rect x="0" y="88" width="400" height="14" fill="{SLAB}" {INK2}/>'
            f'<path d="M0 90 H400" stroke="{TEXT}" stroke-opacity="0.18" stroke-width="2"/>'
            f'<path d="M10 88 Q40 40 90 52 Q130 30 180 50 Q210 44 240 62 Q262 72 270 88 Z" fill="{FLESH}" {INK2}/>'
            f'<path d="M10 88 Q40 40 90 52 Q130 30 180 50 Q210 44 240 62 Q262 72 270 88 Z" fill="{NIGHT}" fill-opacity="0.35"/>'
            + "".join(f'<path d="M{hx} 80 l{6 - hx % 11} -14" stroke="{LAMP}" stroke-opacity="0.3" stroke-width="2"/>' for hx in range(30, 260, 13))
            + "".join(f'<path d="M{bx} 102 V{FLOOR}" stroke="{SLAB}" stroke-width="10"/>' for bx in (60, 340)))
    stalls = (f'<rect x="150" y="{FLOOR - 70}" width="190" height="70" fill="{FLESH}" fill-opacity="0.5" {INK2}/>'
              + "".join(f'<path d="M150 {FLOOR - 70 + 18 * i} H340" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="2"/>' for i in range(1, 4))
              + f'<path d="M244 {FLOOR - 70} V{FLOOR}" stroke="{NIGHT}" stroke-width="6"/>'
              + f'<path d="M150 {FLOOR - 70} H340" stroke="{TEXT}" stroke-opacity="0.2" stroke-width="2"/>')
    fork = (f'<path d="M82 {FLOOR} L118 {FLOOR - 150}" stroke="{FLESH}" stroke-width="5"/>'
            f'<path d="M110 {FLOOR - 146} l6 -28 M118 {FLOOR - 150} l4 -28 M126 {FLOOR - 148} l2 -28 M108 {FLOOR - 148} H128" '
            f'fill="none" stroke="{CONCRETE}" stroke-width="3"/>')
    straw = (f'<path d="M0 {FLOOR} Q30 {FLOOR - 14} 70 {FLOOR - 6} Q110 {FLOOR - 12} 150 {FLOOR} Z" fill="{FLESH}" fill-opacity="0.7" {INK2}/>'
             f'<path d="M300 {FLOOR} Q340 {FLOOR - 10} 400 {FLOOR - 4} V{FLOOR} Z" fill="{FLESH}" fill-opacity="0.6"/>')
    return (use("backwall") + planks + loft + use("lamp_cone", 300, 100) + stalls + fork + straw
            + f'<path d="M300 102 V112" stroke="{NIGHT}" stroke-width="3"/>' + use("wall_lamp", 300, 124)
            + use("slab", 0, FLOOR))


def farm_pantry():
    """The farmhouse pantry: shelves of preserves in their jars, sacks of grain, a pickle
    barrel and strings of onions, a candle on the shelf."""
    shelves = "".join(f'<rect x="24" y="{y}" width="220" height="8" fill="{RUST}" {INK2}/>'
                      f'<rect x="24" y="{y}" width="220" height="8" fill="{NIGHT}" fill-opacity="0.4"/>' for y in (70, 128))
    jars = ""
    rng = random.Random(11)
    for y in (70, 128):
        x = 30
        while x < 232:
            w = rng.choice((16, 18, 22))
            h = rng.choice((22, 26, 30))
            fill = rng.choice((RUST, OLIVE, LAMP, DANGER))
            jars += (f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" rx="3" fill="{fill}" fill-opacity="0.6" {INK2}/>'
                     f'<rect x="{x + 2}" y="{y - h - 4}" width="{w - 4}" height="5" fill="{CONCRETE}" {INK2}/>'
                     f'<path d="M{x + 4} {y - h + 4} V{y - 6}" stroke="{TEXT}" stroke-opacity="0.3" stroke-width="2"/>')
            x += w + 6
    sacks = "".join(f'<path d="M{x} {FLOOR} Q{x - 6} {FLOOR - 40} {x + 6} {FLOOR - h} L{x + 14} {FLOOR - h - 8} L{x + 30} {FLOOR - h - 6} '
                    f'L{x + 38} {FLOOR - h} Q{x + 52} {FLOOR - 40} {x + 46} {FLOOR} Z" fill="{FLESH}" {INK2}/>'
                    + shade(f'M{x + 30} {FLOOR - h} L{x + 38} {FLOOR - h} Q{x + 52} {FLOOR - 40} {x + 46} {FLOOR} H{x + 30} Z', 0.35)
                    for x, h in ((34, 54), (82, 62), (130, 48)))
    barrel = (f'<path d="M270 {FLOOR} Q262 {FLOOR - 40} 272 {FLOOR - 78} H332 Q342 {FLOOR - 40} 334 {FLOOR} Z" fill="{RUST}" {INK}/>'
              + shade(f'M312 {FLOOR - 78} H332 Q342 {FLOOR - 40} 334 {FLOOR} H312 Z', 0.4)
              + "".join(f'<path d="M266 {y} H338" stroke="{NIGHT}" stroke-width="4"/>' for y in (FLOOR - 60, FLOOR - 18))
              + f'<ellipse cx="302" cy="{FLOOR - 78}" rx="30" ry="5" fill="{SLAB}" {INK2}/>')
    onions = "".join(f'<path d="M{x} 0 V{40 + k}" stroke="{OLIVE}" stroke-width="2"/>'
                     + "".join(f'<ellipse cx="{x + (3 if j % 2 else -3)}" cy="{14 + j * 9}" rx="5" ry="6" fill="{FLESH}" {INK2}/>'
                               for j in range(4)) for k, x in enumerate((290, 320, 350)))
    candle = (f'<circle cx="214" cy="114" r="26" fill="{LAMP}" fill-opacity="0.12"/>'
              f'<rect x="210" y="112" width="8" height="16" fill="{TEXT}" {INK2}/>'
              f'<path d="M214 112 q-3 -6 0 -10 q3 4 0 10" fill="{LAMP}"/>')
    return (use("backwall") + use("stains") + shelves + jars + candle + sacks + barrel + onions + use("slab", 0, FLOOR))


def tack_room():
    """The tack room off the barn: harness and a horse collar on their pegs, a saddle on its
    rack, a scythe on the wall, coiled rope, a bench with a vice and a hurricane lantern."""
    planks = (f'<rect x="0" y="0" width="400" height="{FLOOR}" fill="{RUST}" fill-opacity="0.12"/>'
              + "".join(f'<path d="M{px} 0 V{FLOOR}" stroke="{NIGHT}" stroke-opacity="0.35" stroke-width="2"/>' for px in range(30, 400, 30)))
    pegs = "".join(f'<rect x="{x}" y="54" width="8" height="8" fill="{SLAB}" {INK2}/>' for x in (40, 100, 160))
    harness = (f'<path d="M44 62 Q30 110 52 150 M44 62 Q66 100 58 150" fill="none" stroke="{NIGHT}" stroke-width="6"/>'
               f'<path d="M44 62 Q30 110 52 150 M44 62 Q66 100 58 150" fill="none" stroke="{RUST}" stroke-width="3"/>'
               f'<rect x="48" y="100" width="10" height="8" fill="none" stroke="{CONCRETE}" stroke-width="2"/>'
               f'<ellipse cx="104" cy="98" rx="26" ry="34" fill="none" stroke="{NIGHT}" stroke-width="14"/>'
               f'<ellipse cx="104" cy="98" rx="26" ry="34" fill="none" stroke="{RUST}" stroke-width="9"/>'
               f'<path d="M84 76 Q104 60 124 76" fill="none" stroke="{TEXT}" stroke-opacity="0.25" stroke-width="3"/>'
               f'<circle cx="164" cy="86" r="18" fill="none" stroke="{FLESH}" stroke-width="5"/>'
               f'<circle cx="164" cy="86" r="11" fill="none" stroke="{FLESH}" stroke-width="4"/>')
    scythe = (f'<path d="M200 30 L236 150" stroke="{FLESH}" stroke-width="5"/>'
              f'<path d="M200 30 Q240 20 276 44 Q240 34 206 44 Z" fill="{CONCRETE}" {INK2}/>'
              f'<path d="M214 84 h16" stroke="{FLESH}" stroke-width="4"/>')
    saddle = (f'<rect x="282" y="{FLOOR - 70}" width="8" height="70" fill="{SLAB}" {INK2}/>'
              f'<rect x="356" y="{FLOOR - 70}" width="8" height="70" fill="{SLAB}" {INK2}/>'
              f'<rect x="276" y="{FLOOR - 76}" width="94" height="8" fill="{SLAB}" {INK2}/>'
              f'<path d="M282 {FLOOR - 76} Q290 {FLOOR - 112} 312 {FLOOR - 104} Q328 {FLOOR - 98} 342 {FLOOR - 106} '
              f'Q362 {FLOOR - 116} 366 {FLOOR - 76} Z" fill="{RUST}" {INK}/>'
              + shade(f'M282 {FLOOR - 86} H366 V{FLOOR - 76} H282 Z', 0.4)
              + f'<path d="M322 {FLOOR - 100} V{FLOOR - 50}" stroke="{NIGHT}" stroke-width="3"/>'
              + f'<rect x="316" y="{FLOOR - 54}" width="12" height="10" fill="none" stroke="{CONCRETE}" stroke-width="2"/>')
    bench = (use("bench", 60, FLOOR)
             + f'<rect x="170" y="{FLOOR - 74}" width="26" height="16" fill="{CONCRETE}" {INK2}/>'
             + f'<path d="M166 {FLOOR - 66} H200" stroke="{SLAB}" stroke-width="3"/>'
             + "".join(f'<ellipse cx="110" cy="{FLOOR - 62 - 4 * k}" rx="{26 - 3 * k}" ry="5" fill="none" stroke="{FLESH}" '
                       f'stroke-width="3"/>' for k in range(4)))
    lantern = (f'<circle cx="250" cy="{FLOOR - 90}" r="30" fill="{LAMP}" fill-opacity="0.1"/>'
               f'<path d="M250 {FLOOR - 118} V{FLOOR - 108}" stroke="{NIGHT}" stroke-width="2"/>'
               f'<rect x="242" y="{FLOOR - 108}" width="16" height="22" rx="4" fill="{LAMP}" fill-opacity="0.8" {INK2}/>'
               f'<rect x="240" y="{FLOOR - 88}" width="20" height="5" fill="{SLAB}" {INK2}/>')
    return (use("backwall") + planks + pegs + harness + scythe + use("lamp_cone", 250, 90) + saddle + bench
            + f'<path d="M250 0 V{FLOOR - 118}" stroke="{NIGHT}" stroke-width="2"/>' + lantern + use("slab", 0, FLOOR))


def farm_cells():
    return [fence_field(40), hay_bales(90) + drift(10, 70, 9), tractor(60) + drift(310, 80, 10),
            well_and_churns(30), farm_kitchen(), barn_inside(), farm_pantry(), tack_room()]


# ---------------------------------------------------------------------------------------

def strip(frames, w, h, note, clip):
    body = []
    for i, f in enumerate(frames):
        inner = f'<g clip-path="url(#cell)">{f}</g>' if clip else f
        body.append(f'  <!-- {i} -->\n  <g transform="translate({i * w} 0)">{inner}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * len(frames)}" height="{h}" '
            f'viewBox="0 0 {w * len(frames)} {h}">\n  <!-- {note} Written by place_kits.py. -->\n'
            f'  <defs><clipPath id="cell"><rect x="0" y="0" width="{w}" height="{h}"/></clipPath></defs>\n'
            + "\n".join(body) + "\n</svg>\n")


def write(name, svg, toml):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg)
    with open(os.path.join(HERE, name + ".toml"), "w") as f:
        f.write(toml)


PLACES = {
    "harbour": ("the harbour", harbour_cells, (harbour_far, harbour_mid, harbour_near),
                "0 bollards and a mooring rope, 1 fish crates and a net, 2 a container, 3 a dead quay lamp and a life ring; "
                "rooms: 4 the fish store, 5 the cold store",
                "0 the far shore over the bay, 1 quay cranes and a moored freighter, 2 a trawler's bow and containers"),
    "airfield": ("the airfield", airfield_cells, (airfield_far, airfield_mid, airfield_near),
                 "0 runway edge lights, 1 a baggage train, 2 a burnt fuel bowser, 3 the windsock and cones; "
                 "rooms: 4 a hangar bay, 5 the terminal hall",
                 "0 the far field and its approach lights, 1 hangars, the tower and a radar, 2 a wrecked airliner and the fence"),
    "army": ("the army post", army_cells, (army_far, army_mid, army_near),
             "0 a sandbagged position, 1 tank traps, 2 a burnt armoured car, 3 a wire barrier; "
             "rooms: 4 the armoury, 5 the operations room",
             "0 a ridge with guard towers and a mast, 1 huts, a watchtower, a tank and a radar dish, 2 the wire, "
             "a burnt carrier and barriers"),
    "works": ("the works", works_cells, (works_far, works_mid, works_near),
              "0 a stack of pipes, 1 a forklift, 2 drums, 3 a transformer; rooms: 4 the machine shop, 5 the boiler room",
              "0 far halls and smoking stacks, 1 a sawtooth hall, a chimney, a pipe bridge and a cooling tower, "
              "2 a steel frame, a pipe rack, drums and a skip"),
    "depot": ("the depot", depot_cells, (depot_far, depot_mid, depot_near),
              "0 wrapped pallets, 1 drums and pallets, 2 a loading dock, 3 a drum and a forklift; "
              "rooms: 4 high shelving, 5 a loading bay",
              "0 a far tank farm and sheds, 1 fuel tanks, the store and a tank wagon, 2 wagons on the siding and the fence"),
    "farm": ("the farmstead", farm_cells, (farm_far, farm_mid, farm_near),
             "0 a fenced field and its gate, 1 round hay bales, 2 an old tractor, 3 a hand pump, a trough and milk churns; "
             "rooms: 4 the farmhouse kitchen, 5 inside the barn, 6 the pantry, 7 the tack room",
             "0 far fields, tree lines and farms, 1 a barn, two silos, the farmhouse, a wind pump and a shed barn, "
             "2 the paddock fence, round bales, a hay wagon and a bare tree"),
}


def main():
    for place, (title, cells, layers, cell_note, sky_note) in PLACES.items():
        write(f"kit_{place}", strip(cells(), CELL_W, CELL_H, f"Cells of {title}, 400 x 250 each: {cell_note}.", True),
              f"# Cells of {title}: {cell_note}. Written by place_kits.py.\n"
              f"frames = {len(cells())}\nsize = [{CELL_W}, {CELL_H}]\norigin = [0, 0]\natlas_group = \"{place}\"\n")
        write(f"kit_{place}_sky", strip([f() for f in layers], SKY_W, SKY_H,
                                        f"Skyline layers of {title}, 1600 wide and repeating, feet on the ground line: {sky_note}.", True),
              f"# Skyline layers of {title}: {sky_note}; 1600 wide, repeating. Written by place_kits.py.\n"
              f"frames = 3\nsize = [{SKY_W}, {SKY_H}]\norigin = [0, 0]\natlas_group = \"{place}\"\n")


if __name__ == "__main__":
    main()
