#!/usr/bin/env python3
"""People's body parts: the shared drawings and the outfit of every body look.

Run it after changing a part or an outfit; it rewrites, beside itself:
  people_parts.svg    every body part, drawn once per build (light, medium, heavy) and tier
  r_bron_<bone>.toml  the ten body-part sheets, one [[cell]] per body look 0..70
  r_vst_<bone>.toml   the same ten bones as a risen soldier, for the monster skeleton

A body look is put together from parts and a palette: the parts are drawn in the key
colours below, and each look swaps them for its own.  So the 71 looks are variants of a
few drawings, not 71 drawings.

  python3 assets/art/people/outfits.py            rewrite the parts and the sheets
  python3 assets/art/people/outfits.py --preview OUT.svg [--risen]
                                                  one standing figure per look, on a dark room
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

OUT = "#0e141b"  # outline, never swapped
HAZE = "#7f95a8"

# Key colours the parts are drawn in. Each is swapped per look.
KEY = {
    "cloth_hi": "#85935a", "cloth": "#66753f", "cloth_lo": "#48532c",
    "gear_hi": "#6b7885", "gear": "#4b5660", "gear_lo": "#343c44",
    "acc": "#a4552f", "acc_lo": "#7a3e22",
    "skin_hi": "#b3a792", "skin": "#9a8f7c", "skin_lo": "#7b7262",
    "hair": "#3a2f26",
    "boot_hi": "#3d3832", "boot": "#2a2723",
    "glow": "#ffc46b",
}

# ---------------------------------------------------------------------------
# Sheets: drawn size, and the joint the part turns about (from the cell's top-left).
# Bone lengths follow the skeleton: body 32 (head 36), upper arm 18 (left 17),
# forearm 20, thigh 25, shin 29; the parts below put the next joint exactly there.
SHEETS = {
    "telo": dict(size=(66, 66), origin=(32, 54), what="torso, turning about the hip"),
    "gol": dict(size=(36, 42), origin=(18, 33), what="head, turning about the neck"),
    "prv": dict(size=(28, 32), origin=(14, 7), what="right (near) upper arm, about the shoulder"),
    "prn": dict(size=(28, 34), origin=(12, 6), what="right (near) forearm, about the elbow"),
    "lrv": dict(size=(28, 32), origin=(14, 7), what="left (far) upper arm, about the shoulder"),
    "lrn": dict(size=(28, 34), origin=(12, 6), what="left (far) forearm, about the elbow"),
    "pnv": dict(size=(30, 40), origin=(15, 9), what="right (near) thigh, about the hip joint"),
    "pnn": dict(size=(30, 40), origin=(12, 6), what="right (near) shin and boot, about the knee"),
    "lnv": dict(size=(30, 40), origin=(15, 9), what="left (far) thigh, about the hip joint"),
    "lnn": dict(size=(30, 40), origin=(12, 6), what="left (far) shin and boot, about the knee"),
}
BONES = ["telo", "gol", "prv", "prn", "lrv", "lrn", "pnv", "pnn", "lnv", "lnn"]


def c(name):
    return KEY[name]


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def grp(pid, bone, body, rot=0.0):
    ox, oy = SHEETS[bone]["origin"]
    r = f' rotate({f(rot)})' if rot else ""
    return f'  <g id="{pid}" transform="translate({ox} {oy}){r}">\n{body}  </g>\n'


def path(d, fill, stroke=True, extra=""):
    sw = "" if "stroke-width" in extra else ' stroke-width="1.1"'
    s = f' stroke="{OUT}"{sw} stroke-linejoin="round"' if stroke else ""
    return f'    <path d="{d}" fill="{fill}"{s}{extra}/>\n'


def shade(d, fill, op=1.0):
    o = f' fill-opacity="{f(op)}"' if op < 1 else ""
    return f'    <path d="{d}" fill="{fill}"{o}/>\n'


def limb(length, wt, wb, tone="cloth"):
    """A limb hanging straight down from its joint, wt wide at the joint, wb at the end."""
    a, b = wt / 2, wb / 2
    d = (f"M{f(-a)} 0 A{f(a)} {f(a)} 0 0 1 {f(a)} 0 L{f(b)} {f(length)} "
         f"A{f(b)} {f(b)} 0 0 1 {f(-b)} {f(length)} Z")
    s = path(d, c(tone))
    # shadow on the back, light edge along the front and on top
    s += shade(f"M{f(-a)} 0 L{f(-b)} {f(length)} L{f(-b * 0.2)} {f(length)} L{f(-a * 0.2)} 0 Z", c(tone + "_lo"))
    s += shade(f"M{f(a * 0.45)} {f(-a * 0.6)} L{f(a * 0.8)} 0 L{f(b * 0.8)} {f(length * 0.7)} "
               f"L{f(b * 0.45)} {f(length * 0.7)} Z", c(tone + "_hi"), 0.8)
    return s


def grime(points, r=0.9, op=0.3):
    return "".join(f'    <circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{OUT}" fill-opacity="{f(op)}"/>\n'
                   for x, y in points)


# ---------------------------------------------------------------------------
# Torsos. Origin at the hip; neck at (0,-36), near shoulder (-11,-30), far shoulder (5,-29.5).
BUILDS = {
    # half widths at the hip, waist, chest; top of the collar; pack box
    "lt": dict(hip=7, waist=8, chest=9, top=-37, back=-12, pack=(-19, -32, 8, 16)),
    "md": dict(hip=8, waist=9, chest=10, top=-38, back=-13, pack=(-23, -36, 11, 24)),
    "hv": dict(hip=9, waist=11, chest=13, top=-40, back=-16, pack=(-25, -39, 11, 31)),
}


def torso(build):
    b = BUILDS[build]
    px, py, pw, ph = b["pack"]
    s = ""
    # pack behind the back, its straps over the shoulder
    s += path(f"M{px + 2} {py} H{px + pw} V{py + ph} H{px + 2} Q{px} {py + ph} {px} {py + ph - 2} V{py + 2} "
              f"Q{px} {py} {px + 2} {py} Z", c("acc_lo") if build == "lt" else c("gear_lo"))
    s += shade(f"M{px + 1} {py + 1} H{px + pw} V{py + 3} H{px + 1} Z", c("gear_hi") if build != "lt" else c("acc"), 0.8)
    if build == "md":  # bedroll on top
        s += path(f"M{px - 1} {py - 1} a4 3.5 0 0 1 0 -7 H{px + pw - 1} a4 3.5 0 0 1 0 7 Z", c("cloth_lo"))
    if build == "hv":  # ammo drum / fuel tank
        s += path(f"M{px - 2} {py + 6} h5 v18 h-5 q-2 -9 0 -18 Z", c("acc"))
    h, w, ch, top, back = b["hip"], b["waist"], b["chest"], b["top"], b["back"]
    body = (f"M{-h} 4 L{h} 4 L{w} -12 L{ch - 1} -28 Q{ch - 2} {top + 2} 2 {top} L-7 {top} "
            f"Q{back} {top + 2} {back} -29 L{-w} -12 Z")
    s += path("M-3 -33 h6 v-6 h-6 Z", c("skin_lo"))  # neck
    s += path(body, c("cloth"))
    s += shade(f"M{back} -29 Q{back} {top + 2} -7 {top} L-4 {top} L{-w + 3} -12 L{-h + 2} 4 L{-h} 4 L{-w} -12 Z",
               c("cloth_lo"))
    s += shade(f"M-6 {top + 1} L2 {top + 1} Q{ch - 3} {top + 2.5} {ch - 2} -29 L{ch - 4} -28 Q{ch - 5} {top + 4} 1 {top + 3} "
               f"L-6 {top + 3} Z", c("cloth_hi"))
    s += grime([(3, -8), (-4, -18), (6, -22)])
    # belt and buckle
    s += path(f"M{-h - 0.5} -2 H{h + 0.5} V2 H{-h - 0.5} Z", c("boot"))
    s += shade(f"M{h - 5} -1.5 h3 v3 h-3 Z", c("acc"))
    if build == "lt":  # strap across the chest
        s += path(f"M{back + 1} -31 L{back + 4} -33 L{w} -8 L{w - 3} -6 Z", c("acc"))
    else:  # plate carrier
        s += path(f"M-8 {top + 4} L{ch - 1} {top + 5} L{w + 1} -6 L-9 -6 Z", c("gear"))
        s += shade(f"M-7 {top + 4.6} L{ch - 2} {top + 5.6} L{ch - 2} {top + 7} L-7 {top + 6} Z", c("gear_hi"))
        s += shade(f"M-9 -6 L-8 {top + 4} L-5 {top + 4} L-6 -6 Z", c("gear_lo"))
    if build == "hv":  # belly plates
        s += path(f"M-7 -6 H{w} L{w - 1} 0 H-7 Z", c("gear_lo"))
    return s


def torso_gear(build, tier):
    b = BUILDS[build]
    ch, top, w = b["chest"], b["top"], b["waist"]
    s = ""
    if tier >= 2:  # pouches on the front
        for y in (-22, -14):
            s += path(f"M{w - 4} {y} h5 v6 h-5 Z", c("cloth_lo") if build == "lt" else c("gear_lo"))
            s += shade(f"M{w - 4} {y} h5 v1.4 h-5 Z", c("gear_hi"))
    if tier >= 3:  # collar plate and a radio on the strap
        s += path(f"M-8 {top - 1} Q-2 {top - 4} {ch - 3} {top + 1} L{ch - 3} {top + 4} Q-2 {top} -8 {top + 2} Z", c("gear"))
        s += path(f"M{b['back'] + 1} {top + 6} h4 v9 h-4 Z", c("boot"))
        s += shade(f"M{b['back'] + 2} {top + 3} v3 h1 v-3 Z", c("boot_hi"))
    if tier >= 4:  # a lit lamp on the chest and a stripe of rank
        s += path(f"M{ch - 4} {top + 9} h4 v4 h-4 Z", c("boot"))
        s += f'    <circle cx="{ch - 2}" cy="{top + 11}" r="1.4" fill="{c("glow")}"/>\n'
        s += shade(f"M-7 -9 H{w - 1} v1.5 H-7 Z", c("glow"), 0.85)
    return s


# ---------------------------------------------------------------------------
# Heads. Origin at the neck; the face looks to +x.
def head_base():
    s = path("M-6 -6 Q-8 -17 1 -18 Q8 -18 8 -11 L9.5 -8.5 L8 -7.5 Q8 -2 3 -1 Q-3 -1 -6 -6 Z", c("skin"))
    s += shade("M-6 -6 Q-8 -17 1 -18 Q-4 -15 -3 -7 Q-1 -3 3 -1 Q-3 -1 -6 -6 Z", c("skin_lo"))
    s += shade("M-2 -17 Q5 -18.5 7 -13 L5.5 -13 Q4 -16 -2 -16 Z", c("skin_hi"))
    s += path("M-1 -11 q-2.4 0 -2.4 2.4 q0 2.4 2.4 2.4 Z", c("skin_lo"), extra=' stroke-width="0.8"')  # ear
    s += f'    <rect x="4.4" y="-11.6" width="2" height="1.6" fill="{OUT}"/>\n'  # eye
    s += shade("M3.8 -13.2 h3.4 v0.9 h-3.4 Z", c("hair"))  # brow
    s += shade("M5 -4.6 h2.6 v0.7 h-2.6 Z", OUT, 0.7)  # mouth
    return s


HATS = {}


def hat(name):
    def reg(fn):
        HATS[name] = fn
        return fn
    return reg


@hat("hair_short")
def _():
    return path("M-6.5 -8 Q-9 -18 1 -19 Q7 -19 8 -13.5 Q4 -16 -1 -14.5 Q-3 -12 -4 -8 Z", c("hair"))


@hat("hair_long")
def _():
    s = path("M-7 -2 Q-10 -19 1 -19.5 Q8 -19 8.5 -13 Q4 -16 -1 -14.5 Q-3 -9 -3 -2 Z", c("hair"))
    s += path("M-9 -15 a3.2 3.2 0 1 1 0.1 0 Z", c("hair"))  # bun
    return s


@hat("beard")
def _():
    return path("M-3 -7 Q-1 -2 3 -1 Q8 -2 8 -6 L5 -6.5 Q3 -5 1 -6.5 Z", c("hair"))


@hat("stubble")
def _():
    return shade("M-3 -7 Q-1 -2 3 -1 Q8 -2 8 -6 L5 -6.5 Q3 -5 1 -6.5 Z", c("hair"), 0.45)


@hat("glasses")
def _():
    return (path("M3.6 -12.6 h4.6 v3.2 h-4.6 Z", HAZE, extra=' fill-opacity="0.55" stroke-width="0.8"') +
            shade("M-1 -11.2 h4.6 v0.8 h-4.6 Z", OUT))


@hat("scar")
def _():
    return f'    <path d="M3 -15 l3 7" stroke="{c("acc_lo")}" stroke-width="0.9"/>\n'


@hat("cap")  # knitted cap of a recruit
def _():
    s = path("M-7 -11 Q-8 -20 1 -21 Q8 -21 8.5 -12.5 Z", c("cloth"))
    s += path("M-7.5 -13 H8.7 V-10.5 H-7.5 Z", c("cloth_lo"))
    s += shade("M-3 -19.5 Q3 -21 6 -17 L4 -16.5 Q2 -19 -3 -18.4 Z", c("cloth_hi"))
    return s


@hat("beret")
def _():
    s = path("M-8 -13 Q-9 -20 0 -21 Q9 -21 9 -15 Q5 -13.5 -8 -13 Z", c("acc"))
    s += shade("M-8 -13 Q-2 -14 9 -15 L9 -14 Q-2 -12.8 -8 -12 Z", c("acc_lo"))
    return s


@hat("bandana")
def _():
    s = path("M-7 -11 Q-7 -19 1 -19.5 Q7.5 -19 8 -13 Z", c("acc"))
    s += path("M-7 -12 l-5 2 l1 3 l5 -3 Z", c("acc_lo"))
    return s


@hat("headset")
def _():
    s = f'    <path d="M-3 -16 Q1 -21 5 -16" fill="none" stroke="{OUT}" stroke-width="1.6"/>\n'
    s += path("M-3.5 -12 h4 v5 h-4 Z", c("boot"))
    s += f'    <path d="M0 -7 Q3 -3 7 -4.5" fill="none" stroke="{OUT}" stroke-width="0.9"/>\n'
    return s


@hat("hood")  # cloth hood of the scouts and snipers
def _():
    s = path("M-9 -2 Q-11 -20 1 -21 Q9 -21 9.5 -13 L7 -13 Q6 -17 1 -17 Q-3 -17 -3 -11 Q-3 -5 1 -1 L-5 1 Z",
             c("cloth"))
    s += shade("M-9 -2 Q-11 -20 1 -21 Q-6 -17 -6 -6 L-5 1 Z", c("cloth_lo"))
    s += shade("M-3 -20 Q5 -21.5 8 -15 L6.6 -14.6 Q5 -18.5 -3 -18.8 Z", c("cloth_hi"))
    return s


@hat("scarf")  # face cloth over the mouth
def _():
    s = path("M-4 -7 Q1 -8 9 -8.5 L8.5 -3 Q4 0 -1 0.5 Q-5 -2 -4 -7 Z", c("acc"))
    s += shade("M-4 -7 Q1 -8 9 -8.5 L9 -7.4 Q2 -6.8 -3.6 -5.8 Z", c("acc_lo"))
    return s


@hat("goggles")
def _():
    s = path("M-8 -14.5 L4 -13.5 V-10.5 L-8 -11.5 Z", c("boot"))
    s += path("M3.5 -14 h5 a1.5 1.5 0 0 1 0 4.2 h-5 Z", c("gear_lo"))
    s += f'    <rect x="5.4" y="-13.2" width="3" height="2.6" fill="{c("glow")}" fill-opacity="0.9"/>\n'
    s += shade("M5.6 -13 h1.2 v1 h-1.2 Z", "#dfe8ee")
    return s


def helmet(brim, top, back, tone="gear"):
    s = path(f"M{back} {brim} Q{back - 1} {top} 1 {top} Q9 {top} 9.5 {brim} Z", c(tone))
    s += shade(f"M{back} {brim} Q{back - 1} {top} 1 {top} Q{back + 2} {top + 3} {back + 3} {brim} Z", c(tone + "_lo"))
    s += shade(f"M-2 {top + 0.6} Q6 {top} 8 {top + 5} L6.5 {top + 5.3} Q5 {top + 2} -2 {top + 2} Z", c(tone + "_hi"))
    s += path(f"M{back - 0.5} {brim - 1.5} H10.5 V{brim + 0.8} H{back - 0.5} Z", c(tone + "_lo"))
    return s


@hat("helm_lt")  # light shell
def _():
    return helmet(-12.5, -21, -7.5)


@hat("helm_md")  # combat helmet with a chin strap
def _():
    s = helmet(-11.5, -22.5, -8.5)
    s += f'    <path d="M-1 -10 Q1 -4 6 -3" fill="none" stroke="{OUT}" stroke-width="0.9"/>\n'
    s += grime([(-3, -18), (3, -20)], 0.8, 0.35)
    return s


@hat("nvg")  # night sight on the helmet's front
def _():
    s = path("M6.5 -19 h4 v5 h-4 Z", c("boot"))
    s += f'    <circle cx="10.5" cy="-16.5" r="1.5" fill="{c("glow")}" stroke="{OUT}" stroke-width="0.7"/>\n'
    return s


@hat("visor")  # clear face shield
def _():
    return path("M4 -12 H10 Q11 -6 8 -3 H4 Z", HAZE, extra=' fill-opacity="0.5" stroke-width="0.8"')


@hat("balaclava")
def _():
    s = path("M-6.5 -6 Q-8.5 -18 1 -19 Q8.5 -19 8.5 -12 L9.5 -8.5 L8.5 -7.5 Q8.5 -1.5 3 -0.5 Q-3 -0.5 -6.5 -6 Z",
             c("cloth_lo"))
    s += path("M3.4 -13 h5.6 v3.6 h-5.6 Z", c("skin"), extra=' stroke-width="0.7"')
    s += f'    <rect x="4.6" y="-12" width="2" height="1.6" fill="{OUT}"/>\n'
    return s


@hat("helm_full")  # closed helmet with a lit visor band
def _():
    s = path("M-8 -3 Q-10 -23 1 -23.5 Q10 -23.5 10.5 -14 L10.5 -5 Q8 -1 2 -1 Z", c("gear"))
    s += shade("M-8 -3 Q-10 -23 1 -23.5 Q-5 -20 -5 -4 Z", c("gear_lo"))
    s += shade("M-2 -22.4 Q7 -23 9 -16 L7.5 -16 Q6 -20.5 -2 -20.8 Z", c("gear_hi"))
    s += path("M2 -14.5 H10.8 V-10.5 H2 Z", c("boot"))
    s += f'    <rect x="3.5" y="-13.5" width="7" height="2" fill="{c("glow")}"/>\n'
    s += path("M4 -6 h6 v3 h-6 Z", c("gear_lo"))
    return s


@hat("helm_hv")  # bucket helmet with an eye slit and cheek guards
def _():
    s = path("M-9 -1 L-10 -20 Q-9 -25.5 1 -25.5 Q11 -25.5 11 -19 L11.5 -2 Q6 1 -9 -1 Z", c("gear"))
    s += shade("M-9 -1 L-10 -20 Q-9 -25.5 1 -25.5 Q-6 -22 -6 -1 Z", c("gear_lo"))
    s += shade("M-3 -24.5 Q8 -25 10 -19 L8.4 -18.6 Q7 -23 -3 -22.8 Z", c("gear_hi"))
    s += path("M3 -15 H11.8 V-11.5 H3 Z", OUT)
    s += f'    <rect x="5" y="-14" width="5.5" height="1.5" fill="{c("glow")}" fill-opacity="0.8"/>\n'
    s += grime([(-5, -10), (6, -6), (0, -21)], 0.9, 0.35)
    s += "".join(f'    <circle cx="{x}" cy="-4.5" r="0.7" fill="{OUT}"/>\n' for x in (5, 8))
    return s


@hat("helm_tank")  # the heaviest suits: a ridge and a wide lit band
def _():
    s = HATS["helm_hv"]()
    s += path("M-6 -25 Q1 -29.5 9 -25 L8 -23.5 Q1 -27 -5 -23.5 Z", c("acc"))
    s += path("M2 -16 H12.5 V-10 H2 Z", OUT)
    s += f'    <rect x="3.5" y="-15" width="8" height="3.6" fill="{c("glow")}"/>\n'
    s += shade("M4 -14.6 h3 v1 h-3 Z", "#f2efe6")
    return s


@hat("gasmask")  # respirator with a filter, eyes lit
def _():
    s = path("M-7 -4 Q-9 -19 1 -20 Q9 -20 9 -12 L9.5 -9 Q9 -3 4 -1 Q-3 0 -7 -4 Z", c("gear_lo"))
    s += shade("M-7 -4 Q-9 -19 1 -20 Q-4 -16 -4 -3 Z", OUT, 0.3)
    s += path("M5 -7.5 h5.5 a2.3 2.3 0 0 1 0 4.6 h-5.5 Z", c("gear"))
    s += path("M9.5 -8.5 h3.5 v6.6 h-3.5 Z", c("acc"))
    s += shade("M10 -8 h2.5 v1.2 h-2.5 Z", c("gear_hi"))
    s += f'    <circle cx="5.6" cy="-12" r="2" fill="{c("glow")}" stroke="{OUT}" stroke-width="0.8"/>\n'
    s += f'    <path d="M-7 -13 L-3 -13.5" stroke="{OUT}" stroke-width="1.2"/>\n'
    return s


@hat("horns")  # the destroyers' top: a spiked crest
def _():
    return path("M-5 -19 L-3 -26 L-1 -20 L1 -27 L3 -20.5 L5 -25 L6 -19 Z", c("acc"))


# ---------------------------------------------------------------------------
# Arms and legs. Each is drawn hanging from its joint and turned so its far end lands on
# the next joint: near upper arm 15 degrees back (elbow at -4.7, 17.4), far upper arm and
# both forearms 10 degrees forward, near thigh 5 degrees back.
LIMB_W = {"lt": 1.0, "md": 1.12, "hv": 1.35}


def upper_arm(build, length):
    k = LIMB_W[build]
    s = limb(length, 7 * k, 6 * k)
    if build == "hv":  # pauldron
        s += path(f"M{f(-6 * k)} 3 Q{f(-6 * k)} -5 0 -5 Q{f(6 * k)} -5 {f(6 * k)} 3 Q0 6 {f(-6 * k)} 3 Z", c("gear"))
        s += shade(f"M{f(-4 * k)} -2 Q0 -4.6 {f(4 * k)} -2 L{f(3 * k)} -1 Q0 -3 {f(-3 * k)} -1 Z", c("gear_hi"))
    return s


def upper_arm_gear(build, tier):
    k = LIMB_W[build]
    s = ""
    if tier >= 3 and build != "hv":  # shoulder pad
        s += path(f"M{f(-4.5 * k)} 6 Q{f(-5 * k)} -3.5 0 -3.8 Q{f(5 * k)} -3.5 {f(4.5 * k)} 6 Z", c("gear"))
        s += shade(f"M{f(-3 * k)} -1.6 Q0 -3.2 {f(3 * k)} -1.6 L{f(3 * k)} -0.6 Q0 -2 {f(-3 * k)} -0.6 Z", c("gear_hi"))
    if tier >= 2:  # patch or band
        s += path(f"M{f(-3 * k)} 9 h{f(6 * k)} v2.4 h{f(-6 * k)} Z", c("acc"), extra=' stroke-width="0.7"')
    if tier >= 4 and build == "hv":
        s += f'    <circle cx="0" cy="0" r="1.3" fill="{c("glow")}"/>\n'
    return s


def rank_mark(build, n):
    """n chevrons on the sleeve, in the look's lit colour."""
    k = LIMB_W[build]
    s = ""
    for i in range(n):
        y = 4 + 2.2 * i
        s += (f'    <path d="M{f(-2.6 * k)} {f(y)} L0 {f(y + 1.4)} L{f(2.6 * k)} {f(y)}" fill="none" '
              f'stroke="{c("glow")}" stroke-width="0.9"/>\n')
    return s


