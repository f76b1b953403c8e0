#!/usr/bin/env python3
"""Writes the machines' picture sheets: the squad's vehicles (twelve light cars and eight
armoured vehicles, their guns and the roof mount), the four combat robots, the three combat
drones, the garage halves and the machines' buttons and bars.

Run it after editing a drawing below; it rewrites every <name>.svg and <name>.toml here.
Every vehicle is put together from the same parts (hull, cab, plates, wheels, lamps) to the
mounts and axles of its model's row, and painted from a small set of palettes, so the twenty
models are variants of one drawing. The robots and drones share their limbs, joints and guns
the same way. Shapes are flat with a dark outline, two or three tones a material and a light
top edge, in the palette of the game's look.

  python3 assets/art/machines/machines.py
"""

import math
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE.parent / "buildings"))
from buildings import NIGHT, SLAB, CONCRETE, HAZE, SNOW, LAMP, RUST, OLIVE, FLESH, DANGER  # noqa: E402
from buildings import STEEL_D, STEEL_L, rect, bar, poly, circle, line  # noqa: E402

# The vehicle tables' layout: picture coordinates, origin at (200, 149); 5 px below it is the floor.
CAR_W, CAR_H, CAR_ORIGIN = 420, 170, (200, 149)
FLOOR = 154

# model rows of the vehicle tables: gun A on the roof, gun A mount, gun B mount, axles
LIGHT = [
    (1, (181, 45), (284, 81), [281, 122]), (1, (201, 57), (273, 85), [286, 127]),
    (0, (213, 61), (341, 104), [305, 82]), (1, (179, 55), (291, 82), [288, 99]),
    (1, (205, 50), (360, 108), [308, 106]), (1, (196, 59), (353, 122), [289, 103]),
    (1, (210, 61), (299, 85), [296, 104]), (1, (190, 47), (365, 114), [304, 86]),
    (1, (220, 31), (366, 93), [311, 110]), (1, (192, 35), (296, 70), [288, 98]),
    (1, (220, 36), (351, 94), [301, 111]), (1, (209, 30), (341, 89), [307, 116]),
]
ARMOURED = [
    (1, (176, 15), (292, 57), [274, 86]), (1, (254, 30), (352, 98), [299, 87, 150, 235]),
    (0, (261, 53), (329, 74), [291, 165, 87]), (1, (205, 37), (330, 78), [309, 242, 158, 88]),
    (1, (212, 48), (279, 51), [258, 201, 146, 91]), (0, (275, 37), (318, 58), [288, 224, 161, 98]),
    (0, (281, 61), (297, 69), [266, 212, 161, 109]), (0, (300, 44), (340, 69), [271, 209, 147, 85]),
]

# paint: (base, shadow, light edge)
PAINTS = {
    "rust": ("#8a4a2c", "#5e321f", "#b06a44"),
    "olive": ("#5d6b3a", "#3f4a27", "#7f8f55"),
    "concrete": ("#56616b", "#3a434b", "#7a8792"),
    "sand": ("#8f8064", "#645840", "#b3a583"),
    "teal": ("#3f6466", "#2a4446", "#5f8a8c"),
    "black": ("#2d333a", "#1c2126", "#4c5560"),
    "red": ("#8e3a30", "#61261f", "#b55a4c"),
}
LIGHT_PAINT = ["rust", "sand", "red", "olive", "concrete", "teal", "red", "black", "olive", "sand", "teal", "concrete"]
ARMOURED_PAINT = ["olive", "sand", "concrete", "olive", "black", "sand", "concrete", "olive"]
GLASS, GLASS_HI = "#2b3c4a", "#5a7a90"


def path(d, fill, stroke=NIGHT, sw=2, op=1):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" opacity="{op}"/>'


def grime(points, r=1.6, op=0.3):
    return [f'<circle cx="{x}" cy="{y}" r="{r}" fill="{NIGHT}" opacity="{op}"/>' for x, y in points]


# ---------------------------------------------------------------------------- vehicle parts
def wheel(x, r, heavy=False):
    cy = FLOOR - r
    out = [circle(x, cy, r, "#1b1f24"), circle(x, cy, r * 0.55, STEEL_L if not heavy else CONCRETE, sw=1.5),
           circle(x, cy, r * 0.2, NIGHT, sw=1)]
    # tread blocks on the tyre, and a light edge on top of the hub
    for k in range(8):
        a = math.radians(k * 45 + 22)
        out.append(circle(round(x + math.cos(a) * r * 0.8, 1), round(cy + math.sin(a) * r * 0.8, 1), 1.6, "#2c323a",
                          stroke="none", sw=0))
    out.append(path(f"M{x - r * 0.45} {cy - r * 0.25} A{r * 0.55} {r * 0.55} 0 0 1 {x + r * 0.45} {cy - r * 0.25}",
                    "none", stroke=HAZE, sw=1.5, op=0.7))
    return out


def arch(x, r, paint):
    """The dark wheel arch cut into the hull above a wheel."""
    cy = FLOOR - r
    return [path(f"M{x - r - 5} {cy + 4} A{r + 5} {r + 5} 0 0 1 {x + r + 5} {cy + 4} Z", "#151a1f", stroke="none")]


def lamp(x, y, facing_front=True):
    return [rect(x - 4, y - 3, 8, 6, LAMP, sw=1.5, rx=2), bar(x - 3, y - 2, 6, 2, SNOW, 0.8)]


