#!/usr/bin/env python3
"""Writes every weapon's two sheets: `wpn_<series>_hand`, the sprite a soldier holds (its origin
at the grip, the muzzle or striking point at the weapon table's muzzle point), and
`wpn_<series>`, the catalogue picture (the same weapon, larger, on its own).

The weapons are read from the weapon table (src/game/weapons/weapon_table.cpp), so a new row
gets its pictures when this script runs again. Each weapon is put together from the parts of
its class and stance below; its tier picks the finish (worn wood and rust at the bottom,
olive and steel in the middle, black with brass and lamp-amber or coil-cyan at the top), and
its name's marks add the extras (a silencer for "(s)", a scope on the better rifles, a bullpup
body for "S"). Run it after editing a drawing; it rewrites every sheet here.
"""

import re
from pathlib import Path

HERE = Path(__file__).resolve().parent
TABLE = HERE.parents[2] / "src" / "game" / "weapons" / "weapon_table.cpp"

NIGHT = "#0e141b"
CATALOGUE_W, CATALOGUE_H = 104, 64


class Finish:
    """The colours of a weapon by its tier."""

    def __init__(self, tier):
        if tier <= 3:
            self.metal, self.metal_l, self.dark = "#66727d", "#8e99a3", "#323c46"
            self.wood, self.wood_l = "#6b4c33", "#8a6a48"
            self.trim, self.glow = "#a4552f", "#ffc46b"
        elif tier <= 6:
            self.metal, self.metal_l, self.dark = "#4b5660", "#7f95a8", "#262e36"
            self.wood, self.wood_l = "#66753f", "#86975a"
            self.trim, self.glow = "#a4552f", "#ffc46b"
        elif tier <= 8:
            self.metal, self.metal_l, self.dark = "#323c46", "#66727d", "#1c232b"
            self.wood, self.wood_l = "#4a3526", "#6b4c33"
            self.trim, self.glow = "#c9a24a", "#ffc46b"
        else:
            self.metal, self.metal_l, self.dark = "#1c232b", "#4b5660", "#0e141b"
            self.wood, self.wood_l = "#262e36", "#3a4450"
            self.trim, self.glow = "#c9a24a", "#7fe0e8"


def rect(x, y, w, h, fill, sw=1.0, rx=0):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{max(w, 0.5):.1f}" height="{max(h, 0.5):.1f}" rx="{rx}" '
            f'fill="{fill}" stroke="{NIGHT}" stroke-width="{sw}"/>')


def poly(points, fill, sw=1.0):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{NIGHT}" stroke-width="{sw}" stroke-linejoin="round"/>'


def circle(cx, cy, r, fill, sw=1.0):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" stroke="{NIGHT}" stroke-width="{sw}"/>'


def line(x1, y1, x2, y2, colour, width=1.0):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{colour}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def shine(x, y, w, colour):
    """The light top edge of a part."""
    return f'<rect x="{x + 1:.1f}" y="{y + 0.6:.1f}" width="{max(w - 2, 0.5):.1f}" height="1" fill="{colour}"/>'


# --- melee -------------------------------------------------------------------------------
# Melee weapons lie along x with the striking point at the muzzle point (mx, my): the grip is
# the handle's middle near the back.