def forearm(build, bare_hand):
    k = LIMB_W[build]
    s = limb(17, 6 * k, 5.2 * k)
    if build == "hv":  # bracer
        s += path(f"M{f(-3.6 * k)} 5 H{f(3.6 * k)} L{f(3.2 * k)} 15 H{f(-3.2 * k)} Z", c("gear"))
        s += shade(f"M{f(-3.4 * k)} 5.2 H{f(3.4 * k)} v1.5 H{f(-3.4 * k)} Z", c("gear_hi"))
    tone = "skin" if bare_hand else "boot"
    s += f'    <circle cx="0" cy="20" r="{f(3.3 * min(k, 1.15))}" fill="{c(tone)}" stroke="{OUT}" stroke-width="1.1"/>\n'
    s += shade("M-1.6 18 h2.6 v1 h-2.6 Z", c(tone + "_hi"))
    return s


def forearm_gear(build, tier):
    k = LIMB_W[build]
    s = ""
    if tier >= 2 and build != "hv":  # cuff
        s += path(f"M{f(-3.3 * k)} 13 H{f(3.3 * k)} V16 H{f(-3.3 * k)} Z", c("gear_lo"), extra=' stroke-width="0.8"')
    if tier >= 3:  # wrist device
        s += path(f"M{f(1 * k)} 7 h{f(2.8 * k)} v4 h{f(-2.8 * k)} Z", c("boot"), extra=' stroke-width="0.7"')
        if tier >= 4:
            s += f'    <rect x="{f(1.6 * k)}" y="8" width="1.4" height="1.6" fill="{c("glow")}"/>\n'
    return s


