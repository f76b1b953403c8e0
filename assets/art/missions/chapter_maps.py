#!/usr/bin/env python3
"""Draws the ten chapter maps (ris_msng_map.svg, one 2100 x 900 frame a chapter): the area of
each chapter seen from above on a cold night, with its roads, ruins, water and its landmark.
The goal markers stand in the left 1600 pixels; the rest shows on wide screens.

Each chapter is a row of the table below; run the script again after changing it."""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 2100, 900

NIGHT, SLAB, CONCRETE, HAZE, SNOW = "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee"
LAMP, RUST, OLIVE, DANGER = "#ffc46b", "#a4552f", "#66753f", "#d8433a"
GROUND, GROUND_B, WATER, WATER_HI, ROAD, ROOF, ROOF_B, PINE = (
    "#27313a", "#2f3a44", "#141f2b", "#22344a", "#3c4650", "#333c45", "#262e36", "#1f2a26")

# seed, river (points or None), roads, town blocks (centre, spread, count), landmark and where
CHAPTERS = [
    dict(seed=11, river=[(0, 700), (500, 640), (900, 720), (1400, 660), (2100, 760)],
         roads=[[(0, 420), (700, 460), (1300, 380), (2100, 420)], [(820, 0), (760, 450), (880, 900)]],
         towns=[((420, 300), 180, 22), ((1180, 520), 200, 26)], landmark=("hatch", (1320, 250))),
    dict(seed=23, river=None,
         roads=[[(0, 600), (600, 520), (1100, 600), (2100, 480)], [(300, 0), (420, 520)], [(1500, 0), (1350, 580), (1500, 900)]],
         towns=[((760, 700), 160, 16)], hills=True, landmark=("masts", (1150, 260))),
    dict(seed=37, river=[(0, 150), (700, 230), (1200, 160), (2100, 240)],
         roads=[[(0, 500), (2100, 520)], [(600, 240), (640, 900)], [(1250, 200), (1180, 900)]],
         towns=[((380, 620), 240, 34), ((900, 420), 220, 34), ((1500, 650), 230, 30)], landmark=("chimneys", (1020, 700))),
    dict(seed=41, river=[(2100, 100), (1600, 300), (1700, 600), (1500, 900)],
         roads=[[(0, 300), (900, 340), (1600, 260)], [(0, 650), (900, 600), (1450, 700)], [(500, 0), (520, 900)]],
         towns=[((300, 480), 170, 18), ((1000, 460), 200, 24)], landmark=("plant", (1180, 200))),
    dict(seed=53, sea=(0, 640),
         roads=[[(0, 560), (2100, 540)], [(420, 0), (380, 560)], [(1200, 0), (1260, 560)]],
         towns=[((700, 320), 240, 30), ((1600, 300), 220, 24)], landmark=("harbour", (1000, 660))),
    dict(seed=67, river=[(900, 0), (820, 400), (980, 900)], hills=True,
         roads=[[(0, 720), (800, 640), (1300, 700), (2100, 620)], [(1300, 700), (1420, 260)]],
         towns=[((420, 380), 160, 14)], landmark=("dome", (1440, 230))),
    dict(seed=71, sea=(0, 560),
         roads=[[(0, 470), (900, 430), (2100, 480)], [(1100, 0), (1050, 440)]],
         towns=[((420, 250), 200, 22), ((1500, 220), 220, 22)], landmark=("ships", (900, 700))),
    dict(seed=83, river=[(0, 820), (900, 780), (2100, 860)],
         roads=[[(0, 200), (2100, 260)], [(300, 260), (300, 780)], [(1700, 260), (1760, 780)]],
         towns=[((1300, 620), 160, 16)], landmark=("runway", (820, 470))),
    dict(seed=97, hills=True, river=None,
         roads=[[(0, 500), (700, 560), (1500, 420), (2100, 460)], [(700, 560), (760, 900)]],
         towns=[((380, 260), 160, 14), ((1200, 720), 180, 16)], landmark=("rocket", (1160, 230))),
    dict(seed=101, river=[(0, 120), (800, 80), (2100, 140)],
         roads=[[(0, 600), (2100, 640)], [(800, 100), (820, 900)]],
         towns=[((380, 760), 200, 18), ((1500, 780), 220, 18)], landmark=("facility", (1100, 380))),
]