def melee(stance, name, tier, mx, my, f):
    handle_end = max(6.0, mx * 0.32)
    hy = my + 1.5
    parts = [rect(1, hy - 1.8, handle_end, 3.6, f.wood if tier < 7 else f.dark, rx=1.5)]
    parts.append(line(handle_end * 0.3, hy - 1.6, handle_end * 0.3, hy + 1.6, NIGHT, 0.8))
    grip = (handle_end * 0.45, hy)
    low = name.lower()
    if stance == 901:  # shiv, knife: a short blade
        parts += [poly([(handle_end, hy - 2.4), (mx, my), (handle_end, hy + 2.2)], f.metal_l),
                  line(handle_end + 1, hy - 0.4, mx - 3, my + 0.4, f.metal, 0.7)]
        if "knife" in low:
            parts.append(rect(handle_end - 1, hy - 3, 2, 6, f.dark))
    elif stance == 902:  # pipe, baton, wrench, tire iron, mace: a bar and maybe a head
        parts.append(rect(handle_end, hy - 1.4, mx - handle_end - 2, 2.8, f.metal))
        parts.append(shine(handle_end, hy - 1.4, mx - handle_end - 2, f.metal_l))
        if "wrench" in low:
            parts.append(poly([(mx - 6, hy - 3.5), (mx, hy - 4), (mx, hy - 1), (mx - 3, hy), (mx - 6, hy + 2)], f.metal))
        elif "tire" in low:
            parts.append(rect(mx - 3, hy - 6, 3, 8, f.metal))
        elif "mace" in low:
            parts.append(circle(mx - 4, hy, 4.5, f.dark))
            for dy in (-5, 0, 5):
                parts.append(poly([(mx - 4, hy + dy - 1.5), (mx + 1, hy + dy), (mx - 4, hy + dy + 1.5)], f.metal_l, 0.6))
        else:
            parts.append(rect(mx - 4, hy - 2, 4, 4, f.dark))
    elif stance == 903:  # bat, axe, pick, hammer: a heavy head at the end
        parts.append(rect(handle_end, hy - 1.6, mx - handle_end - 5, 3.2, f.wood_l if tier < 7 else f.metal))
        if "axe" in low:
            parts.append(poly([(mx - 9, hy - 1.5), (mx - 2, my - 2), (mx, hy + 5), (mx - 9, hy + 2)], f.metal_l))
        elif "pick" in low:
            parts.append(poly([(mx - 6, hy - 2), (mx, my - 1), (mx - 4, hy + 1)], f.metal_l))
            parts.append(poly([(mx - 6, hy + 1), (mx - 3, hy + 7), (mx - 8, hy + 2)], f.metal))
        elif "hammer" in low:
            parts.append(rect(mx - 9, my - 1, 9, hy - my + 6, f.metal))
            parts.append(shine(mx - 9, my - 1, 9, f.metal_l))
        else:  # bat
            parts.append(poly([(handle_end, hy - 1.6), (mx - 1, hy - 3.5), (mx, hy), (mx - 1, hy + 3.5),
                               (handle_end, hy + 1.6)], f.wood_l if tier < 7 else f.metal))
    elif stance == 904:  # machete, blade, sword, katana: a long edge with a guard
        parts.append(rect(handle_end - 1, hy - 3.5, 2.2, 7, f.trim))
        curve = 1.8 if "katana" in low else 0.8
        parts.append(poly([(handle_end + 1, hy - 1.8), (mx - 6, my - curve), (mx, my), (mx - 5, hy + 1.5),
                           (handle_end + 1, hy + 1.6)], f.metal_l))
        parts.append(line(handle_end + 2, hy - 0.6, mx - 6, my + 0.2, f.metal, 0.6))
    elif stance == 905:  # circular saw, mower: a motor and a toothed disc
        parts.append(rect(handle_end, hy - 3, 9, 6, f.trim, rx=1.5))
        parts.append(rect(handle_end + 8, hy - 1.2, mx - handle_end - 16, 2.4, f.metal))
        r = 7 if tier < 9 else 8
        parts.append(circle(mx - r, my + r - 2, r, f.metal_l))
        parts.append(circle(mx - r, my + r - 2, r * 0.3, f.dark))
        for k in range(8):
            import math
            a = k * math.pi / 4
            cx, cy = mx - r + math.cos(a) * r, my + r - 2 + math.sin(a) * r
            parts.append(circle(cx, cy, 0.9, f.metal, 0.4))
    elif stance == 906:  # chainsaw: engine block and a long bar with its chain
        parts.append(rect(handle_end - 2, hy - 4.5, 12, 9, f.trim, rx=2))
        parts.append(rect(handle_end, hy - 6.5, 7, 2.2, f.dark))
        parts.append(rect(handle_end + 10, hy - 2.2, mx - handle_end - 10, 4.4, f.metal_l, rx=2.2))
        parts.append(f'<rect x="{handle_end + 10.5:.1f}" y="{hy - 2.7:.1f}" width="{mx - handle_end - 11:.1f}" '
                     f'height="5.4" rx="2.7" fill="none" stroke="{NIGHT}" stroke-width="0.8" stroke-dasharray="1.2 1"/>')
    else:  # 907, the cutter: a plasma torch with a glowing tip
        parts.append(rect(handle_end - 2, hy - 3.5, 10, 7, f.dark, rx=1.5))
        parts.append(rect(handle_end + 7, hy - 1.5, mx - handle_end - 10, 3, f.metal))
        parts.append(poly([(mx - 4, hy - 2.5), (mx, my), (mx - 4, hy + 2.5)], f.glow))
        parts.append(rect(handle_end + 1, hy - 1, 5, 2, f.glow, 0.4))
    return parts, grip