def thigh(build):
    k = LIMB_W[build]
    s = limb(25, 8.5 * k, 7 * k)
    s += grime([(1, 12), (-1, 18)], 0.8, 0.3)
    if build == "hv":  # tasset
        s += path(f"M{f(-5 * k)} -2 H{f(5 * k)} L{f(5.2 * k)} 9 Q0 11 {f(-5.2 * k)} 9 Z", c("gear"))
        s += shade(f"M{f(-4.6 * k)} -1.6 H{f(4.6 * k)} v1.6 H{f(-4.6 * k)} Z", c("gear_hi"))
    return s


def thigh_gear(build, tier):
    k = LIMB_W[build]
    s = ""
    if tier >= 2:  # leg pouch
        s += path(f"M{f(1.5 * k)} 8 h{f(3.8 * k)} v6 h{f(-3.8 * k)} Z", c("gear_lo") if build != "lt" else c("cloth_lo"),
                  extra=' stroke-width="0.8"')
    if tier >= 3:  # holster strap
        s += path(f"M{f(-4 * k)} 15 H{f(4 * k)} v1.8 H{f(-4 * k)} Z", c("boot"), extra=' stroke-width="0.6"')
    return s


def shin(build):
    k = LIMB_W[build]
    s = limb(22, 7 * k, 6 * k)
    # boot: ankle to toe, the sole on the foot line 29 below the knee
    ww = 3.6 * min(k, 1.2)
    s += path(f"M{f(-ww)} 17 H{f(ww)} L{f(ww + 0.5)} 23.5 L{f(8.5 * k)} 25 Q{f(10 * k)} 26 {f(9.5 * k)} 29 "
              f"H{f(-ww - 0.6)} Z", c("boot"))
    s += shade(f"M{f(-ww)} 17.6 H{f(ww)} v1.4 H{f(-ww)} Z", c("boot_hi"))
    s += shade(f"M{f(-ww - 0.6)} 27.5 H{f(9.6 * k)} V29 H{f(-ww - 0.6)} Z", OUT)
    if build == "hv":  # greave
        s += path(f"M{f(-3.6 * k)} 3 H{f(4.2 * k)} L{f(3.8 * k)} 17 H{f(-3.2 * k)} Z", c("gear"))
        s += shade(f"M{f(1.2 * k)} 4 h{f(2.2 * k)} L{f(2.4 * k)} 16 h-1.6 Z", c("gear_hi"))
    return s