def car_body(roof, mount_a, mount_b, axles, paint):
    base, shade_c, light = PAINTS[paint]
    ax, bx = max(axles), min(axles)
    rear = bx - 52
    front = max(ax + 58, mount_b[0] + 12)
    hood = min(mount_b[1] + 8, FLOOR - 50)  # a gun B set low rides on a bumper bracket
    roof_y = mount_a[1] + (9 if roof else 12)
    cab_l, cab_r = mount_a[0] - 58, mount_a[0] + 62
    cab_r = min(cab_r, front - 30)
    sill = FLOOR - 20
    out = []
    # lower hull: boot, sill and the bonnet sloping to the bumper
    out.append(path(f"M{rear} {sill} L{rear} {hood + 10} Q{rear} {hood} {rear + 10} {hood} L{cab_r} {hood} "
                    f"L{front - 8} {hood + 4} Q{front} {hood + 6} {front} {hood + 16} L{front} {sill} Z", base))
    out.append(bar(rear + 4, hood + 2, front - rear - 14, 4, light, 0.8))
    out.append(bar(rear + 2, sill - 12, front - rear - 4, 10, shade_c, 0.9))
    # cab with its window
    out.append(path(f"M{cab_l} {hood + 1} L{cab_l + 10} {roof_y} L{cab_r - 22} {roof_y} L{cab_r} {hood + 1} Z", base))
    out.append(bar(cab_l + 12, roof_y + 2, cab_r - cab_l - 36, 3, light, 0.8))
    out.append(path(f"M{cab_l + 14} {hood - 3} L{cab_l + 20} {roof_y + 8} L{cab_r - 26} {roof_y + 8} "
                    f"L{cab_r - 10} {hood - 3} Z", GLASS, sw=1.5))
    out.append(path(f"M{cab_r - 34} {roof_y + 10} L{cab_r - 22} {hood - 6}", "none", stroke=GLASS_HI, sw=2, op=0.7))
    out.append(line((cab_l + cab_r) / 2 - 8, roof_y + 8, (cab_l + cab_r) / 2 - 8, hood - 3, NIGHT, 3))
    # bumpers, lamps, a spare can and a little rust
    out.append(rect(front - 6, hood + 18, 10, 10, STEEL_D, rx=2))
    out.append(rect(rear - 6, sill - 18, 10, 10, STEEL_D, rx=2))
    out += lamp(front - 4, hood + 11)
    out.append(rect(rear - 3, hood + 6, 5, 6, DANGER, sw=1.2))
    out.append(rect(rear + 8, hood - 14, 16, 14, OLIVE, sw=1.5, rx=2))
    out += grime([(rear + 30, sill - 8), (front - 30, sill - 6), (cab_l + 30, hood + 14), ((rear + front) / 2, sill - 4)])
    for x in axles:
        out += arch(x, 21, paint)
    # the gun B bracket on the bonnet
    out.append(rect(mount_b[0] - 6, min(mount_b[1], hood) + 2, 12, abs(hood - mount_b[1]) + 6, STEEL_D, sw=1.5))
    for x in axles:
        out += wheel(x, 21)
    return out


def armoured_body(roof, mount_a, mount_b, axles, paint):
    base, shade_c, light = PAINTS[paint]
    ax, bx = max(axles), min(axles)
    rear = bx - 50
    front = max(ax + 62, mount_b[0] + 14)
    deck = min(mount_b[1] + 10, FLOOR - 60)
    roof_y = mount_a[1] + (10 if roof else 14)
    sill = FLOOR - 22
    hump_l = max(rear + 20, mount_a[0] - 70)
    hump_r = min(front - 40, mount_a[0] + 60)
    out = []
    # angled armoured hull
    out.append(path(f"M{rear} {sill} L{rear - 6} {deck + 12} L{rear + 8} {deck} L{front - 30} {deck} "
                    f"L{front} {deck + 18} L{front + 4} {sill - 4} L{front - 6} {sill} Z", base))
    out.append(bar(rear + 8, deck + 2, front - rear - 40, 4, light, 0.8))
    out.append(bar(rear - 2, sill - 14, front - rear + 2, 12, shade_c, 0.9))
    # the fighting compartment
    out.append(path(f"M{hump_l} {deck + 1} L{hump_l + 12} {roof_y} L{hump_r - 10} {roof_y} L{hump_r} {deck + 1} Z", base))
    out.append(bar(hump_l + 14, roof_y + 2, hump_r - hump_l - 26, 3, light, 0.8))
    # vision slit, hatches and bolts on the plates
    out.append(rect(hump_r - 30, roof_y + 8, 18, 5, GLASS, sw=1.2))
    out.append(rect(hump_l + 16, roof_y - 4, 22, 5, shade_c, sw=1.5))
    for px in range(int(rear + 16), int(front - 20), 26):
        out.append(circle(px, deck + 10, 1.6, STEEL_D, sw=0.8))
        out.append(circle(px, sill - 20, 1.6, STEEL_D, sw=0.8))
    out.append(line(rear + 10, deck + 20, front - 10, deck + 20, shade_c, 2, 0.8))
    out += lamp(front - 6, deck + 14)
    out.append(rect(rear - 8, deck + 14, 6, 6, DANGER, sw=1.2))
    out += grime([(rear + 40, sill - 8), (front - 40, sill - 10), ((rear + front) / 2, deck + 26)], r=2)
    out.append(rect(mount_b[0] - 7, min(mount_b[1], deck) + 2, 14, abs(deck - mount_b[1]) + 6, STEEL_D, sw=1.5))
    for x in axles:
        out += arch(x, 23, paint)
    # side skirt over the upper wheels
    out.append(path(f"M{rear + 4} {sill - 12} L{front - 10} {sill - 12} L{front - 16} {sill - 4} L{rear + 10} {sill - 4} Z",
                    shade_c, sw=1.5))
    for x in axles:
        out += wheel(x, 23, heavy=True)
    return out


# How far a vehicle's rim reaches past its outline, in picture pixels.
RIM_REACH = 2.5