# --- guns --------------------------------------------------------------------------------
# A gun lies along x with its muzzle at (mx, my) on the barrel's axis. Its body hangs below the
# barrel line; the grip (the sprite's origin) is where the firing hand closes on it.

def barrel(x0, x1, y, thick, f):
    return [rect(x0, y - thick / 2, x1 - x0, thick, f.metal), shine(x0, y - thick / 2, x1 - x0, f.metal_l)]


def magazine(x, y, w, h, f, curved=False):
    if curved:
        return [poly([(x, y), (x + w, y), (x + w + h * 0.35, y + h), (x + h * 0.35, y + h)], f.dark)]
    return [rect(x, y, w, h, f.dark)]


def pistol(name, tier, mx, my, f):
    length = mx
    slide_h = 3.2 + tier * 0.12
    parts = []
    silenced = "(s)" in name
    body_end = mx - (6 if silenced else 0)
    parts.append(rect(1, my - slide_h / 2, body_end - 1, slide_h, f.metal))
    parts.append(shine(1, my - slide_h / 2, body_end - 1, f.metal_l))
    parts.append(poly([(2, my + slide_h / 2), (7, my + slide_h / 2), (6, my + slide_h / 2 + 6.5),
                       (1.5, my + slide_h / 2 + 6.5)], f.wood if tier < 7 else f.dark))
    parts.append(f'<path d="M7,{my + slide_h / 2:.1f} q2,3 4,0" fill="none" stroke="{NIGHT}" stroke-width="0.8"/>')
    if silenced:
        parts.append(rect(body_end - 1, my - 1.6, 7, 3.2, f.dark, rx=1))
    if "KL" in name:  # the heavy frame of the KL pistols
        parts.append(rect(length * 0.35, my - slide_h / 2 - 1, length * 0.3, 1.2, f.trim, 0.5))
    return parts, (4.0, my + slide_h / 2 + 2)