def shin_gear(build, tier):
    k = LIMB_W[build]
    s = ""
    if tier >= 2 or build != "lt":  # knee pad
        s += path(f"M{f(-3 * k)} -1.5 Q0 -4 {f(4.2 * k)} -1.5 V4 Q0 5.5 {f(-3 * k)} 4 Z", c("gear"))
        s += shade(f"M{f(-2 * k)} -2.2 Q0 -3.6 {f(3.4 * k)} -2 V-0.8 Q0 -2.4 {f(-2 * k)} -1 Z", c("gear_hi"))
    if tier >= 4:
        s += f'    <rect x="{f(2 * k)}" y="0" width="1.4" height="1.4" fill="{c("glow")}"/>\n'
    return s


# Where the next joint lies: the parts are turned by these angles (SVG degrees, clockwise).
TURN = {"prv": 15, "lrv": -10, "prn": -10, "lrn": -10, "pnv": 5, "lnv": 0, "pnn": 0, "lnn": 0}


def parts_svg():
    out = []
    for build in ("lt", "md", "hv"):
        out.append(grp(f"telo_{build}", "telo", torso(build)))
        for t in (2, 3, 4):
            out.append(grp(f"telo_{build}_t{t}", "telo", torso_gear(build, t)))
        for bone, length in (("prv", 18), ("lrv", 17)):
            out.append(grp(f"{bone}_{build}", bone, upper_arm(build, length), TURN[bone]))
            for t in (2, 3, 4):
                out.append(grp(f"{bone}_{build}_t{t}", bone, upper_arm_gear(build, t), TURN[bone]))
        for n in (1, 2, 3):
            out.append(grp(f"prv_{build}_rank{n}", "prv", rank_mark(build, n), TURN["prv"]))
        for bone in ("prn", "lrn"):
            out.append(grp(f"{bone}_{build}", bone, forearm(build, False), TURN[bone]))
            out.append(grp(f"{bone}_{build}_bare", bone, forearm(build, True), TURN[bone]))
            for t in (2, 3, 4):
                out.append(grp(f"{bone}_{build}_t{t}", bone, forearm_gear(build, t), TURN[bone]))
        for bone in ("pnv", "lnv"):
            out.append(grp(f"{bone}_{build}", bone, thigh(build), TURN[bone]))
            for t in (2, 3, 4):
                out.append(grp(f"{bone}_{build}_t{t}", bone, thigh_gear(build, t), TURN[bone]))
        for bone in ("pnn", "lnn"):
            out.append(grp(f"{bone}_{build}", bone, shin(build), TURN[bone]))
            for t in (1, 2, 3, 4):
                out.append(grp(f"{bone}_{build}_t{t}", bone, shin_gear(build, t), TURN[bone]))
    out.append(grp("gol_face", "gol", head_base()))
    for name, fn in HATS.items():
        out.append(grp(f"gol_{name}", "gol", fn()))
    out.append(grp("wound_telo", "telo", wounds([(3, -19), (-4, -9)], 3)))
    out.append(grp("wound_gol", "gol", wounds([(-2, -13)], 2) + RISEN_EYES))
    for bone in ("prv", "lrv", "prn", "lrn", "pnv", "lnv", "pnn", "lnn"):
        out.append(grp(f"wound_{bone}", bone, wounds([(0.5, 10 if bone[2] == "v" else 7)], 2.2), TURN[bone]))
    head = ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"66\" height=\"66\" viewBox=\"0 0 66 66\">\n"
            "  <!-- People's body parts, written by outfits.py beside this file: edit there.\n"
            "       Each part is placed for its sheet's cell, its joint at the sheet's origin.\n"
            "       Drawn in key colours that every body look swaps for its own palette. -->\n")
    return head + "".join(out) + "</svg>\n"