def rim(shapes):
    """A vehicle's shape in flat white, every edge widened by RIM_REACH on each side: drawn
    tinted under the vehicle, it rims the dark outline so that the vehicle stands out of a
    night street. A tint only darkens, so the rim needs a white picture of its own."""
    out = []
    for s in shapes:
        s = re.sub(r'(fill|stroke)="#[0-9a-fA-F]{6}"', r'\1="#ffffff"', s)
        s = re.sub(r'opacity="[0-9.]+"', 'opacity="1"', s)
        s = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{float(m.group(1)) + 2 * RIM_REACH:g}"', s)
        out.append(s)
    return out


# ---------------------------------------------------------------------------- guns
GUN_W, GUN_H, GUN_ORIGIN = 80, 28, (14, 14)


def machine_gun(level):
    """Heavy machine gun tier 1-10: longer barrel, more furniture, a glow at the top tiers."""
    ox, oy = GUN_ORIGIN
    barrel = 40 + level * 2.3
    out = [rect(ox - 12, oy - 6, 30, 12, STEEL_D, rx=2), bar(ox - 10, oy - 5, 26, 2, STEEL_L, 0.9),
           rect(ox + 16, oy - 2.5, barrel, 5, "#20262c", sw=1.5), circle(ox, oy, 3, CONCRETE, sw=1)]
    out.append(rect(ox + 16 + barrel - 6, oy - 3.5, 6, 7, STEEL_D, sw=1.2))  # muzzle brake
    if level >= 2:
        out.append(rect(ox + 18, oy - 4.5, 16, 9, "#3a434b", sw=1.2, rx=1))  # cooling jacket
    if level >= 4:
        out.append(rect(ox - 4, oy + 6, 10, 7, OLIVE, sw=1.2))  # ammo box
    if level >= 6:
        out.append(rect(ox - 6, oy - 13, 18, 5, STEEL_D, sw=1.2))  # sight
    if level >= 8:
        out.append(path(f"M{ox - 12} {oy - 6} L{ox - 4} {oy - 12} L{ox + 14} {oy - 12} L{ox + 16} {oy - 6} Z", "#4b5660",
                        sw=1.2))  # shield
    if level >= 9:
        out.append(line(ox + 36, oy, ox + 16 + barrel - 8, oy, LAMP, 1.5, 0.8))
    return out


def shotgun():
    ox, oy = GUN_ORIGIN
    return [rect(ox - 12, oy - 6, 24, 12, "#5e4632", rx=2), rect(ox + 10, oy - 5, 42, 4, "#20262c", sw=1.2),
            rect(ox + 10, oy + 0.5, 42, 4, "#20262c", sw=1.2), rect(ox + 14, oy - 6, 12, 12, STEEL_D, sw=1.2),
            circle(ox, oy, 3, CONCRETE, sw=1)]


def crossbow():
    ox, oy = GUN_ORIGIN
    return [rect(ox - 12, oy - 3, 58, 6, "#6b4c33", rx=2), path(f"M{ox + 34} {oy - 13} Q{ox + 44} {oy} {ox + 34} {oy + 13}",
                                                              "none", stroke=STEEL_D, sw=3),
            line(ox + 34, oy - 13, ox + 16, oy, SNOW, 1, 0.8), line(ox + 34, oy + 13, ox + 16, oy, SNOW, 1, 0.8),
            rect(ox + 14, oy - 1.5, 36, 3, STEEL_L, sw=0.8), circle(ox, oy, 3, CONCRETE, sw=1)]


def flamethrower():
    ox, oy = GUN_ORIGIN
    return [rect(ox - 12, oy - 8, 22, 16, DANGER, rx=6), bar(ox - 10, oy - 7, 18, 3, "#f08070", 0.8),
            rect(ox + 10, oy - 3, 40, 6, STEEL_D, sw=1.2), rect(ox + 48, oy - 4.5, 8, 9, "#20262c", sw=1.2),
            circle(ox + 53, oy, 1.8, LAMP, stroke="none", sw=0), circle(ox, oy, 3, CONCRETE, sw=1)]


def rocket_launcher():
    ox, oy = GUN_ORIGIN
    return [rect(ox - 12, oy - 9, 62, 18, OLIVE, rx=3), bar(ox - 10, oy - 8, 58, 3, "#85935a", 0.9),
            circle(ox + 50, oy - 4, 3.2, NIGHT, sw=1), circle(ox + 50, oy + 4, 3.2, NIGHT, sw=1),
            circle(ox + 50, oy - 4, 1.4, DANGER, stroke="none", sw=0), circle(ox + 50, oy + 4, 1.4, DANGER, stroke="none", sw=0),
            line(ox + 4, oy, ox + 40, oy, "#48532c", 2), circle(ox, oy, 3, CONCRETE, sw=1)]


def roof_mount():
    return [path("M6 22 L10 12 L30 12 L34 22 Z", STEEL_D), bar(11, 13, 18, 2, STEEL_L, 0.9),
            rect(16, 2, 8, 12, "#3a434b", sw=1.5), circle(20, 4, 3, CONCRETE, sw=1)]


# ---------------------------------------------------------------------------- robots
ROBOT_W, ROBOT_H, ROBOT_ORIGIN = 150, 160, (45, 155)
# body colours per robot type, their cab height and heft
ROBOTS = [
    dict(paint="sand", hull=(0, 0, 56, 0), leg=(0, 9), last_hatch=14),
    dict(paint="olive", hull=(0, 0, 64, 0), leg=(0, 11), last_hatch=14),
    dict(paint="rust", hull=(0, 0, 70, 0), leg=(0, 13), last_hatch=17),
    dict(paint="concrete", hull=(0, 0, 80, 0), leg=(0, 15), last_hatch=14),
]
ROBOT_MUZZLES = [((67, 66), (91, 61)), ((54, 46), (88, 40)), ((81, 71), (99, 65)), ((94, 56), (114, 48))]