def long_gun(cls, name, tier, mx, my, f):
    """SMGs, rifles, assault rifles, shotguns, machine guns, tesla guns, flamers, crossbows."""
    length = mx
    parts = []
    grip = (length * 0.34, my + 5)
    if cls == 3:  # SMG: a short receiver, a straight magazine, a wire or folding stock
        rec_x, rec_w, rec_h = length * 0.18, length * 0.5, 4.5
        parts += barrel(rec_x + rec_w - 1, mx, my, 2, f)
        parts.append(rect(rec_x, my - 1.5, rec_w, rec_h, f.metal))
        parts.append(shine(rec_x, my - 1.5, rec_w, f.metal_l))
        parts += magazine(rec_x + rec_w * 0.55, my + 3, 3.2, 7 + tier * 0.2, f)
        if "SSB" in name or "SSA" in name:
            parts.append(poly([(1, my), (rec_x, my - 1), (rec_x, my + 2.5), (1, my + 4)], f.wood if tier < 7 else f.dark))
        if "SSA" in name:
            parts.append(rect(rec_x + 2, my - 3.5, rec_w * 0.5, 2, f.dark))
        grip = (rec_x + rec_w * 0.25, my + 5)
        parts.append(rect(grip[0] - 1.5, my + 3, 3, 5, f.dark))
    elif cls == 4:  # rifles: a long barrel, a wooden or skeleton stock, a scope on the better ones
        rec_x, rec_w = length * 0.26, length * 0.3
        parts += barrel(rec_x + rec_w, mx, my, 1.8, f)
        parts.append(rect(rec_x, my - 1.6, rec_w, 4, f.metal))
        stock = f.wood if name.startswith("SV") and not name.startswith("SVR") and tier < 8 else f.dark
        parts.append(poly([(1, my + 0.5), (rec_x, my - 1), (rec_x, my + 2.6), (length * 0.12, my + 3), (1, my + 5)], stock))
        parts.append(rect(rec_x + rec_w * 0.55, my + 2.4, 2.6, 3 + tier * 0.1, f.dark))
        if tier >= 3 or "SVR" in name:
            sl = length * (0.16 + tier * 0.008)
            parts.append(rect(rec_x + 1, my - 5.2, sl, 2.6, f.dark, rx=1.2))
            parts.append(circle(rec_x + 1 + sl, my - 3.9, 1.5, f.glow if tier >= 9 else f.metal_l, 0.6))
        if tier >= 7:
            parts.append(rect(mx - 5, my - 1.5, 5, 3, f.dark))  # muzzle brake
        grip = (rec_x + 2, my + 5)
    elif cls == 5:  # assault rifles: "R" curved magazine, "US" straight, "S" bullpup
        bullpup = name.endswith("S") and not name.endswith("US")
        rec_x = length * (0.1 if bullpup else 0.22)
        rec_w = length * (0.5 if bullpup else 0.36)
        parts += barrel(rec_x + rec_w, mx, my, 2, f)
        parts.append(rect(rec_x, my - 2, rec_w, 5, f.metal))
        parts.append(shine(rec_x, my - 2, rec_w, f.metal_l))
        mag_x = rec_x + (rec_w * 0.2 if bullpup else rec_w * 0.55)
        parts += magazine(mag_x, my + 3, 3.4, 7, f, curved=name.endswith("R"))
        if not bullpup:
            parts.append(poly([(1, my), (rec_x, my - 1.5), (rec_x, my + 3), (1, my + 4.5)],
                              f.wood if name.endswith("R") and tier < 7 else f.dark))
        parts.append(rect(rec_x + rec_w - 6, my + 2.5, length * 0.12, 2.5, f.wood_l if tier < 7 else f.dark))
        if tier >= 4:
            parts.append(rect(rec_x + rec_w * 0.3, my - 4.5, rec_w * 0.35, 2.5, f.dark))
        grip = (mag_x - (0 if bullpup else 4), my + 5) if not bullpup else (rec_x + rec_w * 0.75, my + 5)
        parts.append(rect(grip[0] - 1.5, my + 3, 3, 4.5, f.dark))
    elif cls == 6:  # shotguns: D double barrels, SHG pump, AV automatic with a box
        rec_x, rec_w = length * 0.28, length * 0.2
        if name.startswith("D") and "AV" not in name:
            parts += barrel(rec_x + rec_w, mx, my - 1, 2, f)
            parts += barrel(rec_x + rec_w, mx, my + 1.2, 2, f)
        else:
            parts += barrel(rec_x + rec_w, mx, my, 2.6, f)
            parts.append(rect(rec_x + rec_w + 2, my + 1.6, length * 0.3, 2.6, f.wood_l if tier < 7 else f.dark))
        parts.append(rect(rec_x, my - 2, rec_w, 5, f.metal))
        parts.append(poly([(1, my + 1), (rec_x, my - 1.5), (rec_x, my + 3), (length * 0.1, my + 3.6), (1, my + 6)],
                          f.wood if tier < 8 else f.dark))
        if "AV" in name:
            parts += magazine(rec_x + rec_w * 0.5, my + 3, 4, 6, f)
        grip = (rec_x + 1, my + 5)
    elif cls == 7:  # machine guns: a heat shield, a box or belt, a bipod
        rec_x, rec_w = length * 0.2, length * 0.34
        heavy = name.startswith("H")
        parts += barrel(rec_x + rec_w, mx, my, 2.6 if heavy else 2.2, f)
        parts.append(rect(rec_x + rec_w, my - 2.4, length * 0.2, 4.8, f.dark, rx=1))
        for k in range(4):
            parts.append(circle(rec_x + rec_w + 2 + k * length * 0.045, my, 0.8, f.metal_l, 0.4))
        parts.append(rect(rec_x, my - 2.5, rec_w, 6, f.metal))
        parts.append(shine(rec_x, my - 2.5, rec_w, f.metal_l))
        parts.append(rect(rec_x + rec_w * 0.35, my + 3.5, 7, 6, f.wood if tier < 6 else f.dark))
        parts.append(poly([(1, my), (rec_x, my - 1.5), (rec_x, my + 3.5), (1, my + 5)], f.dark))
        parts.append(line(mx - length * 0.18, my + 1.5, mx - length * 0.24, my + 8, f.metal, 1))
        parts.append(line(mx - length * 0.18, my + 1.5, mx - length * 0.12, my + 8, f.metal, 1))
        grip = (rec_x + rec_w * 0.15, my + 6)
        parts.append(rect(grip[0] - 1.5, my + 3.5, 3, 4.5, f.dark))
    elif cls == 9:  # tesla guns: a coil chamber glowing between rings
        rec_x, rec_w = length * 0.18, length * 0.42
        parts += barrel(rec_x + rec_w, mx - 3, my, 2.4, f)
        parts.append(rect(rec_x, my - 3, rec_w, 6.5, f.dark, rx=2))
        for k in range(5):
            parts.append(rect(rec_x + 3 + k * rec_w / 5.5, my - 4, 2, 8.5, f.trim, 0.5))
        parts.append(rect(rec_x + 3, my - 1, rec_w - 6, 2, f.glow, 0.4))
        parts.append(poly([(mx - 4, my - 3), (mx, my), (mx - 4, my + 3)], f.glow, 0.6))
        parts.append(poly([(1, my), (rec_x, my - 2), (rec_x, my + 3.5), (1, my + 4.5)], f.metal))
        if "GN" in name or "MG" in name:
            parts.append(rect(rec_x + rec_w * 0.4, my + 3.5, 6, 5, f.metal))
        if "RTL" in name:
            parts.append(rect(rec_x, my - 7, rec_w, 3, f.metal, rx=1.5))
        grip = (rec_x + rec_w * 0.2, my + 5)
        parts.append(rect(grip[0] - 1.5, my + 3, 3, 4.5, f.dark))
    elif cls == 10:  # flamethrowers: a fuel tank under a long nozzle with a pilot flame
        rec_x = length * 0.22
        parts += barrel(rec_x, mx - 2, my, 2.6, f)
        parts.append(rect(rec_x - 2, my - 2.5, length * 0.3, 5.5, f.metal))
        tank_r = 4 + tier * 0.25
        parts.append(rect(rec_x + 2, my + 3, length * 0.34, tank_r * 2, "#a4552f" if tier < 8 else f.trim, rx=tank_r))
        parts.append(shine(rec_x + 2, my + 3, length * 0.34, "#d07a48"))
        parts.append(rect(mx - 4, my - 2.2, 4, 4.4, f.dark))
        parts.append(poly([(mx - 1, my - 1.2), (mx + 2, my), (mx - 1, my + 1.2)], f.glow, 0.4))
        parts.append(poly([(1, my), (rec_x - 2, my - 1.5), (rec_x - 2, my + 3), (1, my + 4)], f.dark))
        grip = (rec_x + 1, my + 5)
    else:  # 11, crossbows: a stock, a bow across the front, its string drawn back
        rec_x = length * 0.2
        parts.append(poly([(1, my + 0.5), (mx - 2, my - 1), (mx, my + 0.5), (mx - 2, my + 2), (1, my + 4)],
                          f.wood if tier < 8 else f.dark))
        parts.append(shine(1, my - 0.5, mx - 3, f.wood_l))
        bow_x = mx - length * 0.16
        arm = 9 + tier * 0.5
        parts.append(f'<path d="M{bow_x:.1f},{my - arm:.1f} Q{bow_x + 6:.1f},{my:.1f} {bow_x:.1f},{my + arm:.1f}" '
                     f'fill="none" stroke="{NIGHT}" stroke-width="3"/>')
        parts.append(f'<path d="M{bow_x:.1f},{my - arm:.1f} Q{bow_x + 6:.1f},{my:.1f} {bow_x:.1f},{my + arm:.1f}" '
                     f'fill="none" stroke="{f.metal_l if tier >= 5 else f.wood_l}" stroke-width="1.6"/>')
        parts.append(line(bow_x, my - arm, rec_x + length * 0.25, my, "#dfe8ee", 0.6))
        parts.append(line(bow_x, my + arm, rec_x + length * 0.25, my, "#dfe8ee", 0.6))
        if "s" in name.split("-")[-1]:
            parts.append(rect(rec_x + 4, my - 4.5, length * 0.2, 2.4, f.dark, rx=1))
        grip = (rec_x + 2, my + 4)
        parts.append(rect(grip[0] - 1.5, my + 2.5, 3, 5, f.dark))
    return parts, grip