def path(points, **attrs):
    d = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in points)
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<path d="{d}" fill="none" {extra}/>'


def ground(r, c):
    out = [f'<rect width="{W}" height="{H}" fill="{GROUND}"/>']
    for _ in range(60):  # drifts and bare patches
        x, y = r.uniform(0, W), r.uniform(0, H)
        rx, ry = r.uniform(60, 220), r.uniform(30, 110)
        col = r.choice([GROUND_B, "#2a343e", "#232c35"])
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="{col}" transform="rotate({r.uniform(-20, 20):.0f} {x:.0f} {y:.0f})"/>')
    for _ in range(220):  # snow specks
        x, y = r.uniform(0, W), r.uniform(0, H)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r.uniform(1.5, 4):.1f}" fill="{SNOW}" fill-opacity="{r.uniform(0.08, 0.22):.2f}"/>')
    if c.get("hills"):
        for _ in range(9):
            x, y = r.uniform(0, W), r.uniform(0, H)
            for k in range(4):  # contour rings of a hill
                s = 1 - k * 0.22
                out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{170 * s:.0f}" ry="{100 * s:.0f}" fill="none" stroke="{HAZE}" stroke-opacity="0.18" stroke-width="3"/>')
    return out


def water(c):
    out = []
    if c.get("river"):
        pts = c["river"]
        out.append(path(pts, stroke=NIGHT, stroke_width=74, stroke_linecap="round", stroke_linejoin="round"))
        out.append(path(pts, stroke=WATER, stroke_width=62, stroke_linecap="round", stroke_linejoin="round"))
        out.append(path(pts, stroke=WATER_HI, stroke_width=6, stroke_dasharray="40 60", stroke_linecap="round"))
        out.append(path(pts, stroke=SNOW, stroke_opacity=0.25, stroke_width=4, stroke_dasharray="6 30"))
    if c.get("sea"):
        x0, y0 = c["sea"]
        wave = " ".join(f"L{x} {y0 + 18 * math.sin(x / 90):.0f}" for x in range(0, W + 1, 30))
        out.append(f'<path d="M0 {H} L0 {y0} {wave} L{W} {H} Z" fill="{WATER}" stroke="{NIGHT}" stroke-width="8"/>')
        for k in range(6):
            y = y0 + 60 + k * 45
            out.append(f'<path d="M{40 + k * 70} {y} H{W - 100 + k * 10}" stroke="{WATER_HI}" stroke-width="4" stroke-dasharray="60 90"/>')
        shore = " ".join(f"L{x} {y0 - 6 + 18 * math.sin(x / 90):.0f}" for x in range(0, W + 1, 30))
        out.append(f'<path d="M0 {y0 - 6} {shore}" fill="none" stroke="{SNOW}" stroke-opacity="0.35" stroke-width="5"/>')
    return out


def roads(c):
    out = []
    for pts in c["roads"]:
        out.append(path(pts, stroke=NIGHT, stroke_width=40, stroke_linecap="round", stroke_linejoin="round"))
        out.append(path(pts, stroke=ROAD, stroke_width=30, stroke_linecap="round", stroke_linejoin="round"))
        out.append(path(pts, stroke=HAZE, stroke_opacity=0.45, stroke_width=3, stroke_dasharray="24 26"))
    return out