# a risen soldier's face: a sunken socket round a sick light that shows from across the room,
# a slack dark mouth with blood run down the chin
RISEN_EYES = ('    <circle cx="5.6" cy="-10.8" r="4" fill="#c6f25a" fill-opacity="0.3"/>\n'
              '    <circle cx="5.4" cy="-10.8" r="2.6" fill="#0e141b" fill-opacity="0.7"/>\n'
              '    <circle cx="5.6" cy="-10.8" r="1.9" fill="#c6f25a"/>\n'
              '    <circle cx="5.9" cy="-11.1" r="0.6" fill="#f4ffd0"/>\n'
              '    <path d="M4.2 -5.6 L8.6 -6 L8 -3.4 Q6 -2.6 4.6 -3.6 Z" fill="#2a0f0d" stroke="#0e141b" stroke-width="0.5"/>\n'
              '    <path d="M5.6 -3.2 q0.4 2.2 -0.3 4.4" fill="none" stroke="#8e2a22" stroke-width="1.1"/>\n')


def wounds(points, size=2.4):
    """Torn flesh: a ragged dark hole, its bloody rim and a drip running down."""
    s = ""
    for i, (x, y) in enumerate(points):
        pts = []
        for j in range(9):
            a = 2 * math.pi * j / 9 + i
            r = size * (1.0 if j % 2 == 0 else 0.55) * (1.2 if j == 2 else 1.0)
            pts.append(f"{f(x + r * math.cos(a))} {f(y + r * 0.8 * math.sin(a))}")
        s += f'    <path d="M{" L".join(pts)} Z" fill="#8e2a22" stroke="{OUT}" stroke-width="0.6"/>\n'
        s += f'    <ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(size * 0.45)}" ry="{f(size * 0.32)}" fill="#3a1210"/>\n'
        s += f'    <path d="M{f(x + 0.6)} {f(y + size * 0.6)} q0.5 2.5 -0.2 4" fill="none" stroke="#5e1b16" stroke-width="1"/>\n'
    return s