def launcher(name, tier, mx, my, f):
    """GRM grenade launchers (a fat short tube and a drum) and RTL rocket tubes."""
    length = mx
    parts = []
    if name.startswith("GRM"):
        rec_x = length * 0.25
        parts += barrel(rec_x + length * 0.25, mx, my, 5, f)
        parts.append(circle(rec_x + length * 0.14, my + 2, 5.5, f.dark))
        parts.append(circle(rec_x + length * 0.14, my + 2, 2, f.metal_l))
        parts.append(poly([(1, my), (rec_x, my - 2), (rec_x, my + 3), (1, my + 5)], f.wood if tier < 4 else f.dark))
        grip = (rec_x + 2, my + 6)
    else:
        tube = 5 + tier * 0.5
        parts.append(rect(1, my - tube / 2, mx - 1, tube, f.wood if tier < 7 else f.metal, rx=1.5))
        parts.append(shine(1, my - tube / 2, mx - 1, f.metal_l))
        parts.append(rect(mx - 6, my - tube / 2 - 1, 6, tube + 2, f.dark))
        parts.append(rect(1, my - tube / 2 - 1, 5, tube + 2, f.dark))
        parts.append(rect(length * 0.35, my - tube / 2 - 4, 8, 3, f.dark))
        parts.append(rect(length * 0.5, my + tube / 2, 3, 5, f.dark))
        grip = (length * 0.5 + 1.5, my + tube / 2 + 3)
    return parts, grip