def block(r, x, y):
    w, h = r.uniform(40, 90), r.uniform(34, 70)
    a = r.uniform(-12, 12)
    ruined = r.random() < 0.35
    fill = r.choice([ROOF, ROOF_B, "#2c353e"])
    g = [f'<g transform="rotate({a:.0f} {x:.0f} {y:.0f})">',
         f'<rect x="{x - w / 2 + 5:.0f}" y="{y - h / 2 + 7:.0f}" width="{w:.0f}" height="{h:.0f}" fill="{NIGHT}" fill-opacity="0.6"/>',
         f'<rect x="{x - w / 2:.0f}" y="{y - h / 2:.0f}" width="{w:.0f}" height="{h:.0f}" fill="{fill}" stroke="{NIGHT}" stroke-width="4"/>',
         f'<path d="M{x - w / 2 + 3:.0f} {y - h / 2 + 4:.0f} H{x + w / 2 - 3:.0f}" stroke="{SNOW}" stroke-opacity="0.55" stroke-width="5"/>']
    if ruined:  # a broken corner and rubble
        g.append(f'<path d="M{x + w / 2:.0f} {y + h / 2:.0f} l{-w * 0.45:.0f} 0 l{w * 0.2:.0f} {-h * 0.35:.0f} l{w * 0.25:.0f} {-h * 0.2:.0f} Z" fill="{GROUND}" stroke="{NIGHT}" stroke-width="3"/>')
        for _ in range(4):
            g.append(f'<circle cx="{x + r.uniform(0, w / 2):.0f}" cy="{y + r.uniform(0, h / 2):.0f}" r="{r.uniform(3, 7):.0f}" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="2"/>')
    else:
        g.append(f'<rect x="{x - w / 6:.0f}" y="{y - h / 6:.0f}" width="{w / 3:.0f}" height="{h / 3:.0f}" fill="{SLAB}"/>')
    g.append("</g>")
    return "".join(g)


def towns(r, c):
    out = []
    for (cx, cy), spread, n in c["towns"]:
        for _ in range(n):
            out.append(block(r, cx + r.gauss(0, spread / 2), cy + r.gauss(0, spread / 3)))
    return out


def near_line(x, y, pts, reach):
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - ax - t * dx, y - ay - t * dy) < reach:
            return True
    return False


def on_open_ground(x, y, c):
    if c.get("sea") and y > c["sea"][1] - 30:
        return False
    if c.get("river") and near_line(x, y, c["river"], 55):
        return False
    return not any(near_line(x, y, road, 32) for road in c["roads"])


def trees(r, c):
    out = []
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(0, H)
        if not on_open_ground(x, y, c):
            continue
        s = r.uniform(12, 20)
        # A fir seen from above: a star of branches, snow on the side facing the sky's glow.
        pts = []
        for k in range(14):
            a = math.pi * 2 * k / 14 + r.uniform(-0.1, 0.1)
            rad = s if k % 2 == 0 else s * 0.55
            pts.append(f"{x + rad * math.cos(a):.0f},{y + rad * math.sin(a):.0f}")
        out.append(f'<polygon points="{" ".join(pts)}" fill="{PINE}" stroke="{NIGHT}" stroke-width="3" stroke-linejoin="round"/>'
                   f'<path d="M{x - s * 0.6:.0f} {y - s * 0.1:.0f} Q{x - s * 0.3:.0f} {y - s * 0.7:.0f} {x + s * 0.3:.0f} {y - s * 0.6:.0f}" fill="none" stroke="{SNOW}" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>'
                   f'<circle cx="{x:.0f}" cy="{y:.0f}" r="2.5" fill="{NIGHT}"/>')
    for _ in range(14):  # craters
        x, y = r.uniform(0, W), r.uniform(0, H)
        if not on_open_ground(x, y, c):
            continue
        s = r.uniform(12, 26)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s:.0f}" fill="{SLAB}" stroke="{NIGHT}" stroke-width="3"/>'
                   f'<path d="M{x - s * 0.7:.0f} {y - s * 0.5:.0f} A{s:.0f} {s:.0f} 0 0 1 {x + s * 0.7:.0f} {y - s * 0.5:.0f}" fill="none" stroke="{CONCRETE}" stroke-width="3"/>')
    return out