# ---------------------------------------------------------------------------
# The body looks. Palette families swap the key colours.
def pal(cloth, gear, acc, glow="#ffc46b", skin=None, hair="#3a2f26", boot=("#3d3832", "#2a2723")):
    p = {"cloth_hi": cloth[0], "cloth": cloth[1], "cloth_lo": cloth[2],
         "gear_hi": gear[0], "gear": gear[1], "gear_lo": gear[2],
         "acc": acc[0], "acc_lo": acc[1], "glow": glow, "hair": hair,
         "boot_hi": boot[0], "boot": boot[1]}
    if skin:
        p.update({"skin_hi": skin[0], "skin": skin[1], "skin_lo": skin[2]})
    return p


SKIN_PALE = ("#c9b8a3", "#b09f8a", "#8c7e6c")
SKIN_TAN = ("#a88c6e", "#8c7259", "#6c5644")
SKIN_DARK = ("#7d634f", "#644e3e", "#4b3a2e")

PAL = {
    # recruit: a worn civilian parka, no plates
    "recruit": pal(("#85724f", "#66573d", "#4a3f2c"), ("#6b7885", "#4b5660", "#343c44"), ("#5a636d", "#424a52")),
    # scouts: olive field cloth
    "light": pal(("#85935a", "#66753f", "#48532c"), ("#6b7885", "#4b5660", "#343c44"), ("#a4552f", "#7a3e22")),
    # snipers: haze-grey camouflage, dark tan straps
    "sniper": pal(("#8e9a8a", "#6f7a6a", "#515a4e"), ("#5e6a60", "#46504a", "#323a35"), ("#7a6b4c", "#5a4e37"),
                  glow="#9bd14a"),
    # infantry: concrete-blue fatigues, olive plates
    "medium": pal(("#6f7f8e", "#536170", "#3c4652"), ("#7d8a52", "#5d6a3a", "#434d29"), ("#a4552f", "#7a3e22")),
    # tactical squad: black kit, steel plates
    "tactical": pal(("#5d6874", "#46505b", "#333a43"), ("#8593a0", "#66737f", "#4b5660"), ("#9bd14a", "#6f9a34"),
                    glow="#9bd14a"),
    # stormtroopers: rust-brown fatigues, dark plates
    "storm": pal(("#9a6a40", "#7c512f", "#5c3a21"), ("#5f6a74", "#47515a", "#343c44"), ("#d8433a", "#9c2e27")),
    # gunners and tanks: steel suit over olive
    "heavy": pal(("#6a7449", "#525a36", "#3b4127"), ("#7d8c99", "#5b6874", "#404a53"), ("#a4552f", "#7a3e22")),
    # destroyers: scorched steel with warning red
    "destroyer": pal(("#8c5a3c", "#6e432b", "#52301e"), ("#737a82", "#565d65", "#3f444a"), ("#d8433a", "#9c2e27"),
                     glow="#d8433a"),
}

LINES = {  # class line -> (palette, build, head parts by tier 1..4)
    0: ("recruit", "lt"),
    1: ("light", "lt"),
    2: ("sniper", "lt"),
    3: ("medium", "md"),
    4: ("tactical", "md"),
    5: ("storm", "md"),
    6: ("heavy", "hv"),
    7: ("destroyer", "hv"),
}

# class code -> (line, level), from the armour table
CLASSES = {0: (0, 1)}
for line, codes in {
    1: [1, 2, 3, 4, 5, 50, 6, 51, 7, 52],
    2: [8, 9, 10, 11, 53, 12, 54, 13, 55],
    3: [14, 15, 16, 17, 21, 59, 24, 63, 25, 64],
    4: [60, 22, 61, 23, 62],
    5: [18, 56, 19, 57, 20, 58],
    6: [26, 27, 28, 29, 30, 65, 31, 66, 32, 67],
    7: [33, 34, 68, 35, 69, 36, 70],
}.items():
    first = {2: 2, 4: 6, 5: 5, 7: 4}.get(line, 1)
    for i, code in enumerate(codes):
        CLASSES[code] = (line, first + i)


def tier_of(level):
    return 1 if level <= 3 else 2 if level <= 6 else 3 if level <= 8 else 4


def heads(line, level):
    t = tier_of(level)
    if line == 0:
        return ["face", "stubble", "cap"]
    if line == 1:
        return [["face", "hair_short", "scarf"], ["face", "hood", "scarf"],
                ["face", "helm_lt", "goggles"], ["face", "helm_lt", "goggles", "scarf"]][t - 1]
    if line == 2:
        return [["face", "hood"], ["face", "hood", "goggles"], ["face", "hood", "goggles", "scarf"],
                ["face", "hood", "goggles", "scarf"]][t - 1]
    if line == 3:
        return [["face", "helm_md"], ["face", "stubble", "helm_md"], ["face", "helm_md", "visor"],
                ["face", "helm_md", "nvg", "visor"]][t - 1]
    if line == 4:
        return [["balaclava", "helm_md"], ["balaclava", "helm_md"], ["balaclava", "helm_md", "nvg"],
                ["balaclava", "helm_md", "nvg", "visor"]][t - 1]
    if line == 5:
        return ["helm_full"]
    if line == 6:
        return ["face", "helm_hv"] if level <= 3 else ["helm_tank"]
    return ["gasmask", "horns"] if t >= 3 else ["gasmask"]