def draw(cls, stance, name, tier, mx, my):
    f = Finish(tier)
    if cls == 1:
        return melee(stance, name, tier, mx, my, f)
    if cls == 2:
        return pistol(name, tier, mx, my, f)
    if cls == 8:
        return launcher(name, tier, mx, my, f)
    return long_gun(cls, name, tier, mx, my, f)


def read_table():
    pattern = re.compile(r'WeaponRecord\{(\d+),\s*"([^"]*)",\s*([^}]*)\}')
    weapons = []
    for m in pattern.finditer(TABLE.read_text()):
        values = [v.strip() for v in m.group(3).split(",")]
        series, name = int(m.group(1)), m.group(2).encode().decode("unicode_escape").encode("latin-1").decode()
        tier, cls, _bullet, stance = int(values[0]), int(values[1]), values[2], int(values[3])
        mx, my = float(values[-3]), float(values[-2])
        weapons.append((series, name, tier, cls, stance, mx, my))
    return weapons


def bounds(parts):
    """A loose box around the drawn parts, from their coordinates."""
    xs, ys = [], []
    for p in parts:
        for a, b in re.findall(r'(?:x|cx|x1|x2)="([-\d.]+)"[^>]*?(?:y|cy|y1|y2)="([-\d.]+)"', p):
            xs.append(float(a))
            ys.append(float(b))
        for a, b in re.findall(r'([-\d.]+),([-\d.]+)', p):
            xs.append(float(a))
            ys.append(float(b))
        for h in re.findall(r'height="([-\d.]+)"', p):
            ys.append(ys[-1] + float(h) if ys else float(h))
        for r in re.findall(r' r="([-\d.]+)"', p):
            if ys:
                ys.append(ys[-1] + float(r))
                ys.append(ys[-2] - float(r))
    return min(xs), min(ys), max(xs), max(ys)


