#!/usr/bin/env python3
"""Monster body parts: one drawing per part and build, fitted to every skin's proportions.

Run it after changing a part or a skin; it rewrites, beside itself:
  monster_parts.svg      every part, per build, plus each skin's own torso
  r_mn_<bone>.toml       the ten plain parts, one frame per skin 0..37
  r_mn_<bone>_w.toml     the same parts wounded
  r_mn_ship_<l|p>.toml   the spiked limb of the left and the right side (forearm and shin)
  r_mn_ship_<l|p>_w.toml the spiked limbs wounded

Kinds differ in outline: the light kind is thin and ragged, the medium kind broad and
hunched, the heavy kind a brute with long arms and bony growths, the special monster tall
and gaunt with a lit throat. Within a kind, higher skins are worse: blotches, then bared
bone, then glowing boils.

  python3 assets/art/monsters/monsters.py
  python3 assets/art/monsters/monsters.py --preview OUT.svg [--wounded]
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "people"))
import outfits as kit  # noqa: E402  (shared drawing helpers and key colours)

f, path, shade, limb, grime, c, OUT = kit.f, kit.path, kit.shade, kit.limb, kit.grime, kit.c, kit.OUT
swap_colours = kit.swap_colours
BLOOD, BLOOD_LO, BONE = "#8e2a22", "#5e1b16", "#dcd3bf"

SHEETS = {
    "telo": dict(size=(70, 66), origin=(31, 55), what="torso, about the hip"),
    "gol": dict(size=(40, 40), origin=(20, 30), what="head, about the neck"),
    "prv": dict(size=(38, 44), origin=(19, 12), what="near upper arm, about the shoulder"),
    "prn": dict(size=(32, 40), origin=(14, 6), what="near forearm, about the elbow"),
    "lrv": dict(size=(38, 44), origin=(19, 12), what="far upper arm, about the shoulder"),
    "lrn": dict(size=(32, 40), origin=(14, 6), what="far forearm, about the elbow"),
    "pnv": dict(size=(34, 42), origin=(17, 10), what="near thigh, about the hip joint"),
    "pnn": dict(size=(34, 42), origin=(13, 7), what="near shin and foot, about the knee"),
    "lnv": dict(size=(34, 42), origin=(17, 10), what="far thigh, about the hip joint"),
    "lnn": dict(size=(34, 42), origin=(13, 7), what="far shin and foot, about the knee"),
    "ship_p": dict(size=(36, 44), origin=(15, 7), what="near spiked limb, forearm or shin, about its joint"),
    "ship_l": dict(size=(36, 44), origin=(15, 7), what="far spiked limb, forearm or shin, about its joint"),
}
BONES = ["telo", "gol", "prv", "prn", "lrv", "lrn", "pnv", "pnn", "lnv", "lnn"]

# skin -> (dl_gol_A, dl_gol_B, dl_rukB_R, dl_rukB_L, dl_telo, dl_ruka), the body table
ROWS = {
    0: (7, -10, 10, 15, 32, 18), 1: (6, -9, 10, 15, 36, 18), 2: (7, -7, 15, 15, 32, 18),
    3: (9, -9, 10, 15, 34, 18), 4: (8, -8, 20, 15, 32, 18), 5: (11, -27, -5, 30, 37, 18),
    6: (8, -43, 0, 25, 35, 18), 7: (8, -43, 0, 25, 35, 18), 8: (4, -5, 10, 15, 34, 18),
    9: (6, -8, 10, 15, 34, 18), 10: (5, -14, 10, 18, 36, 18), 11: (5, -12, 10, 18, 36, 18),
    12: (4, -18, 12, 18, 36, 18), 13: (6, -15, 10, 18, 36, 18), 14: (0, -12, 12, 18, 36, 18),
    15: (3, -15, 12, 18, 36, 18), 16: (4, -16, 12, 18, 36, 18), 17: (10, -15, 10, 10, 32, 22),
    18: (10, -8, 14, 10, 32, 22), 19: (10, -6, 10, 10, 32, 22), 20: (10, -6, 10, 10, 32, 22),
    21: (10, -6, 10, 10, 32, 22), 22: (10, -6, 10, 10, 32, 22), 23: (10, -6, 10, 10, 32, 22),
    24: (4, -15, 10, 20, 36, 20), 25: (6, -8, 20, 10, 36, 22), 26: (5, -6, 16, 10, 36, 22),
    27: (11, -15, 16, 10, 36, 22), 28: (9, -15, 16, 10, 36, 22), 29: (9, -20, 16, 10, 36, 22),
    30: (9, -9, 16, 10, 36, 22), 31: (7, -18, 16, 10, 36, 22), 32: (6, -8, 16, 10, 36, 22),
    33: (4, -4, 16, 10, 36, 22), 34: (9, -9, 16, 10, 36, 22), 35: (6, -8, 16, 10, 36, 22),
    36: (6, -8, 16, 10, 36, 22), 37: (6, -8, 16, 10, 36, 22),
}


def kind_of(skin):
    """(build, stage 0-3): the outline by kind, and how far gone the skin is."""
    light = [8, 0, 1, 2, 3, 4, 5, 6, 7]
    medium = [9, 10, 11, 12, 13, 14, 15, 16, 17, 18]
    heavy = [24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37]
    for build, seq in (("lt", light), ("md", medium), ("hv", heavy)):
        if skin in seq:
            return build, min(3, seq.index(skin) * 4 // len(seq))
    return "sp", 1 + min(2, (skin - 19) // 2)


K = {"lt": 0.95, "md": 1.25, "hv": 1.6, "sp": 1.0}


def P(L, a):
    r = math.radians(a)
    return (L * math.cos(r), -L * math.sin(r))


def grp(pid, sheet, body, rot=0.0):
    ox, oy = SHEETS[sheet]["origin"]
    r = f" rotate({f(rot)})" if rot else ""
    return f'  <g id="{pid}" transform="translate({ox} {oy}){r}">\n{body}  </g>\n'


# ---------------------------------------------------------------------------
def torso(skin):
    A, B, RB, LB, T, _ = ROWS[skin]
    build, stage = kind_of(skin)
    k = K[build]
    nx, ny = P(T + A, 90 + B)
    rx, ry = P(T, 90 + RB)
    lx, ly = P(T - 2, 90 - LB)
    hip = 6.5 * k
    back_top = (min(rx, nx) - 4 * k, min(ry, ny) + 1)
    hump = (back_top[0] - 3 * k, (back_top[1] + 0) / 2)
    d = (f"M{f(-hip)} 4 Q{f(hump[0])} {f(hump[1])} {f(back_top[0])} {f(back_top[1])} "
         f"Q{f((back_top[0] + nx) / 2)} {f(min(back_top[1], ny) - 4 * k)} {f(nx - 1)} {f(ny - 2)} "
         f"L{f(nx + 3)} {f(ny + 3)} Q{f(lx + 7 * k)} {f(ly + 2)} {f(max(lx + 4 * k, 7 * k))} {f(ly / 2)} "
         f"Q{f(hip + 5 * k)} {f(ly * 0.15)} {f(hip)} 4 Z")
    # neck and shoulder stumps first, so the head and arms always sit on flesh
    s = "".join(f'    <circle cx="{f(x)}" cy="{f(y)}" r="{f(r * k)}" fill="{c("skin")}" stroke="{OUT}" stroke-width="1.1"/>\n'
                for x, y, r in ((nx, ny, 3.6), (rx, ry, 4.2), (lx, ly, 4.2)))
    s += path(d, c("skin"))
    s += shade(f"M{f(-hip)} 4 Q{f(hump[0])} {f(hump[1])} {f(back_top[0])} {f(back_top[1])} "
               f"Q{f(hump[0] + 5 * k)} {f(hump[1])} {f(-hip + 4)} 4 Z", c("skin_lo"))
    s += shade(f"M{f(back_top[0] + 1)} {f(back_top[1] + 0.5)} Q{f((back_top[0] + nx) / 2)} {f(min(back_top[1], ny) - 3 * k)} "
               f"{f(nx - 1)} {f(ny - 1)} L{f(nx - 2)} {f(ny + 1.5)} Q{f((back_top[0] + nx) / 2)} "
               f"{f(min(back_top[1], ny) - 1)} {f(back_top[0] + 2)} {f(back_top[1] + 2)} Z", c("skin_hi"), 0.8)
    if build == "lt":  # torn shirt
        s += path(f"M{f(-hip - 0.5)} 1 Q{f(hump[0] + 1)} {f(hump[1])} {f(back_top[0] + 1)} {f(back_top[1] + 3)} "
                  f"L{f(nx - 2)} {f(ny + 4)} L{f(lx + 3)} {f(ly + 6)} L{f(lx + 1)} {f(ly + 10)} L{f(lx + 5)} {f(ly / 2 + 2)} "
                  f"L{f(hip + 1)} 1 L3 -3 L0 2 L-3 -2 Z", c("cloth"))
        s += shade(f"M{f(-hip - 0.5)} 1 Q{f(hump[0] + 1)} {f(hump[1])} {f(back_top[0] + 1)} {f(back_top[1] + 3)} "
                   f"L{f(back_top[0] + 4)} {f(back_top[1] + 4)} Q{f(hump[0] + 4)} {f(hump[1])} -3 -2 Z", c("cloth_lo"))
    if build == "md":  # belt of a torn coat
        s += path(f"M{f(-hip - 1)} -1 H{f(hip + 1)} V3 H{f(-hip - 1)} Z", c("cloth_lo"))
    if build in ("hv", "sp"):  # a rag knotted round the hips
        s += path(f"M{f(-hip - 1)} -2 H{f(hip + 1.5)} L{f(hip + 0.5)} 5 L{f(hip - 3)} 3 L{f(hip - 5)} 7 L{f(-hip + 2)} 4 "
                  f"L{f(-hip - 1)} 6 Z", c("cloth"))
        s += shade(f"M{f(-hip - 1)} -2 H{f(hip + 1.5)} V-0.6 H{f(-hip - 1)} Z", c("cloth_hi"))
    if build in ("hv", "sp") or stage >= 2:  # bony ridge down the back
        for i in range(3 + stage):
            t = (i + 1) / (4 + stage)
            x = -hip + (back_top[0] + hip) * t - 1
            y = 4 + (back_top[1] - 4) * t
            s += path(f"M{f(x)} {f(y - 2)} l{f(-3 * k)} {f(-2.5 * k)} l{f(2.5 * k)} {f(-0.5)} Z", BONE,
                      extra=' stroke-width="0.8"')
    s += grime([(nx * 0.4, ny * 0.5), (lx * 0.5, ly * 0.4), (-2, -6)], 1.1, 0.32)
    if stage >= 1:  # ribs through the skin
        for i in range(3):
            y = ly * 0.5 + 3 + 3.2 * i
            s += (f'    <path d="M{f(lx * 0.3 - 1)} {f(y)} q{f(3 * k)} -1.6 {f(5 * k)} 0.4" fill="none" '
                  f'stroke="{c("skin_lo")}" stroke-width="1.1"/>\n')
    if build == "sp":  # lit throat
        s += f'    <ellipse cx="{f(nx)}" cy="{f(ny + 5)}" rx="2.2" ry="3" fill="{c("glow")}" stroke="{OUT}" stroke-width="0.8"/>\n'
    return s


def risen_hunch(skin):
    """Under a risen soldier's torso: the neck and shoulders moved to this skin's joints."""
    A, B, RB, LB, T, _ = ROWS[skin]
    nx, ny = P(T + A, 90 + B)
    rx, ry = P(T, 90 + RB)
    lx, ly = P(T - 2, 90 - LB)
    pts = [(-9, -20), (min(rx, -11) - 3, min(ry, -30)), (rx - 3.5, ry - 1.5), (nx - 3, ny - 3), (nx + 3, ny + 1),
           (lx + 4, ly + 2), (max(lx, 5) + 4, -26), (8, -18)]
    s = path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z", c("cloth"))
    s += shade(f"M-9 -20 L{f(min(rx, -11) - 3)} {f(min(ry, -30))} L{f(rx - 3.5)} {f(ry - 1.5)} L{f(nx - 3)} {f(ny - 3)} "
               f"L{f(nx - 1)} {f(ny - 1)} L-5 -22 Z", c("cloth_lo"))
    s += f'    <path d="M0 -34 L{f(nx)} {f(ny)}" stroke="{OUT}" stroke-width="7.6" stroke-linecap="round"/>\n'
    s += f'    <path d="M0 -34 L{f(nx)} {f(ny)}" stroke="{c("skin_lo")}" stroke-width="5.4" stroke-linecap="round"/>\n'
    for x, y in ((rx, ry), (lx, ly)):
        s += f'    <circle cx="{f(x)}" cy="{f(y)}" r="4.2" fill="{c("cloth")}" stroke="{OUT}" stroke-width="1.1"/>\n'
    return s


def boils(points, r=1.4):
    return "".join(f'    <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{c("glow")}" stroke="{OUT}" stroke-width="0.6"/>\n'
                   for x, y in points)


def head(build):
    k = {"lt": 1.0, "md": 1.12, "hv": 1.0, "sp": 1.05}[build]
    sx = 1.0 if build != "sp" else 0.9
    sy = 1.0 if build != "sp" else 1.3
    tr = f' transform="scale({f(k * sx)} {f(k * sy)})"'
    s = f"    <g{tr}>\n"
    # skull, brow ridge, hanging jaw with teeth, a lit eye
    s += path("M-6.5 -5 Q-9 -17 0.5 -18 Q8 -18 8.5 -12 L10 -10 L8.5 -8.5 Q7 -6 5 -6 L2 -4 Q-3 -1 -6.5 -5 Z", c("skin"))
    s += shade("M-6.5 -5 Q-9 -17 0.5 -18 Q-5 -14 -3.5 -5.5 Z", c("skin_lo"))
    s += shade("M-2 -17 Q5 -18.5 7.4 -13.4 L5.6 -13.2 Q4 -16 -2 -15.8 Z", c("skin_hi"))
    s += path("M1 -4 L9 -7 L10.5 -2.5 Q6 1 1 0 Z", c("skin_lo"))  # jaw
    s += path("M5 -6.4 L10 -7.8 L9.4 -5.6 Z", c("acc_lo"), extra=' stroke-width="0.6"')  # mouth
    s += "".join(f'    <path d="M{x} {-6.6 + 0.3 * (x - 5)} l0.6 1.4 l0.6 -1.6 Z" fill="{BONE}"/>\n' for x in (5.4, 6.8, 8.2))
    s += path("M3 -13.8 L9 -12.6 L8.8 -11.4 L3 -12 Z", c("skin_lo"), extra=' stroke-width="0.6"')  # brow
    s += f'    <circle cx="6" cy="-10.6" r="1.3" fill="{c("glow")}" stroke="{OUT}" stroke-width="0.6"/>\n'
    if build == "lt":  # tufts of hair
        s += path("M-6 -10 Q-8 -18 1 -18.6 Q6 -18.6 7 -15 L4 -15.5 L3 -13.8 L1 -15.6 L-1 -13.4 L-3 -15 L-4 -11 Z", c("hair"))
    if build == "hv":  # bony plate over the skull
        s += path("M-7 -10 Q-8 -19.5 1 -19.5 Q7 -19.5 8 -14 L3 -14.5 L0 -12 L-3 -14 Z", BONE)
        s += shade("M-4 -18 Q1 -19.2 5 -17 L4 -16 Q1 -17.6 -4 -16.6 Z", "#f2efe6", 0.8)
    if build == "md":  # veins
        s += f'    <path d="M-4 -14 q2 2 1 5 m2 -8 q1 3 -1 5" fill="none" stroke="{c("skin_lo")}" stroke-width="0.8"/>\n'
    s += "    </g>\n"
    return s


def claw_hand(k, at=20):
    s = path(f"M{f(-3 * k)} {at - 3} Q0 {at - 5} {f(3.2 * k)} {at - 3} L{f(3.8 * k)} {at + 2} "
             f"L{f(2.6 * k)} {at + 6} L{f(1.4 * k)} {at + 2.5} L{f(0.4 * k)} {at + 6.5} L{f(-0.8 * k)} {at + 2.5} "
             f"L{f(-2.2 * k)} {at + 5.5} L{f(-3.2 * k)} {at + 1} Z", c("skin"))
    s += shade(f"M{f(-3 * k)} {at - 3} Q0 {at - 5} {f(3.2 * k)} {at - 3} L{f(3.2 * k)} {at - 1.8} "
               f"Q0 {at - 3.6} {f(-3 * k)} {at - 1.8} Z", c("skin_hi"))
    return s


def bare_foot(k, build):
    w = 3.4 * min(k, 1.3)
    s = path(f"M{f(-w)} 18 H{f(w)} L{f(w + 0.6)} 24 L{f(8 * k)} 25.6 L{f(9.6 * k)} 27.4 L{f(8.4 * k)} 29 "
             f"H{f(-w - 0.8)} Z", c("skin") if build != "lt" else c("boot"))
    s += shade(f"M{f(-w - 0.8)} 27.8 H{f(8.6 * k)} V29 H{f(-w - 0.8)} Z", OUT)
    if build != "lt":  # toe claws
        s += "".join(f'    <path d="M{f(x * k)} 27 l1.8 0.6 l-1.6 1.2 Z" fill="{BONE}" stroke="{OUT}" stroke-width="0.4"/>\n'
                     for x in (6.4, 8.2))
    return s


def upper_arm(build, length):
    k = K[build]
    s = limb(length, 7 * k, 5.6 * k, "skin")
    if build == "lt":  # sleeve rag
        s += path(f"M{f(-3.8 * k)} -2 H{f(3.8 * k)} L{f(3.5 * k)} 8 L{f(1.5 * k)} 6 L0 9 L{f(-2 * k)} 6.5 L{f(-3.6 * k)} 8 Z",
                  c("cloth"))
    if build == "hv":  # bony knob at the shoulder
        s += path(f"M{f(-4 * k)} 0 L{f(-1 * k)} {f(-6 * k)} L{f(2 * k)} 0 Z", BONE, extra=' stroke-width="0.8"')
    return s


def forearm(build):
    k = K[build]
    s = limb(17, 5.8 * k, 5 * k, "skin")
    s += grime([(0.5, 8), (-1, 13)], 0.8, 0.35)
    s += claw_hand(min(k, 1.35))
    return s


def thigh(build):
    k = K[build]
    s = limb(25, 8 * k, 6.6 * k, "cloth" if build in ("lt", "md") else "skin")
    if build == "md":  # torn trouser leg edge
        s += path(f"M{f(-3.3 * k)} 20 L{f(-1 * k)} 24 L{f(1 * k)} 21 L{f(3 * k)} 25 L{f(3.4 * k)} 20 Z", c("cloth_lo"),
                  extra=' stroke-width="0.7"')
    return s


def shin(build):
    k = K[build]
    s = limb(22, 6.6 * k, 5.6 * k, "cloth" if build == "lt" else "skin")
    if build == "lt":  # frayed hem over the ankle
        s += path(f"M{f(-3.3 * k)} 14 H{f(3.3 * k)} L{f(3.1 * k)} 19 L{f(1 * k)} 17 L{f(-1 * k)} 19.5 L{f(-3.2 * k)} 17 Z",
                  c("cloth_lo"), extra=' stroke-width="0.7"')
    s += bare_foot(k, build)
    return s


def spike(build):
    """A limb grown into a bone blade; its point is the foot when it is a shin."""
    k = min(K[build], 1.4)
    s = limb(15, 6.4 * k, 5.4 * k, "skin")
    s += path(f"M{f(-3 * k)} 12 L{f(3.2 * k)} 12 L{f(3.4 * k)} 18 L1.2 29.4 L-0.4 29.4 L{f(-3.2 * k)} 18 Z", BONE)
    s += shade(f"M{f(0.8 * k)} 13 L{f(2.6 * k)} 13 L{f(2.6 * k)} 18 L1 27 Z", "#f2efe6", 0.7)
    s += shade(f"M{f(-3 * k)} 12 L{f(-0.8 * k)} 12 L{f(-1 * k)} 18 L-0.2 28 L{f(-3.2 * k)} 18 Z", "#9a8f7c", 0.7)
    for y in (3, 8) if build != "hv" else (2, 6, 10):  # barbs along the back
        s += path(f"M{f(-3 * k)} {y} L{f(-8 * k)} {y - 2.5} L{f(-3 * k)} {y + 2.4} Z", BONE, extra=' stroke-width="0.8"')
    s += path(f"M{f(3 * k)} 6 L{f(6.5 * k)} 3 L{f(3.2 * k)} 9 Z", BONE, extra=' stroke-width="0.8"')
    return s


def wounds(points, big=False):
    return kit.wounds(points, 3 if big else 2.3)


def decay(stage, pts):
    s = ""
    if stage >= 1:
        s += grime(pts, 1.6, 0.28)
    if stage >= 3:
        s += boils([(x + 1.5, y - 1) for x, y in pts[:2]])
    return s


# Parts are turned so their far ends land on the next joints: near elbow 20 degrees back
# of straight down, far elbow 10 forward, far knee 5 forward.
TURN = {"prv": 20, "lrv": -10, "prn": 0, "lrn": 0, "pnv": 0, "lnv": -5, "pnn": 0, "lnn": 0, "ship_p": 0, "ship_l": 0}


def parts_svg():
    out = []
    for skin in sorted(ROWS):
        out.append(grp(f"telo_s{skin}", "telo", torso(skin)))
    ox, oy = kit.SHEETS["telo"]["origin"]  # these lie under the people's torso, in its cell
    for skin in sorted(ROWS):
        out.append(f'  <g id="risen_hunch_s{skin}" transform="translate({ox} {oy})">\n{risen_hunch(skin)}  </g>\n')
    for build in ("lt", "md", "hv", "sp"):
        out.append(grp(f"gol_{build}", "gol", head(build)))
        for bone, length in (("prv", 18), ("lrv", 17), ("prv22", 22), ("lrv22", 21)):
            sheet = bone[:3]
            out.append(grp(f"{bone}_{build}", sheet, upper_arm(build, length), TURN[sheet]))
        for bone in ("prn", "lrn"):
            out.append(grp(f"{bone}_{build}", bone, forearm(build), TURN[bone]))
        for bone in ("pnv", "lnv"):
            out.append(grp(f"{bone}_{build}", bone, thigh(build), TURN[bone]))
        for bone in ("pnn", "lnn"):
            out.append(grp(f"{bone}_{build}", bone, shin(build), TURN[bone]))
    for side in ("ship_p", "ship_l"):
        for build in ("lt", "md", "hv", "sp"):
            out.append(grp(f"{side}_{build}", side, spike(build)))
        out.append(grp(f"{side}_wound", side, wounds([(0, 6)])))
    for stage in (1, 2, 3):
        out.append(grp(f"telo_rot{stage}", "telo", decay(stage, [(3, -20), (-4, -10), (6, -8)])))
        out.append(grp(f"gol_rot{stage}", "gol", decay(stage, [(-3, -12), (2, -16)])))
        for bone in ("prv", "lrv", "prn", "lrn", "pnv", "lnv", "pnn", "lnn"):
            out.append(grp(f"{bone}_rot{stage}", bone, decay(stage, [(0, 7), (0.5, 13)]), TURN[bone]))
    out.append(grp("telo_wound", "telo", wounds([(3, -20), (-3, -9)], True)))
    out.append(grp("gol_wound", "gol", wounds([(-1, -13)])))
    for bone in ("prv", "lrv", "prn", "lrn", "pnv", "lnv", "pnn", "lnn"):
        out.append(grp(f"{bone}_wound", bone, wounds([(0.5, 9 if bone[2] == "v" else 7)]), TURN[bone]))
    head_ = ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"70\" height=\"66\" viewBox=\"0 0 70 66\">\n"
             "  <!-- Monster body parts, written by monsters.py beside this file: edit there.\n"
             "       Each part is placed for its sheet's cell, its joint at the sheet's origin,\n"
             "       and drawn in key colours that every skin swaps for its own. -->\n")
    return head_ + "".join(out) + "</svg>\n"


# ---------------------------------------------------------------------------
# Skins: flesh, rags and eye colours. Level within a kind darkens and sickens the flesh.
def flesh(base, stage):
    r, g, b = (int(base[i:i + 2], 16) for i in (1, 3, 5))
    toward = (0x4e, 0x5a, 0x38)  # toward a sick olive as it rots
    m = lambda v, t, a: max(0, min(255, int(v + (t - v) * a)))
    tones = []
    for light in (1.18, 1.0, 0.78):
        a = 0.14 * stage
        tones.append("#%02x%02x%02x" % tuple(min(255, int(m(v, t, a) * light)) for v, t in zip((r, g, b), toward)))
    return tones


FLESH = {"lt": "#9c9886", "md": "#8c8a7a", "hv": "#7f7a70", "sp": "#8a8096"}
RAGS = [("#7a6f5e", "#5e5547", "#433c32"), ("#5d6a74", "#47525b", "#333b42"), ("#6e5a4a", "#554437", "#3c3027"),
        ("#6a6d4d", "#51543a", "#3a3c29")]
EYES = {"lt": "#ffc46b", "md": "#ffc46b", "hv": "#d8433a", "sp": "#9bd14a"}


def palette(skin):
    build, stage = kind_of(skin)
    hi, mid, lo = flesh(FLESH[build], stage)
    rags = RAGS[skin % len(RAGS)]
    p = {"skin_hi": hi, "skin": mid, "skin_lo": lo,
         "cloth_hi": rags[0], "cloth": rags[1], "cloth_lo": rags[2],
         "acc": BLOOD, "acc_lo": BLOOD_LO, "hair": "#2e2a25",
         "boot_hi": "#3d3832", "boot": "#2a2723",
         "glow": "#9bd14a" if stage >= 3 else EYES[build]}
    return {kit.KEY[k]: v for k, v in p.items() if kit.KEY[k] != v}


def parts_of(skin, sheet, wounded):
    build, stage = kind_of(skin)
    ruka = ROWS[skin][5]
    if sheet == "telo":
        ps = [f"telo_s{skin}"]
    elif sheet in ("prv", "lrv") and ruka > 18:
        ps = [f"{sheet}22_{build}"]
    else:
        ps = [f"{sheet}_{build}"]
    if stage:
        ps.append(f"{sheet}_rot{stage}")
    if wounded:
        ps.append(f"{sheet}_wound")
    return ps


def toml_of(sheet, wounded):
    s = SHEETS[sheet]
    w, h = s["size"]
    ox, oy = s["origin"]
    lines = [f"# Monsters: {s['what']}{', wounded' if wounded else ''}. One frame per skin 0..37, drawn to",
             "# that skin's proportions. Written by monsters.py beside this file.",
             "frames = 38", f"size = [{w}, {h}]", f"origin = [{ox}, {oy}]", "bake_scale = 2", ""]
    for skin in sorted(ROWS):
        build, stage = kind_of(skin)
        if sheet.startswith("ship"):
            ps = [f"{sheet}_{build}"] + ([f"{sheet}_wound"] if wounded else [])
        else:
            ps = parts_of(skin, sheet, wounded)
        lines.append(f"[[cell]]  # skin {skin}: {dict(lt='light', md='medium', hv='heavy', sp='special')[build]}, "
                     f"stage {stage}")
        lines.append(f"frame = {skin}")
        lines.append("parts = [" + ", ".join(f'"monster_parts.svg#{x}"' for x in ps) + "]")
        sw = palette(skin)
        lines.append("recolor = { " + ", ".join(f'"{a}" = "{b}"' for a, b in sorted(sw.items())) + " }")
        lines.append("")
    return "\n".join(lines)


# ---------------------------------------------------------------------------
ORDER = ["lrv", "lrn", "lnn", "lnv", "telo", "gol", "pnn", "pnv", "prv", "prn"]
STAND = {"telo": -8, "gol": -5, "prv": 30, "prn": 60, "lrv": 20, "lrn": 50, "pnv": -8, "pnn": -10, "lnv": 12, "lnn": 4}


def joints(skin, ang):
    A, B, RB, LB, T, R = ROWS[skin]
    add = lambda p, q: (p[0] + q[0], p[1] + q[1])
    hip = (0, -50)
    j = {"telo": hip, "lnv": add(hip, (2, 0)), "pnv": add(hip, (-5, 2))}
    j["lnn"] = add(j["lnv"], P(25, ang["lnv"] - 90 + 5))
    j["pnn"] = add(j["pnv"], P(25, ang["pnv"] - 90))
    j["prv"] = add(hip, P(T, ang["telo"] + 90 + RB))
    j["prn"] = add(j["prv"], P(R, ang["prv"] - 90 - 20))
    j["lrv"] = add(hip, P(T - 2, ang["telo"] + 90 - LB))
    j["lrn"] = add(j["lrv"], P(R - 1, ang["lrv"] - 90 + 10))
    j["gol"] = add(hip, P(T + A, ang["telo"] + 90 + B))
    feet = max(j["pnn"][1] + P(29, ang["pnn"] - 90)[1], j["lnn"][1] + P(29, ang["lnn"] - 90)[1])
    return j, feet


def preview(path_out, wounded, spiked):
    defs = re.sub(r"^<svg[^>]*>", "", parts_svg()).replace("</svg>", "")
    cols, cw, chh = 10, 80, 140
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{cols * cw}" height="{4 * chh}" '
           f'viewBox="0 0 {cols * cw} {4 * chh}"><rect width="100%" height="100%" fill="#1c232b"/>']
    for skin in sorted(ROWS):
        j, feet = joints(skin, STAND)
        x0, y0 = 35 + cw * (skin % cols), 120 + chh * (skin // cols) - feet
        fig = []
        for bone in ORDER:
            ps = parts_of(skin, bone, wounded)
            sheet = bone
            if spiked and bone in ("prn", "lrn", "pnn", "lnn"):
                sheet = "ship_p" if bone[0] == "p" else "ship_l"
                ps = [f"{sheet}_{kind_of(skin)[0]}"] + ([f"{sheet}_wound"] if wounded else [])
            ox, oy = SHEETS[sheet]["origin"]
            jx, jy = j[bone]
            for part in ps:
                fig.append(f'<use href="#S{skin}_{part}" transform="translate({f(jx)} {f(jy)}) rotate({-STAND[bone]}) '
                           f'translate({-ox} {-oy})"/>')
        d = swap_colours(defs, palette(skin))
        d = d.replace('id="', f'id="S{skin}_')
        out.append(f'<defs>{d}</defs><g transform="translate({f(x0)} {f(y0)})">{"".join(fig)}</g>')
        out.append(f'<text x="{5 + cw * (skin % cols)}" y="{132 + chh * (skin // cols)}" font-size="10" '
                   f'fill="#f2efe6" font-family="sans-serif">{skin}</text>')
    out.append("</svg>")
    with open(path_out, "w") as fh:
        fh.write("\n".join(out))


def main(argv):
    if "--preview" in argv:
        preview(argv[argv.index("--preview") + 1], "--wounded" in argv, "--spiked" in argv)
        return
    with open(os.path.join(HERE, "monster_parts.svg"), "w") as fh:
        fh.write(parts_svg())
    for bone in BONES + ["ship_p", "ship_l"]:
        for wounded in (False, True):
            name = f"r_mn_{bone}{'_w' if wounded else ''}.toml"
            with open(os.path.join(HERE, name), "w") as fh:
                fh.write(toml_of(bone, wounded))


if __name__ == "__main__":
    main(sys.argv[1:])