def robot_leg(hx, hy, length, width, swing, paint, far=False):
    """A jointed walker leg from the hip, the knee bent back, the foot flat on the floor."""
    base, shade_c, light = PAINTS[paint]
    tone = shade_c if far else base
    foot_x = hx + swing
    knee_x = hx + swing * 0.5 - 10
    knee_y = hy + length * 0.55
    foot_y = ROBOT_ORIGIN[1] - 4
    return [line(hx, hy, knee_x, knee_y, NIGHT, width + 4), line(hx, hy, knee_x, knee_y, tone, width),
            line(knee_x, knee_y, foot_x, foot_y, NIGHT, width + 2), line(knee_x, knee_y, foot_x, foot_y, tone, width - 2),
            circle(knee_x, knee_y, width * 0.6, STEEL_D, sw=1.5),
            path(f"M{foot_x - 14} {foot_y + 4} L{foot_x - 10} {foot_y - 4} L{foot_x + 14} {foot_y - 4} L{foot_x + 18} {foot_y + 4} Z",
                 STEEL_D, sw=1.5)]


def robot_cells(k, swing, hatch_open, guns=True):
    """Robot type k: legs by swing (-1..1), the cockpit hatch open 0 (shut) .. 1 (wide). The hull
    is built around the type's two muzzles: the cockpit above the gun line, the legs below it."""
    r = ROBOTS[k]
    base, shade_c, light = PAINTS[r["paint"]]
    _, _, hw, _ = r["hull"]
    ox, oy = ROBOT_ORIGIN
    leg_len, leg_w = r["leg"]
    (m1x, m1y), (m2x, m2y) = ROBOT_MUZZLES[k]
    top = min(m1y, m2y) - 36
    hip_y = max(m1y, m2y) + 18
    left = ox - hw / 2 - 4
    out = []
    out += robot_leg(ox - 6, hip_y, oy - hip_y, leg_w, -swing * 16, r["paint"], far=True)
    # the far gun behind the hull
    if guns:
        out.append(rect(ox + 2, m2y - 3, m2x - ox - 2, 6, "#20262c", sw=1.5))
        out.append(rect(m2x - 7, m2y - 4, 7, 8, STEEL_D, sw=1.2))
    out.append(path(f"M{left} {hip_y} L{left - 4} {top + 10} L{left + 8} {top} L{left + hw - 6} {top} "
                    f"L{left + hw + 6} {top + 14} L{left + hw} {hip_y} Z", base))
    out.append(bar(left + 8, top + 2, hw - 14, 4, light, 0.9))
    out.append(bar(left - 2, hip_y - 10, hw, 8, shade_c, 0.9))
    # the cockpit: a dark opening with the seat, its glass lid swinging up as the hatch opens
    cx, cy = left + 8, top + 8
    cw, ch = hw - 14, min(m1y, m2y) - 10 - cy
    out.append(rect(cx, cy, cw, ch, "#151a1f", sw=1.5, rx=3))
    out.append(rect(cx + 4, cy + ch - 8, cw - 8, 5, "#5e4632", sw=1))
    lid_h = ch * (1 - hatch_open)
    if lid_h > 1:
        out.append(rect(cx, cy, cw, lid_h, GLASS, sw=1.5, rx=3))
        out.append(line(cx + 4, cy + 3, cx + cw - 6, cy + 3, GLASS_HI, 2, 0.7))
    if hatch_open > 0.02:
        out.append(rect(cx - 2, cy - ch * hatch_open * 0.8 - 4, cw + 4, 5, base, sw=1.5))
    out.append(lamp(left + hw + 1, top + 14)[0])
    for bx in range(int(left + 6), int(left + hw - 4), 14):
        out.append(circle(bx, hip_y - 16, 1.6, STEEL_D, sw=0.8))
    out += grime([(left + 10, hip_y - 22), (left + hw - 12, top + 20)], r=2)
    # the near gun on its shoulder pod
    if guns:
        out.append(rect(ox + 6, m1y - 4, m1x - ox - 6, 8, "#2a3138", sw=1.5))
        out.append(rect(m1x - 8, m1y - 5, 8, 10, STEEL_D, sw=1.2))
        out.append(rect(ox - 4, m1y - 9, 20, 18, STEEL_D, sw=1.5, rx=3))
        out.append(bar(ox - 2, m1y - 8, 16, 2, STEEL_L, 0.9))
    out.append(circle(ox - 2, hip_y, leg_w * 0.8, STEEL_D, sw=1.5))
    out += robot_leg(ox + 2, hip_y, oy - hip_y, leg_w, swing * 16, r["paint"])
    return out


# ---------------------------------------------------------------------------- drones
def flying_drone(rotor, unfold):
    """The flying drone: body, gun pod and two rotors; unfold 0 folded on its skids .. 1 flying."""
    ox, oy = 50, 55
    out = []
    arm = 8 + 26 * unfold
    for side in (-1, 1):
        ax = ox + side * arm
        out.append(line(ox, oy - 22, ax, oy - 28, STEEL_D, 4))
        if unfold > 0.5:
            span = 22 * abs(math.cos(math.radians(rotor * 45)))
            out.append(line(ax - span, oy - 31, ax + span, oy - 31, "#9aa6b0", 2.5, 0.8))
        out.append(circle(ax, oy - 29, 3, CONCRETE, sw=1))
    out.append(path(f"M{ox - 18} {oy - 12} L{ox - 14} {oy - 24} L{ox + 14} {oy - 24} L{ox + 20} {oy - 14} L{ox + 14} {oy - 8} "
                    f"L{ox - 14} {oy - 8} Z", "#56616b"))
    out.append(bar(ox - 12, oy - 23, 24, 2, "#7a8792", 0.9))
    out.append(circle(ox + 10, oy - 16, 3, LAMP, sw=1))
    out.append(rect(ox + 4, 36, 15, 3, "#20262c", sw=1))  # gun pod, muzzle at (68, 37)
    out.append(line(ox - 12, oy - 8, ox - 16, oy - 1, STEEL_D, 2))
    out.append(line(ox + 12, oy - 8, ox + 16, oy - 1, STEEL_D, 2))
    out.append(line(ox - 20, oy - 1, ox + 20, oy - 1, STEEL_D, 2.5))
    return out