def main():
    for old in HERE.glob("wpn_*"):
        old.unlink()
    for series, name, tier, cls, stance, mx, my in read_table():
        parts, (gx, gy) = draw(cls, stance, name, tier, mx, my)
        x0, y0, x1, y1 = bounds(parts)
        pad = 2
        # The hand sprite's cell starts at the weapon table's origin, so the muzzle point keeps
        # its place; it reaches far enough right and down for every part.
        w = int(max(mx, x1) + pad + 1)
        top = min(0.0, y0 - pad)
        h = int(max(y1, gy) - top + pad + 1)
        shift = -top
        body = "\n    ".join(parts)
        hand = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {name} in hand: written by weapons.py, edit the drawing there -->\n'
                f'  <g transform="translate(0 {shift:.1f})">\n    {body}\n  </g>\n</svg>\n')
        stem = f"wpn_{series}"
        (HERE / f"{stem}_hand.svg").write_text(hand)
        (HERE / f"{stem}_hand.toml").write_text(
            f"# {name} as a soldier holds it: origin at the grip. Written by weapons.py.\n"
            f"frames = 1\nsize = [{w}, {h}]\norigin = [{gx:.0f}, {gy + shift:.0f}]\nbake_scale = 3\n")
        # The catalogue picture: the same drawing fitted into its plate, tilted a little up.
        span_w, span_h = (x1 - x0) + 2 * pad, (y1 - y0) + 2 * pad
        k = min((CATALOGUE_W - 8) / span_w, (CATALOGUE_H - 8) / span_h)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        picture = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CATALOGUE_W}" height="{CATALOGUE_H}" '
                   f'viewBox="0 0 {CATALOGUE_W} {CATALOGUE_H}">\n'
                   f'  <!-- {name}: written by weapons.py, edit the drawing there -->\n'
                   f'  <g transform="translate({CATALOGUE_W / 2} {CATALOGUE_H / 2}) rotate(-8) scale({k:.3f}) '
                   f'translate({-cx:.1f} {-cy:.1f})">\n    {body}\n  </g>\n</svg>\n')
        (HERE / f"{stem}.svg").write_text(picture)
        (HERE / f"{stem}.toml").write_text(
            f"# {name}: its catalogue picture. Written by weapons.py.\n"
            f"frames = 1\nsize = [{CATALOGUE_W}, {CATALOGUE_H}]\norigin = [{CATALOGUE_W // 2}, {CATALOGUE_H // 2}]\n"
            f"bake_scale = 2\n")


if __name__ == "__main__":
    main()