def landmark(kind, x, y):
    o = []
    if kind == "hatch":
        o += [f'<rect x="{x - 90}" y="{y - 60}" width="180" height="120" rx="10" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="6"/>',
              f'<circle cx="{x}" cy="{y}" r="38" fill="{SLAB}" stroke="{NIGHT}" stroke-width="6"/>',
              f'<circle cx="{x}" cy="{y}" r="24" fill="none" stroke="{LAMP}" stroke-width="5"/>',
              f'<path d="M{x - 86} {y - 54} H{x + 86}" stroke="{SNOW}" stroke-opacity="0.6" stroke-width="6"/>']
    elif kind == "masts":
        for dx in (-120, 0, 130):
            o += [f'<path d="M{x + dx - 40} {y + 70} L{x + dx} {y - 90} L{x + dx + 40} {y + 70}" fill="none" stroke="{NIGHT}" stroke-width="9"/>',
                  f'<path d="M{x + dx - 40} {y + 70} L{x + dx} {y - 90} L{x + dx + 40} {y + 70} M{x + dx - 28} {y + 20} H{x + dx + 28} M{x + dx - 16} {y - 30} H{x + dx + 16}" fill="none" stroke="{HAZE}" stroke-width="4"/>',
                  f'<circle cx="{x + dx}" cy="{y - 92}" r="7" fill="{DANGER}" stroke="{NIGHT}" stroke-width="3"/>']
    elif kind == "chimneys":
        o.append(f'<rect x="{x - 160}" y="{y - 70}" width="320" height="140" fill="{ROOF_B}" stroke="{NIGHT}" stroke-width="6"/>')
        for dx in (-100, -20, 60):
            o += [f'<circle cx="{x + dx}" cy="{y - 10}" r="26" fill="{RUST}" stroke="{NIGHT}" stroke-width="5"/>',
                  f'<circle cx="{x + dx}" cy="{y - 10}" r="13" fill="{NIGHT}"/>']
        o.append(f'<path d="M{x - 156} {y - 64} H{x + 156}" stroke="{SNOW}" stroke-opacity="0.5" stroke-width="6"/>')
    elif kind == "plant":
        o += [f'<rect x="{x - 170}" y="{y - 80}" width="240" height="160" fill="{ROOF}" stroke="{NIGHT}" stroke-width="6"/>',
              f'<circle cx="{x + 120}" cy="{y - 10}" r="62" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="6"/>',
              f'<circle cx="{x + 120}" cy="{y - 10}" r="44" fill="{SLAB}" stroke="{NIGHT}" stroke-width="4"/>',
              f'<path d="M{x - 150} {y - 40} H{x + 50} M{x - 150} {y} H{x + 50} M{x - 150} {y + 40} H{x + 50}" stroke="{HAZE}" stroke-opacity="0.5" stroke-width="5"/>',
              f'<path d="M{x - 80} {y - 60} L{x - 100} {y - 20} H{x - 78} L{x - 96} {y + 30}" fill="none" stroke="{LAMP}" stroke-width="5"/>']
    elif kind in ("harbour", "ships"):
        o.append(f'<rect x="{x - 260}" y="{y - 90}" width="520" height="40" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="6"/>')
        for dx in (-180, 20, 200):
            o.append(f'<rect x="{x + dx - 14}" y="{y - 52}" width="28" height="110" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="5"/>')
        ships = [(-80, 40), (120, 110)] if kind == "harbour" else [(-200, 60), (60, 120), (280, 50)]
        for dx, dy in ships:
            o += [f'<path d="M{x + dx - 90} {y + dy} L{x + dx + 70} {y + dy - 26} L{x + dx + 100} {y + dy} L{x + dx + 70} {y + dy + 26} Z" fill="{SLAB}" stroke="{NIGHT}" stroke-width="5"/>',
                  f'<rect x="{x + dx - 20}" y="{y + dy - 12}" width="40" height="24" fill="{RUST}" stroke="{NIGHT}" stroke-width="4"/>']
    elif kind == "dome":
        o += [f'<circle cx="{x}" cy="{y}" r="110" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="7"/>',
              f'<circle cx="{x}" cy="{y}" r="78" fill="none" stroke="{HAZE}" stroke-width="4"/>',
              f'<path d="M{x - 110} {y} H{x + 110} M{x} {y - 110} V{y + 110}" stroke="{HAZE}" stroke-width="4"/>',
              f'<circle cx="{x}" cy="{y}" r="20" fill="#9bd14a" fill-opacity="0.6" stroke="{NIGHT}" stroke-width="4"/>']
    elif kind == "runway":
        o += [f'<rect x="{x - 600}" y="{y - 50}" width="1200" height="100" fill="{ROAD}" stroke="{NIGHT}" stroke-width="6"/>',
              f'<path d="M{x - 560} {y} H{x + 560}" stroke="{SNOW}" stroke-opacity="0.6" stroke-width="6" stroke-dasharray="50 40"/>',
              f'<rect x="{x - 200}" y="{y - 190}" width="160" height="90" fill="{ROOF}" stroke="{NIGHT}" stroke-width="6"/>',
              f'<path d="M{x + 240} {y - 150} l80 -10 l20 -40 l10 40 l60 10 l-60 10 l-10 40 l-20 -40 Z" fill="{HAZE}" stroke="{NIGHT}" stroke-width="4"/>']
    elif kind == "rocket":
        o += [f'<circle cx="{x}" cy="{y}" r="120" fill="{SLAB}" stroke="{NIGHT}" stroke-width="7"/>',
              f'<circle cx="{x}" cy="{y}" r="90" fill="none" stroke="{LAMP}" stroke-width="4" stroke-dasharray="20 14"/>',
              f'<path d="M{x} {y - 60} L{x + 22} {y + 40} H{x - 22} Z" fill="{SNOW}" stroke="{NIGHT}" stroke-width="5"/>',
              f'<path d="M{x - 22} {y + 40} l-18 18 M{x + 22} {y + 40} l18 18" stroke="#d8433a" stroke-width="8"/>']
    elif kind == "facility":
        o += [f'<rect x="{x - 230}" y="{y - 140}" width="460" height="280" fill="{ROOF_B}" stroke="{NIGHT}" stroke-width="8"/>',
              f'<rect x="{x - 190}" y="{y - 100}" width="380" height="200" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="5"/>',
              f'<path d="M{x - 190} {y} H{x + 190} M{x} {y - 100} V{y + 100}" stroke="{NIGHT}" stroke-width="6"/>',
              f'<circle cx="{x}" cy="{y}" r="34" fill="#9bd14a" fill-opacity="0.55" stroke="{NIGHT}" stroke-width="5"/>',
              f'<path d="M{x - 226} {y - 136} H{x + 226}" stroke="{SNOW}" stroke-opacity="0.55" stroke-width="7"/>']
    return o