def gun_droid(unfold):
    """The gun droid: a tracked hull with its ammunition drum, a turret that rises out of it
    and twin barrels that slide out to fire from (89, 31); unfold 0 folded .. 1 deployed."""
    ox, oy = 55, 85
    base, shadow, light = PAINTS["olive"]
    out = []
    # the track: belt, links, road wheels, the drive sprocket at the front and the idler behind
    belt = (f"M{ox - 34} {oy - 2} Q{ox - 42} {oy - 2} {ox - 42} {oy - 11} Q{ox - 42} {oy - 21} {ox - 33} {oy - 21} "
            f"L{ox + 33} {oy - 21} Q{ox + 42} {oy - 21} {ox + 42} {oy - 11} Q{ox + 42} {oy - 2} {ox + 34} {oy - 2} Z")
    out.append(path(belt, "#1b1f24", sw=2.5))
    for k in range(15):
        x = ox - 33 + k * 4.7
        out.append(line(x, oy - 3, x, oy - 1, "#4c5560", 1.6))
        out.append(line(x + 2, oy - 21, x + 2, oy - 19, "#4c5560", 1.4))
    out.append(circle(ox + 33, oy - 11, 8, STEEL_D, sw=1.5))
    for a in range(6):
        t = math.radians(a * 60)
        out.append(circle(ox + 33 + 6 * math.cos(t), oy - 11 + 6 * math.sin(t), 1.6, "#1b1f24", stroke="none"))
    out.append(circle(ox - 33, oy - 11, 7, STEEL_D, sw=1.5))
    for k in range(4):
        wx = ox - 19 + k * 12.5
        out.append(circle(wx, oy - 10, 6, CONCRETE, sw=1.5))
        out.append(circle(wx, oy - 10, 2.2, STEEL_D, stroke="none"))
    # the hull: an armoured wedge with a light top edge, a lamp at the front, rivets and grime
    hull = [(ox - 38, oy - 20), (ox - 34, oy - 36), (ox + 22, oy - 36), (ox + 38, oy - 26), (ox + 40, oy - 20)]
    out.append(poly(hull, base))
    out.append(poly([(ox - 38, oy - 20), (ox - 37, oy - 25), (ox + 39, oy - 25), (ox + 40, oy - 20)], shadow, stroke="none"))
    out.append(line(ox - 33, oy - 35, ox + 21, oy - 35, light, 2))
    out.append(line(ox + 23, oy - 34, ox + 36, oy - 27, light, 1.5, 0.8))
    out += [circle(ox + r, oy - 30, 1.1, NIGHT, stroke="none", op=0.7) for r in (-28, -16, -4, 8, 20)]
    out.append(circle(ox + 35, oy - 24, 2.6, LAMP, sw=1))
    out += grime([(ox - 30, oy - 23), (ox - 12, oy - 22), (ox + 14, oy - 23), (ox + 30, oy - 22)], 1.4, 0.35)
    # the ammunition drum on the back deck, its belt feeding the turret
    out.append(rect(ox - 36, oy - 48, 16, 13, RUST, sw=1.5, rx=2))
    out.append(bar(ox - 34, oy - 47, 12, 2, FLESH, 0.6))
    ty = oy - 36 - 8 - 20 * unfold  # the turret's top: inside the hull folded, on its ring deployed
    out.append(path(f"M{ox - 22} {oy - 42} Q{ox - 18} {ty + 14} {ox - 10} {ty + 16}", "none", stroke="#9a8f7c", sw=2.5))
    # the turret ring and the turret, its eye lit while deployed
    if unfold > 0:
        out.append(rect(ox - 8, ty + 18, 20, oy - 36 - (ty + 18), STEEL_D, sw=1.5))
    turret = [(ox - 14, ty + 20), (ox - 12, ty + 4), (ox - 4, ty), (ox + 14, ty), (ox + 20, ty + 8), (ox + 20, ty + 20)]
    # the twin barrels slide out of the mantlet: their muzzles end at x 89 when deployed
    length = 4 + 15 * unfold
    by = ty + 10
    for dy in (-2.5, 2.5):
        out.append(rect(ox + 16, by + dy - 1.8, length, 3.6, "#20262c", sw=1.2))
    if unfold > 0.8:
        out.append(rect(ox + 16 + length - 4, by - 5.5, 4, 11, STEEL_D, sw=1))  # the muzzle brake
        for k in range(3):
            out.append(circle(ox + 24 + k * 4, by, 0.9, HAZE, stroke="none", op=0.7))
    out.append(poly(turret, base))
    out.append(poly([(ox - 14, ty + 20), (ox - 13, ty + 14), (ox + 20, ty + 14), (ox + 20, ty + 20)], shadow, stroke="none"))
    out.append(line(ox - 11, ty + 3, ox - 4, ty + 1, light, 1.8))
    out.append(line(ox - 4, ty + 1, ox + 13, ty + 1, light, 1.8))
    out.append(rect(ox + 14, ty + 6, 8, 11, STEEL_D, sw=1.2, rx=1))  # the mantlet
    eye = LAMP if unfold > 0.5 else GLASS
    out.append(rect(ox + 1, ty + 5, 9, 5, GLASS, sw=1))
    out.append(circle(ox + 7, ty + 7.5, 1.8, eye, stroke="none"))
    # the aerial, folded flat while packed, up with its red tip once deployed
    tip_x, tip_y = (ox - 12 - 2 * unfold, ty - 16 * unfold) if unfold > 0.3 else (ox - 26, ty + 4)
    out.append(line(ox - 10, ty + 2, tip_x, tip_y, STEEL_D, 1.4))
    if unfold > 0.3:
        out.append(circle(tip_x, tip_y, 1.6, DANGER, stroke="none"))
    return out