def outfit(line, level, bare=False):
    """Parts per bone of a class outfit."""
    name, build = LINES[line]
    t = tier_of(level)
    if line == 6 and level >= 4:
        t = max(t, 3)  # tanks wear their suit's plates from the start
    gear = [f"_t{i}" for i in range(2, t + 1)]
    parts = {}
    for bone in BONES:
        if bone == "gol":
            parts[bone] = [f"gol_{h}" for h in heads(line, level)]
            continue
        base = f"{bone}_{build}" + ("_bare" if bare and bone in ("prn", "lrn") else "")
        extra = [f"{bone}_{build}{g}" for g in gear]
        if bone in ("pnn", "lnn"):
            extra = [f"{bone}_{build}_t1"] + extra if build != "lt" or t >= 2 else extra
        if bone == "prv" and line != 0:
            extra.append(f"prv_{build}_rank{rank_in_tier(level)}")
        parts[bone] = [base] + extra
    return name, parts


def rank_in_tier(level):
    """1-3: how far into its tier a level is (levels 1-3, 4-6, 7-8, 9-10)."""
    return {1: 1, 2: 2, 3: 3, 4: 1, 5: 2, 6: 3, 7: 1, 8: 2, 9: 1, 10: 2}[level]


# Leaders of squads 1-5 and the hall's people: a body from a class family, their own head
# and palette.
SPECIALS = {
    46: ("squad 1's leader: grey-haired veteran, beard, beret", 3, 7, "medium",
         ["face", "hair_short", "beard", "beret"], dict(hair="#8c8a86", skin=SKIN_TAN, acc=("#66753f", "#48532c"))),
    39: ("squad 2's leader: scout with a red bandana and a scar", 1, 7, "light",
         ["face", "stubble", "bandana", "scar"], dict(skin=SKIN_PALE)),
    38: ("squad 3's leader: shaven gunner, heavy plates, head bare", 6, 3, "heavy",
         ["face", "beard"], dict(hair="#1c232b", skin=SKIN_DARK)),
    41: ("squad 4's leader: sniper, long hair tied up, goggles", 2, 7, "sniper",
         ["face", "hair_long", "goggles"], dict(hair="#6e3b22", skin=SKIN_PALE)),
    44: ("squad 5's leader: stormtrooper with the helmet off, headset", 5, 7, "storm",
         ["face", "hair_short", "stubble", "headset"], dict(skin=SKIN_TAN, hair="#2a2723")),
    40: ("ALICE, the operator: parka, headset, hair in a bun", 0, 1, "alice",
         ["face", "hair_long", "headset"], dict(hair="#a4552f", skin=SKIN_PALE)),
    43: ("ALEX, the searcher: hood and goggles, bare-faced", 1, 4, "alex",
         ["face", "stubble", "hood", "goggles"], dict(skin=SKIN_TAN)),
    37: ("NAKI, the signaller: short black hair, headset and glasses", 1, 2, "naki",
         ["face", "hair_short", "glasses", "headset"], dict(hair="#1c232b", skin=SKIN_TAN)),
    47: ("UGO, the medic: red-cross band, glasses, beard", 3, 2, "ugo",
         ["face", "hair_short", "beard", "glasses"], dict(hair="#55504a", skin=SKIN_PALE)),
    45: ("HANK, the doctor: white coat, grey hair, glasses", 0, 1, "hank",
         ["face", "hair_short", "stubble", "glasses"], dict(hair="#c8c4bb", skin=SKIN_PALE)),
    42: ("CLAIR, the engineer: work overalls, goggles pushed up", 0, 1, "clair",
         ["face", "hair_long", "goggles"], dict(hair="#3a2f26", skin=SKIN_DARK)),
}
PAL.update({
    "alice": pal(("#7f95a8", "#62768a", "#4a5a6a"), ("#6b7885", "#4b5660", "#343c44"), ("#ffc46b", "#c8964f")),
    "alex": pal(("#8a7a58", "#6e6044", "#524731"), ("#6b7885", "#4b5660", "#343c44"), ("#a4552f", "#7a3e22")),
    "naki": pal(("#5e6f5a", "#475544", "#343f32"), ("#6b7885", "#4b5660", "#343c44"), ("#ffc46b", "#c8964f")),
    "ugo": pal(("#b9bdb8", "#979b96", "#737772"), ("#7d8a52", "#5d6a3a", "#434d29"), ("#d8433a", "#9c2e27")),
    "hank": pal(("#f2efe6", "#dcd7ca", "#b3ad9e"), ("#6b7885", "#4b5660", "#343c44"), ("#4b5660", "#343c44")),
    "clair": pal(("#c08850", "#a4552f", "#7a3e22"), ("#6b7885", "#4b5660", "#343c44"), ("#ffc46b", "#c8964f")),
})


def looks():
    """Every body look 0..70: (comment, parts per bone, palette)."""
    out = {}
    for code in range(71):
        if code in CLASSES:
            line, level = CLASSES[code]
            name, parts = outfit(line, level, bare=(line == 0))
            out[code] = (f"class line {line} level {level}", parts, dict(PAL[name]))
        elif code in SPECIALS:
            what, line, level, pname, head, extra = SPECIALS[code]
            _, parts = outfit(line, level, bare=(line == 0))
            parts["gol"] = [f"gol_{h}" for h in head]
            if code == 47:  # the medic's arm band
                parts["prv"] = parts["prv"] + [f"prv_{LINES[line][1]}_t2"]
            p = dict(PAL[pname])
            for k, v in extra.items():
                if k == "skin":
                    p.update({"skin_hi": v[0], "skin": v[1], "skin_lo": v[2]})
                elif k == "acc":
                    p.update({"acc": v[0], "acc_lo": v[1]})
                else:
                    p[k] = v
            out[code] = (what, parts, p)
        else:  # no class uses it: a recruit
            _, parts = outfit(0, 1, bare=True)
            out[code] = ("unused: drawn as a recruit", parts, dict(PAL["recruit"]))
    return out


RISEN_ROWS = 37  # looks 0..37 have a row in the monster body table

# A risen soldier: the same outfit gone to the grey of the dead, so no squad colour is left
# in it, and the skin of the monsters beside him.
RISEN_CLOTH = (0x5f, 0x5b, 0x55)


def rot(colour, amount=0.7, toward=RISEN_CLOTH):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    m = lambda v, t: max(0, min(255, int(v + (t - v) * amount)))
    return "#%02x%02x%02x" % (m(r, toward[0]), m(g, toward[1]), m(b, toward[2]))