def frame_border():
    # A tactical map: faint grid, dark vignette at the edges.
    out = []
    for gx in range(0, W, 150):
        out.append(f'<path d="M{gx} 0 V{H}" stroke="{HAZE}" stroke-opacity="0.07" stroke-width="2"/>')
    for gy in range(0, H, 150):
        out.append(f'<path d="M0 {gy} H{W}" stroke="{HAZE}" stroke-opacity="0.07" stroke-width="2"/>')
    out.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="none" stroke="{NIGHT}" stroke-opacity="0.5" stroke-width="60"/>')
    return out


def chapter(c):
    r = random.Random(c["seed"])
    parts = ground(r, c) + water(c) + roads(c) + towns(r, c) + trees(r, c)
    parts += landmark(c["landmark"][0], *c["landmark"][1])
    parts += frame_border()
    return parts


def main():
    with open(os.path.join(HERE, "ris_msng_map.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * len(CHAPTERS)}" height="{H}" viewBox="0 0 {W * len(CHAPTERS)} {H}">\n')
        f.write("  <!-- Written by chapter_maps.py: edit the table there and run it again. -->\n")
        for n, c in enumerate(CHAPTERS):
            f.write(f'  <g transform="translate({n * W} 0)"><svg width="{W}" height="{H}" viewBox="0 0 {W} {H}" overflow="hidden">\n')
            for p in chapter(c):
                f.write("    " + p + "\n")
            f.write("  </svg></g>\n")
        f.write("</svg>\n")


if __name__ == "__main__":
    main()