def rocket_droid(stride, unfold):
    """The rocket droid: a two-legged walker, its legs with knees and pistons, an armoured body
    with its sensor head, and a four-tube launcher pod that slides forward to fire from
    (84, 40); unfold 0 folded .. 1 ready."""
    ox, oy = 50, 65
    base, shadow, light = PAINTS["olive"]
    out = []
    # the legs: the far one darker, each a thigh, a shin with its piston and a splayed foot
    for side, tone in ((-1, shadow), (1, base)):
        sw = side * stride * 10
        hx, hy = ox - 2, oy - 28
        kx, ky = ox + sw * 0.5 + 6, oy - 16
        fx, fy = ox + sw, oy - 3
        out.append(line(hx, hy, kx, ky, NIGHT, 8))
        out.append(line(hx, hy, kx, ky, tone, 5))
        out.append(line(kx, ky, fx, fy, NIGHT, 7))
        out.append(line(kx, ky, fx, fy, tone, 4))
        out.append(line(hx - 4, hy + 2, fx - 3, fy - 4, STEEL_L, 1.5, 0.7))
        out.append(circle(kx, ky, 3.2, STEEL_D, sw=1.2))
        out.append(path(f"M{fx - 9} {oy} L{fx - 6} {oy - 5} H{fx + 7} L{fx + 10} {oy} Z", STEEL_D, sw=1.2))
    # the body: a wedge of plates over the hips, a light top edge, rivets and a hazard stripe
    body = [(ox - 24, oy - 26), (ox - 22, oy - 40), (ox + 12, oy - 42), (ox + 20, oy - 34), (ox + 16, oy - 24)]
    out.append(poly(body, base))
    out.append(poly([(ox - 24, oy - 26), (ox - 23, oy - 31), (ox + 18, oy - 31), (ox + 16, oy - 24)], shadow, stroke="none"))
    out.append(line(ox - 21, oy - 39, ox + 11, oy - 41, light, 2))
    out += [circle(ox + r, oy - 35, 1, NIGHT, stroke="none", op=0.7) for r in (-16, -6, 4)]
    out.append(bar(ox - 20, oy - 29, 10, 3, LAMP, 0.6))
    out.append(circle(ox - 2, oy - 28, 4, STEEL_D, sw=1.2))
    # the sensor head with its lit eye and an aerial
    out.append(rect(ox - 20, oy - 50, 16, 10, STEEL_D, sw=1.2, rx=2))
    out.append(circle(ox - 8, oy - 45, 2.4, LAMP if unfold > 0.5 else GLASS, stroke="none"))
    out.append(line(ox - 18, oy - 50, ox - 22, oy - 60, STEEL_D, 1.3))
    out.append(circle(ox - 22, oy - 60, 1.4, DANGER, stroke="none"))
    # the launcher pod on its cradle: slides forward and up; the tubes' mouths at x 84
    lift = 12 * unfold
    length = 40 * (0.5 + 0.5 * unfold)
    px, py = 84 - length, 40 - 8 - lift * 0.3
    out.append(line(ox + 2, oy - 40, px + 8, py + 14, STEEL_D, 4))
    out.append(rect(px, py, length, 15, base, sw=1.5, rx=2))
    out.append(bar(px + 2, py + 1, length - 4, 2.5, light, 0.9))
    out.append(bar(px, py + 10, length, 5, shadow, 0.8))
    out.append(line(px + length * 0.35, py, px + length * 0.35, py + 15, NIGHT, 1.2))
    if unfold > 0.5:
        for dx, dy in ((0, 4), (0, 10), (-5, 4), (-5, 10)):
            out.append(circle(84 - 2 + dx, py + dy, 2.1, DANGER if dx == 0 else "#20262c", sw=0.8))
    return out


# ---------------------------------------------------------------------------- garage and buttons
def garage_left():
    out = [rect(6, 20, 168, 115, SLAB, sw=2), bar(8, 22, 164, 4, CONCRETE, 0.8)]
    # tool wall, a hoist beam and chain, a jack and a tyre stack
    out.append(rect(16, 34, 60, 40, "#2a3138", sw=1.5))
    for k in range(5):
        out.append(line(22 + k * 11, 40, 22 + k * 11, 62, STEEL_L, 2.5))
        out.append(circle(22 + k * 11, 64, 2.5, RUST, sw=1))
    out.append(rect(6, 12, 174, 9, STEEL_D, sw=2))
    out.append(line(130, 21, 130, 78, "#8a8f95", 1.5))
    out.append(path("M124 78 L136 78 L132 86 L128 86 Z", RUST, sw=1.5))
    out.append(rect(90, 112, 40, 10, DANGER, sw=1.5, rx=2))
    out.append(rect(104, 96, 8, 16, STEEL_L, sw=1.5))
    for k in range(3):
        out.append(rect(24, 123 - k * 11, 34, 11, "#1b1f24", sw=1.5, rx=5))
    out.append(rect(146, 100, 22, 35, RUST, sw=1.5, rx=3))
    out.append(bar(148, 102, 18, 3, FLESH, 0.7))
    out += grime([(40, 90), (120, 128), (160, 60)], r=3, op=0.25)
    return out