def risen(p):
    q = {k: rot(v) for k, v in p.items()}
    q.update({"skin_hi": "#a9ad8c", "skin": "#8a8f6c", "skin_lo": "#656a4c"})
    return q


def swaps_of(p):
    return {KEY[k]: v for k, v in p.items() if KEY[k] != v}


def toml_of(bone, kind):
    s = SHEETS[bone]
    w, h = s["size"]
    ox, oy = s["origin"]
    lines = []
    if kind == "people":
        lines.append(f"# People: {s['what']}. One frame per body look (the class code; 37-47 the")
        lines.append("# leaders and the hall's people). Written by outfits.py beside this file.")
    else:
        lines.append(f"# A risen soldier, {s['what']}: the soldier's body look as a monster.")
        lines.append("# One frame per body look, as r_bron_*. Written by outfits.py beside this file.")
    lines += ["frames = 71", f"size = [{w}, {h}]", f"origin = [{ox}, {oy}]", "bake_scale = 2", ""]
    for code, (what, parts, p) in sorted(looks().items()):
        if kind == "risen":
            p = risen(p)
        ps = [f"people_parts.svg#{x}" for x in parts[bone]]
        if kind == "risen":
            ps.append(f"people_parts.svg#wound_{bone}")
            if bone == "telo" and code <= RISEN_ROWS:
                # the monster skeleton gives a risen soldier of this look that skin's
                # proportions: a neck and hunch reach its head and shoulders
                ps.insert(0, f"../monsters/monster_parts.svg#risen_hunch_s{code}")
        sw = swaps_of(p)
        lines.append(f"[[cell]]  # {code}: {what}")
        lines.append(f"frame = {code}")
        lines.append("parts = [" + ", ".join(f'"{x}"' for x in ps) + "]")
        if sw:
            lines.append("recolor = { " + ", ".join(f'"{a}" = "{b}"' for a, b in sorted(sw.items())) + " }")
        lines.append("")
    return "\n".join(lines)


# ---------------------------------------------------------------------------
# Preview: each look standing, the parts placed at the joints from the bone lengths.
def P(L, a):
    r = math.radians(a)
    return (L * math.cos(r), -L * math.sin(r))


def joints(ang):
    add = lambda p, q: (p[0] + q[0], p[1] + q[1])
    hip = (0, -50)
    j = {"telo": hip}
    j["gol"] = add(hip, P(36, ang["telo"] + 90))
    j["prv"] = add(hip, P(32, ang["telo"] + 110))
    j["prn"] = add(j["prv"], P(18, ang["prv"] - 105))
    j["lrv"] = add(hip, P(30, ang["telo"] + 80))
    j["lrn"] = add(j["lrv"], P(17, ang["lrv"] - 80))
    j["pnv"] = add(hip, (-5, 2))
    j["pnn"] = add(j["pnv"], P(25, ang["pnv"] - 95))
    j["lnv"] = add(hip, (2, 0))
    j["lnn"] = add(j["lnv"], P(25, ang["lnv"] - 90))
    feet = max(j["pnn"][1] + P(29, ang["pnn"] - 90)[1], j["lnn"][1] + P(29, ang["lnn"] - 90)[1])
    return j, feet


ORDER = ["lrv", "lrn", "lnn", "lnv", "telo", "gol", "pnn", "pnv", "prv", "prn"]
STAND = {"telo": 0, "gol": 0, "prv": 10, "prn": 35, "lrv": -5, "lrn": 40, "pnv": -5, "pnn": -7, "lnv": 10, "lnn": 5}


def swap_colours(text, swaps):
    """Swaps whole colours in one pass, as the bake does, so two colours can trade places."""
    import re
    if not swaps:
        return text
    lower = {a.lower(): b for a, b in swaps.items()}
    pattern = re.compile("(" + "|".join(re.escape(a) for a in lower) + r")(?![0-9a-fA-F])", re.I)
    return pattern.sub(lambda m: lower[m.group(1).lower()], text)


def preview(path_out, kind):
    import re
    parts = parts_svg()
    defs = re.sub(r"^<svg[^>]*>", "", parts).replace("</svg>", "")
    cols, cw, chh = 12, 70, 140
    all_looks = sorted(looks().items())
    rows = (len(all_looks) + cols - 1) // cols
    j, feet = joints(STAND)
    body = []
    for i, (code, (what, ps, p)) in enumerate(all_looks):
        if kind == "risen":
            p = risen(p)
        x0, y0 = 35 + cw * (i % cols), 120 + chh * (i // cols) - feet
        fig = []
        for bone in ORDER:
            ox, oy = SHEETS[bone]["origin"]
            jx, jy = j[bone]
            for part in ps[bone] + ([f"wound_{bone}"] if kind == "risen" else []):
                fig.append(f'<use href="#{part}" transform="translate({f(jx)} {f(jy)}) rotate({-STAND[bone]}) '
                           f'translate({-ox} {-oy})"/>')
        g = f'<g transform="translate({f(x0)} {f(y0)})">{"".join(fig)}</g>'
        sw = swaps_of(p)
        body.append((g, sw, code))
    # each figure needs its own recoloured defs: give every figure its own id prefix
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{cols * cw}" height="{rows * chh}" '
           f'viewBox="0 0 {cols * cw} {rows * chh}"><rect width="100%" height="100%" fill="#1c232b"/>']
    for g, sw, code in body:
        d = swap_colours(defs, sw)
        d = d.replace('id="', f'id="L{code}_')
        g = g.replace('href="#', f'href="#L{code}_')
        out.append(f"<defs>{d}</defs>{g}")
        out.append(f'<text x="{35 + cw * (code % cols) - 30}" y="{132 + chh * (code // cols)}" '
                   f'font-size="10" fill="#f2efe6" font-family="sans-serif">{code}</text>')
    out.append("</svg>")
    with open(path_out, "w") as fh:
        fh.write("\n".join(out))


def main(argv):
    if "--preview" in argv:
        preview(argv[argv.index("--preview") + 1], "risen" if "--risen" in argv else "people")
        return
    with open(os.path.join(HERE, "people_parts.svg"), "w") as fh:
        fh.write(parts_svg())
    for bone in BONES:
        with open(os.path.join(HERE, f"r_bron_{bone}.toml"), "w") as fh:
            fh.write(toml_of(bone, "people"))
        with open(os.path.join(HERE, f"r_vst_{bone}.toml"), "w") as fh:
            fh.write(toml_of(bone, "risen"))


if __name__ == "__main__":
    main(sys.argv[1:])