def garage_right():
    out = [rect(6, 20, 168, 115, SLAB, sw=2), bar(8, 22, 164, 4, CONCRETE, 0.8)]
    # the rolled-up door, a workbench with a vice, a fuel drum and a lamp
    out.append(rect(0, 12, 174, 9, STEEL_D, sw=2))
    out.append(rect(92, 28, 74, 22, "#3a434b", sw=1.5))
    for k in range(4):
        out.append(line(94, 32 + k * 5, 164, 32 + k * 5, "#2a3138", 1.5))
    out.append(rect(16, 92, 70, 8, "#6b4c33", sw=1.5))
    out.append(line(22, 100, 22, 135, "#4a3526", 4))
    out.append(line(80, 100, 80, 135, "#4a3526", 4))
    out.append(rect(60, 80, 14, 12, STEEL_D, sw=1.5))
    out.append(rect(30, 82, 18, 10, OLIVE, sw=1.2))
    out.append(rect(120, 95, 26, 40, OLIVE, sw=1.5, rx=3))
    out.append(line(120, 108, 146, 108, NIGHT, 1.5))
    out.append(line(120, 122, 146, 122, NIGHT, 1.5))
    out.append(line(56, 21, 56, 40, NIGHT, 1.5))
    out.append(path("M48 40 L64 40 L60 48 L52 48 Z", LAMP, sw=1.5))
    out += grime([(30, 70), (100, 128), (150, 70)], r=3, op=0.25)
    return out


def job_label():
    return [rect(2, 2, 96, 30, "#1c232b", stroke="#eea62d", sw=2, rx=5), bar(6, 5, 88, 3, "#eea62d", 0.5),
            rect(8, 9, 84, 19, "#f2efe6", sw=1, rx=3)]


def upgrade_icon(kind):
    """The garage upgrade icons on their plate: engine block, frame, armour plate, turbine."""
    out = [rect(4, 4, 112, 72, "#1c232b", stroke="#eea62d", sw=2, rx=8)]
    if kind == 0:  # engine block with its cylinders and a belt wheel
        out += [rect(30, 30, 52, 32, STEEL_L, sw=2, rx=3), bar(32, 32, 48, 4, "#9aa6b0", 0.9)]
        for k in range(3):
            out.append(rect(34 + k * 16, 16, 12, 16, CONCRETE, sw=2, rx=2))
        out += [circle(24, 46, 9, RUST, sw=2), circle(24, 46, 3, NIGHT, sw=1), rect(82, 40, 10, 12, STEEL_D, sw=2)]
    elif kind == 1:  # a welded ladder frame
        out += [rect(18, 28, 84, 8, RUST, sw=2), rect(18, 48, 84, 8, RUST, sw=2)]
        for k in range(4):
            out.append(rect(22 + k * 24, 30, 6, 24, "#8a4a2c", sw=1.5))
        out += [bar(20, 29, 80, 2, "#d08060", 0.8), bar(20, 49, 80, 2, "#d08060", 0.8)]
    elif kind == 2:  # a riveted armour plate
        out += [path("M22 18 L98 18 L104 30 L98 64 L22 64 L16 30 Z", OLIVE), bar(24, 20, 72, 4, "#85935a", 0.9)]
        for px, py in ((28, 28), (92, 28), (28, 56), (92, 56), (60, 28), (60, 56)):
            out.append(circle(px, py, 2.5, STEEL_D, sw=1))
    else:  # a turbine wheel
        out += [circle(60, 40, 28, STEEL_L, sw=2), circle(60, 40, 8, CONCRETE, sw=2)]
        for k in range(8):
            a = math.radians(k * 45)
            out.append(line(60 + math.cos(a) * 10, 40 + math.sin(a) * 10, 60 + math.cos(a + 0.5) * 26,
                            40 + math.sin(a + 0.5) * 26, NIGHT, 3))
        out.append(circle(60, 40, 3, LAMP, stroke="none", sw=0))
    return out


def sortie_button(frame):
    if frame == 0:  # the pulsing ring
        return [circle(60, 60, 52, "none", stroke="#ffc46b", sw=8), circle(60, 60, 44, "none", stroke="#0e141b", sw=2),
                circle(60, 60, 56, "none", stroke="#0e141b", sw=2)]
    # the car sign: a car driving off to the right, with speed lines behind it
    return [circle(60, 60, 40, "#1c232b", stroke="#eea62d", sw=3),
            path("M28 70 L32 56 L46 56 L54 46 L76 46 L84 56 L94 58 L94 70 Z", "#ffc46b", sw=2),
            path("M52 56 L58 50 L72 50 L78 56 Z", "#2b3c4a", sw=1.5),
            circle(42, 72, 7, "#0e141b", stroke="#ffc46b", sw=2), circle(82, 72, 7, "#0e141b", stroke="#ffc46b", sw=2),
            line(14, 52, 24, 52, "#f2efe6", 3), line(10, 62, 22, 62, "#f2efe6", 3), line(16, 72, 24, 72, "#f2efe6", 3)]


def turret_sign():
    # a helmeted gunner behind a machine gun on its tripod, firing to the right
    return [circle(60, 60, 40, "#1c232b", stroke="#eea62d", sw=3),
            path("M34 58 Q34 38 52 38 Q70 38 70 58 Z", "#ffc46b", sw=2),
            rect(30, 60, 52, 9, "#2b3c4a", stroke="#ffc46b", sw=2, rx=2),
            rect(80, 62, 18, 5, "#ffc46b"),
            line(48, 69, 40, 86, "#ffc46b", 3), line(60, 69, 68, 86, "#ffc46b", 3),
            line(100, 56, 106, 52, "#f2efe6", 2.5), line(101, 64, 108, 64, "#f2efe6", 2.5),
            line(100, 72, 106, 76, "#f2efe6", 2.5)]


def bar_frame():
    return [rect(1, 1, 52, 8, "none", stroke="#0e141b", sw=2, rx=2), rect(2.5, 2.5, 49, 5, "none", stroke="#f2efe6", sw=1, rx=1)]


# ---------------------------------------------------------------------------- writing
def write_sheet(name, what, w, h, origin, cells, bake_scale=1, box=None):
    frames = len(cells)
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * frames}" height="{h}" viewBox="0 0 {w * frames} {h}">',
           f"  <!-- {what}: written by machines.py, edit the drawing there -->"]
    for k, shapes in enumerate(cells):
        svg.append(f'  <g transform="translate({k * w} 0)">')
        svg += [f"    {s}" for s in shapes]
        svg.append("  </g>")
    svg.append("</svg>")
    (HERE / f"{name}.svg").write_text("\n".join(svg) + "\n")
    toml = [f"# {what[0].upper() + what[1:]}.", f"frames = {frames}", f"size = [{w}, {h}]",
            f"origin = [{origin[0]}, {origin[1]}]"]
    if box:
        toml.append(f"box = [{box[0]}, {box[1]}, {box[2]}, {box[3]}]")
    if bake_scale != 1:
        toml.append(f"bake_scale = {bake_scale}")
    (HERE / f"{name}.toml").write_text("\n".join(toml) + "\n")


def main():
    cars = [car_body(r, a, b, ax, LIGHT_PAINT[k]) for k, (r, a, b, ax) in enumerate(LIGHT)]
    armoured = [armoured_body(r, a, b, ax, ARMOURED_PAINT[k]) for k, (r, a, b, ax) in enumerate(ARMOURED)]
    write_sheet("r_car_light", "the twelve light cars; frame = model - 1", CAR_W, CAR_H, CAR_ORIGIN, cars,
                box=(-172, -115, 172, 5))
    write_sheet("r_car_armoured", "the eight armoured vehicles; frame = model - 1", CAR_W, CAR_H, CAR_ORIGIN, armoured,
                box=(-172, -125, 172, 5))
    write_sheet("r_car_light_rim", "the twelve light cars' rims, in white; frame = model - 1", CAR_W, CAR_H,
                CAR_ORIGIN, [rim(c) for c in cars], box=(-172, -115, 172, 5))
    write_sheet("r_car_armoured_rim", "the eight armoured vehicles' rims, in white; frame = model - 1", CAR_W, CAR_H,
                CAR_ORIGIN, [rim(c) for c in armoured], box=(-172, -125, 172, 5))
    guns = [machine_gun(level) for level in range(1, 11)] + [shotgun(), crossbow(), flamethrower(), rocket_launcher()]
    write_sheet("r_car_gun", "vehicle guns about their pivot: machine gun tiers 1-10, then shotgun, crossbow, "
                "flamethrower and rocket launcher", GUN_W, GUN_H, GUN_ORIGIN, guns, bake_scale=2)
    write_sheet("r_car_mount", "the roof mount under a vehicle's machine gun", 40, 24, (20, 12), [roof_mount()])
    write_sheet("r_mach_bar", "the frame over a machine's recharge, health or ammunition bar", 54, 10, (27, 0),
                [bar_frame()])
    write_sheet("r_cont_car", "the sortie buttons: the ring, then the car sign and the turret sign", 120, 120,
                (60, 60), [sortie_button(0), sortie_button(1), turret_sign()], box=(-50, -50, 50, 50))
    for k, r in enumerate(ROBOTS):
        n = k + 1
        walk = [robot_cells(k, math.sin(2 * math.pi * f / 8), 0) for f in range(8)]
        write_sheet(f"r_robot{n}_walk", f"combat robot {n} walking, eight frames a stride", ROBOT_W, ROBOT_H, ROBOT_ORIGIN,
                    walk, box=(-45, -150, 45, 0))
        write_sheet(f"r_robot{n}_stand", f"combat robot {n} standing and firing", ROBOT_W, ROBOT_H, ROBOT_ORIGIN,
                    [robot_cells(k, 0, 0)], box=(-45, -150, 45, 0))
        last = r["last_hatch"]
        hatch = [robot_cells(k, 0, 1 - f / last) for f in range(last + 1)]
        write_sheet(f"r_robot{n}_hatch", f"combat robot {n}'s hatch, open at frame 0, shut at frame {last}",
                    ROBOT_W, ROBOT_H, ROBOT_ORIGIN, hatch, box=(-45, -150, 45, 0))
    write_sheet("r_drone1_fly", "the flying drone in the air, its rotors turning", 110, 60, (50, 55),
                [flying_drone(f, 1) for f in range(4)])
    write_sheet("r_drone1_hatch", "the flying drone unfolding, folded at frame 0", 110, 60, (50, 55),
                [flying_drone(0, f / 11) for f in range(12)])
    # A drone is drawn 10 px above its place: the ground machines' origins stand 10 px above
    # their feet, so that their tracks and feet stand on the floor.
    write_sheet("r_drone2", "the gun droid deployed", 120, 90, (55, 73), [gun_droid(1)])
    write_sheet("r_drone2_hatch", "the gun droid unfolding, folded at frame 0", 120, 90, (55, 73),
                [gun_droid(f / 9) for f in range(10)])
    write_sheet("r_drone3_walk", "the rocket droid walking", 120, 70, (50, 55),
                [rocket_droid(math.sin(2 * math.pi * f / 11), 1) for f in range(11)])
    write_sheet("r_drone3", "the rocket droid standing, its launcher up", 120, 70, (50, 55), [rocket_droid(0, 1)])
    write_sheet("r_drone3_hatch", "the rocket droid unfolding, folded at frame 0", 120, 70, (50, 55),
                [rocket_droid(0, f / 15) for f in range(16)])
    write_sheet("rstr_avto_l", "the garage's left half", 180, 150, (90, 135), [garage_left()])
    write_sheet("rstr_avto_r", "the garage's right half", 180, 150, (90, 135), [garage_right()])
    write_sheet("r_garage_apg", "the garage upgrade icons: engine, frame, armour plating, turbine", 120, 80, (60, 40),
                [upgrade_icon(k) for k in range(4)])
    write_sheet("r_garage_label", "the plate behind a garage job's clock", 100, 34, (50, 17), [job_label()])


if __name__ == "__main__":
    main()
