#!/usr/bin/env python3
"""Draws the chapter map's pieces: the goal icons, the marker's ring, panel and badge, and
the squad tokens and pins (built over the dialogue portraits).

Run it after changing a drawing here; it rewrites the SVG files beside it."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

NIGHT, SLAB, CONCRETE, HAZE, SNOW = "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee"
LAMP, RUST, OLIVE, FLESH, TOXIC, DANGER, TEXT = "#ffc46b", "#a4552f", "#66753f", "#9a8f7c", "#9bd14a", "#d8433a", "#f2efe6"
STEEL, STEEL_HI = "#2a333d", "#3a4550"
INK = 'stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"' % NIGHT

S = 96  # icon cell


def plate():
    return (f'<circle cx="48" cy="48" r="44" fill="{STEEL}" stroke="{NIGHT}" stroke-width="4"/>'
            f'<circle cx="48" cy="48" r="39" fill="none" stroke="{LAMP}" stroke-width="3"/>'
            f'<path d="M20 30 A34 34 0 0 1 76 30" fill="none" stroke="{STEEL_HI}" stroke-width="4"/>')


# Frames 0 and 1 are the marks drawn over a card or button (refused, already running): no
# plate, the mark 64 across in the middle of the cell, so it draws as it always did.
MARKS = {
    0: '<circle cx="32" cy="32" r="26" fill="none" stroke="#0e141b" stroke-width="10"/><circle cx="32" cy="32" r="26" fill="none" stroke="#d8433a" stroke-width="6"/><path d="M20 20 L44 44 M44 20 L20 44" stroke="#0e141b" stroke-width="11" stroke-linecap="round"/><path d="M20 20 L44 44 M44 20 L20 44" stroke="#d8433a" stroke-width="6" stroke-linecap="round"/>',
    1: '<circle cx="32" cy="32" r="26" fill="none" stroke="#0e141b" stroke-width="10"/><circle cx="32" cy="32" r="26" fill="none" stroke="#ffc46b" stroke-width="6"/><path d="M18 33 L28 43 L46 21" fill="none" stroke="#0e141b" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/><path d="M18 33 L28 43 L46 21" fill="none" stroke="#ffc46b" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>',
}

# Each goal icon: one bold object, drawn in a 96 x 96 cell over the plate.
ICONS = {
    0: f'<path d="M48 18 C32 18 24 30 24 40 C24 56 48 78 48 78 C48 78 72 56 72 40 C72 30 64 18 48 18 Z" fill="{DANGER}" {INK}/>'
       f'<circle cx="48" cy="40" r="9" fill="{SNOW}" {INK}/>',  # a place on the map
    1: f'<rect x="22" y="36" width="22" height="30" rx="6" fill="{CONCRETE}" {INK}/><rect x="52" y="36" width="22" height="30" rx="6" fill="{CONCRETE}" {INK}/>'
       f'<rect x="40" y="40" width="16" height="12" fill="{SLAB}" {INK}/><circle cx="33" cy="60" r="6" fill="{HAZE}"/><circle cx="63" cy="60" r="6" fill="{HAZE}"/>',  # lookout
    2: f'<rect x="22" y="34" width="52" height="36" fill="{RUST}" {INK}/><path d="M22 46 H74 M48 34 V70" stroke="{NIGHT}" stroke-width="4"/>'
       f'<path d="M22 34 L30 24 H66 L74 34" fill="#c06a3e" {INK}/>',  # supply crate
    3: f'<path d="M26 44 C26 26 36 20 48 20 C60 20 70 26 70 44 C70 54 64 58 62 62 V72 H34 V62 C32 58 26 54 26 44 Z" fill="{SNOW}" {INK}/>'
       f'<circle cx="39" cy="45" r="6" fill="{NIGHT}"/><circle cx="57" cy="45" r="6" fill="{NIGHT}"/><path d="M42 72 V64 M48 72 V64 M54 72 V64" stroke="{NIGHT}" stroke-width="3"/>',  # the nest's master
    4: f'<path d="M48 40 L36 76 H60 Z" fill="{CONCRETE}" {INK}/><path d="M42 58 H54" stroke="{NIGHT}" stroke-width="3"/>'
       f'<circle cx="48" cy="36" r="6" fill="{LAMP}" {INK}/><path d="M34 24 A20 20 0 0 0 34 48 M62 24 A20 20 0 0 1 62 48 M26 18 A30 30 0 0 0 26 54 M70 18 A30 30 0 0 1 70 54" fill="none" stroke="{LAMP}" stroke-width="4" stroke-linecap="round"/>',  # radio mast
    5: f'<circle cx="48" cy="48" r="25" fill="none" stroke="{NIGHT}" stroke-width="22"/><circle cx="48" cy="48" r="25" fill="none" stroke="{SNOW}" stroke-width="15"/>'
       f'<circle cx="48" cy="48" r="25" fill="none" stroke="{DANGER}" stroke-width="15" stroke-dasharray="19.6 19.6" stroke-dashoffset="9.8"/>',  # lifebuoy: people waiting for rescue
    6: f'<circle cx="34" cy="48" r="13" fill="none" stroke="{NIGHT}" stroke-width="10"/><circle cx="34" cy="48" r="13" fill="none" stroke="{LAMP}" stroke-width="5"/>'
       f'<path d="M46 48 H78 M66 48 V60 M74 48 V58" stroke="{NIGHT}" stroke-width="10" stroke-linecap="round"/><path d="M46 48 H78 M66 48 V60 M74 48 V58" stroke="{LAMP}" stroke-width="5" stroke-linecap="round"/>',  # key
    7: f'<rect x="22" y="20" width="32" height="56" fill="{SLAB}" {INK}/><rect x="26" y="24" width="24" height="48" fill="{CONCRETE}"/>'
       f'<path d="M44 48 H76 M64 36 L76 48 L64 60" fill="none" stroke="{NIGHT}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
       f'<path d="M44 48 H76 M64 36 L76 48 L64 60" fill="none" stroke="{LAMP}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>',  # the way out
    8: f'<path d="M16 62 V48 L26 38 H58 L68 48 H80 V62 Z" fill="{OLIVE}" {INK}/><rect x="34" y="28" width="20" height="12" fill="#556233" {INK}/>'
       f'<path d="M54 32 H76" stroke="{NIGHT}" stroke-width="5"/><circle cx="30" cy="64" r="8" fill="{SLAB}" {INK}/><circle cx="64" cy="64" r="8" fill="{SLAB}" {INK}/>',  # armoured vehicle
    9: f'<rect x="28" y="40" width="12" height="34" rx="3" fill="{DANGER}" {INK}/><rect x="42" y="40" width="12" height="34" rx="3" fill="{DANGER}" {INK}/><rect x="56" y="40" width="12" height="34" rx="3" fill="{DANGER}" {INK}/>'
       f'<path d="M26 54 H70" stroke="{NIGHT}" stroke-width="5"/><path d="M48 40 C48 30 58 28 62 20" fill="none" stroke="{NIGHT}" stroke-width="3"/><circle cx="63" cy="19" r="5" fill="{LAMP}"/>',  # explosives
    10: f'<path d="M54 14 L28 52 H46 L40 82 L68 40 H50 Z" fill="{LAMP}" {INK}/>',  # power
    11: f'<path d="M30 20 H66 M30 76 H66" stroke="{NIGHT}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M34 22 C34 40 46 42 46 48 C46 54 34 56 34 74 H62 C62 56 50 54 50 48 C50 42 62 40 62 22 Z" fill="{HAZE}" {INK}/><path d="M40 70 L48 58 L56 70 Z" fill="{LAMP}"/>',  # timer
    12: f'<rect x="22" y="24" width="52" height="36" rx="3" fill="{SLAB}" {INK}/><rect x="27" y="29" width="42" height="26" fill="#1f4a3a"/>'
        f'<path d="M32 36 L38 42 L32 48 M42 48 H52" fill="none" stroke="{TOXIC}" stroke-width="3"/><path d="M16 70 L22 60 H74 L80 70 Z" fill="{CONCRETE}" {INK}/>',  # hacking terminal
    13: f'<circle cx="48" cy="50" r="10" fill="{TOXIC}" {INK}/><path d="M48 40 C40 28 44 18 54 18 C46 26 52 34 48 40 Z M39 56 C26 60 20 52 22 44 C28 52 36 50 39 56 Z M57 56 C64 68 58 76 50 76 C56 68 52 60 57 56 Z" fill="{TOXIC}" {INK}/>',  # the nest
    14: f'<path d="M20 30 H42 L48 36 H76 V72 H20 Z" fill="#c8a25a" {INK}/><rect x="26" y="42" width="44" height="24" fill="{SNOW}" {INK}/>'
        f'<path d="M32 50 H62 M32 58 H54" stroke="{CONCRETE}" stroke-width="3"/>',  # archive
    15: f'<rect x="20" y="30" width="56" height="42" rx="6" fill="{SNOW}" {INK}/><rect x="38" y="22" width="20" height="10" fill="{CONCRETE}" {INK}/>'
        f'<path d="M48 38 V64 M35 51 H61" stroke="{DANGER}" stroke-width="9"/>',  # medicine
    16: f'<path d="M18 70 V40 L48 20 L78 40 V70 Z" fill="{HAZE}" {INK}/><rect x="36" y="44" width="24" height="26" fill="{SLAB}" {INK}/>'
        f'<circle cx="48" cy="57" r="7" fill="none" stroke="{LAMP}" stroke-width="4"/><path d="M18 40 L48 20 L78 40" fill="none" stroke="{SNOW}" stroke-width="4"/>',  # shelter hatch: a site for a new shelter
    17: f'<circle cx="48" cy="48" r="20" fill="{HAZE}" {INK}/><circle cx="48" cy="48" r="8" fill="{STEEL}" {INK}/>'
        + ''.join(f'<rect x="42" y="18" width="12" height="12" fill="{HAZE}" {INK} transform="rotate({a} 48 48)"/>' for a in range(0, 360, 60)),  # machinery
    18: f'<path d="M18 44 H66 C72 44 76 48 76 54 C76 60 72 62 66 62 H34 L24 54 Z" fill="{OLIVE}" {INK}/><path d="M24 54 L12 50 V42" fill="none" {INK}/>'
        f'<path d="M20 34 H76 M48 34 V44" stroke="{NIGHT}" stroke-width="5" stroke-linecap="round"/><rect x="56" y="48" width="12" height="8" fill="{HAZE}"/><path d="M36 62 V70 M60 62 V70 M30 70 H66" stroke="{NIGHT}" stroke-width="4"/>',  # helicopter
    19: f'<circle cx="48" cy="24" r="7" fill="none" stroke="{NIGHT}" stroke-width="9"/><circle cx="48" cy="24" r="7" fill="none" stroke="{HAZE}" stroke-width="4"/>'
        f'<path d="M48 31 V76 M36 40 H60 M24 58 C26 70 38 76 48 76 C58 76 70 70 72 58" fill="none" stroke="{NIGHT}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M48 31 V76 M36 40 H60 M24 58 C26 70 38 76 48 76 C58 76 70 70 72 58" fill="none" stroke="{HAZE}" stroke-width="5" stroke-linecap="round"/>',  # the harbour
    20: f'<path d="M24 72 C24 50 30 34 48 34 C66 34 72 50 72 72 Z" fill="{FLESH}" {INK}/><path d="M30 38 L22 22 M66 38 L74 22" stroke="{NIGHT}" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="40" cy="50" r="5" fill="{DANGER}"/><circle cx="56" cy="50" r="5" fill="{DANGER}"/><path d="M38 62 L44 58 L48 62 L52 58 L58 62" fill="none" stroke="{NIGHT}" stroke-width="3"/>',  # minions
    21: f'<path d="M48 14 C60 24 64 40 62 58 H34 C32 40 36 24 48 14 Z" fill="{SNOW}" {INK}/><circle cx="48" cy="38" r="6" fill="{HAZE}" {INK}/>'
        f'<path d="M34 50 L24 66 H36 M62 50 L72 66 H60" fill="{DANGER}" {INK}/><path d="M40 62 L48 80 L56 62 Z" fill="{LAMP}" {INK}/>',  # the rocket
    22: f'<rect x="40" y="22" width="16" height="40" rx="3" fill="{SNOW}" {INK}/><rect x="43" y="34" width="10" height="24" fill="{TOXIC}"/>'
        f'<path d="M36 22 H60 M48 22 V12 M48 62 V82" stroke="{NIGHT}" stroke-width="4"/>',  # the antivirus
    23: f'<circle cx="44" cy="54" r="22" fill="{SLAB}" {INK}/><path d="M58 36 L66 28" stroke="{NIGHT}" stroke-width="8"/><path d="M66 28 C70 22 76 22 78 18" fill="none" stroke="{NIGHT}" stroke-width="3"/>'
        f'<circle cx="79" cy="17" r="5" fill="{LAMP}"/><path d="M34 46 A12 12 0 0 1 46 38" fill="none" stroke="{CONCRETE}" stroke-width="4"/>',  # the bomb
    24: f'<path d="M20 70 L24 34 L36 50 L48 26 L60 50 L72 34 L76 70 Z" fill="{LAMP}" {INK}/><circle cx="48" cy="58" r="5" fill="{DANGER}"/>',  # the leadership
    25: f'<path d="M48 76 C30 62 18 52 18 38 C18 28 26 22 34 22 C40 22 46 26 48 32 C50 26 56 22 62 22 C70 22 78 28 78 38 C78 52 66 62 48 76 Z" fill="{DANGER}" {INK}/>'
        f'<path d="M28 38 C28 32 32 30 36 30" fill="none" stroke="#ee8a82" stroke-width="4"/>',  # the people
    26: f'<circle cx="42" cy="42" r="18" fill="{HAZE}" {INK}/><circle cx="42" cy="42" r="11" fill="#a9c4d6"/><path d="M56 56 L76 76" stroke="{NIGHT}" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="M56 56 L76 76" stroke="{RUST}" stroke-width="6" stroke-linecap="round"/>',  # search
    27: f'<path d="M34 16 C34 36 62 40 62 56 C62 70 34 66 34 82 M62 16 C62 36 34 40 34 56 C34 70 62 66 62 82" fill="none" stroke="{NIGHT}" stroke-width="9"/>'
        f'<path d="M34 16 C34 36 62 40 62 56 C62 70 34 66 34 82" fill="none" stroke="{TOXIC}" stroke-width="5"/><path d="M62 16 C62 36 34 40 34 56 C34 70 62 66 62 82" fill="none" stroke="{HAZE}" stroke-width="5"/>'
        f'<path d="M38 28 H58 M40 46 H56 M40 66 H56" stroke="{SNOW}" stroke-width="3"/>',  # genetics
}


def write(name, w, h, body):
    with open(os.path.join(HERE, name), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write("  <!-- Written by mission_icons.py: edit the drawings there and run it again. -->\n")
        f.write(body)
        f.write("</svg>\n")


def icons():
    body = ""
    for n in range(28):
        if n in MARKS:
            body += f'  <g transform="translate({n * S + 16} 16)">{MARKS[n]}</g>\n'
        else:
            body += f'  <g transform="translate({n * S} 0)">{plate()}{ICONS[n]}</g>\n'
    write(os.path.join("..", "ui", "ris_znach_miss.svg"), 28 * S, S, body)


def ring():
    # The dark band lies under the dashes only: on the world map the ring is drawn over the
    # goal's icon, and a filled disc would veil it.
    body = (f'  <circle cx="65" cy="65" r="53" fill="none" stroke="{NIGHT}" stroke-opacity="0.45" stroke-width="12"/>\n'
            f'  <circle cx="65" cy="65" r="56" fill="none" stroke="{NIGHT}" stroke-width="8"/>\n'
            f'  <circle cx="65" cy="65" r="56" fill="none" stroke="{LAMP}" stroke-width="4.5" stroke-dasharray="18 10"/>\n'
            f'  <circle cx="65" cy="65" r="48" fill="none" stroke="{LAMP}" stroke-opacity="0.5" stroke-width="2"/>\n')
    write("r_poisk_A.svg", 130, 130, body)


def panel():
    body = (f'  <rect x="2" y="2" width="156" height="40" rx="8" fill="{SLAB}" stroke="{NIGHT}" stroke-width="4"/>\n'
            f'  <rect x="5" y="5" width="150" height="34" rx="6" fill="none" stroke="{LAMP}" stroke-width="2"/>\n'
            f'  <path d="M12 8 H148" stroke="{STEEL_HI}" stroke-width="2"/>\n')
    write("r_mnA4_apg.svg", 160, 44, body)


def badge():
    body = (f'  <path d="M4 18 L14 4 H88 V32 H14 Z" fill="{SLAB}" stroke="{NIGHT}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <path d="M10 18 L17 8 H84 V28 H17 Z" fill="none" stroke="{DANGER}" stroke-width="2" stroke-linejoin="round"/>\n')
    write("r_poisk_C.svg", 92, 36, body)


# The squad numbers on the tokens, drawn as strokes in a 12 x 18 box (no font is needed).
DIGITS = {
    1: "M3 4 L7 1 V17",
    2: "M1 5 Q1 1 6 1 Q11 1 11 5 Q11 8 1 17 H11",
    3: "M1 2 H11 L5 8 Q11 8 11 12.5 Q11 17 6 17 Q2 17 1 14",
    4: "M8 17 V1 L1 12 H11",
    5: "M11 1 H2 L1 8 Q3 7 6 7 Q11 7 11 12 Q11 17 6 17 Q2 17 1 14",
}


def tokens():
    # The squad leaders' busts on a round plate (tokens) and in a map pin (pins).
    body = '  <defs><clipPath id="face"><circle cx="60" cy="60" r="50"/></clipPath></defs>\n'
    for k in range(5):
        body += (f'  <g transform="translate({k * 120} 0)">'
                 f'<circle cx="60" cy="60" r="56" fill="{SLAB}" stroke="{NIGHT}" stroke-width="5"/>'
                 f'<g clip-path="url(#face)"><rect x="0" y="0" width="120" height="120" fill="{STEEL}"/>'
                 f'<g transform="translate({-110 * k * 1.0 - 0 + 5} 12) scale(0.5)"><use href="../portraits/ris_person.svg#p{k + 1}"/></g></g>'
                 f'<circle cx="60" cy="60" r="51" fill="none" stroke="{LAMP}" stroke-width="4"/>'
                 f'<circle cx="98" cy="98" r="15" fill="{LAMP}" stroke="{NIGHT}" stroke-width="4"/>'
                 f'<path d="{DIGITS[k + 1]}" transform="translate(92 89)" fill="none" stroke="{NIGHT}" '
                 f'stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>'
                 f'</g>\n')
    write("ris_Ikon_pers.svg", 600, 120, body)
    body = '  <defs><clipPath id="pinface"><circle cx="60" cy="56" r="44"/></clipPath></defs>\n'
    for k in range(5):
        body += (f'  <g transform="translate({k * 120} 0)">'
                 f'<path d="M60 138 L30 92 A50 50 0 1 1 90 92 Z" fill="{LAMP}" stroke="{NIGHT}" stroke-width="5" stroke-linejoin="round"/>'
                 f'<g clip-path="url(#pinface)"><rect x="0" y="0" width="120" height="120" fill="{STEEL}"/>'
                 f'<g transform="translate({-110 * k + 10} 10) scale(0.45)"><use href="../portraits/ris_person.svg#p{k + 1}"/></g></g>'
                 f'<circle cx="60" cy="56" r="44" fill="none" stroke="{NIGHT}" stroke-width="4"/>'
                 f'</g>\n')
    write("ris_Ikon_pers_B.svg", 600, 140, body)


if __name__ == "__main__":
    icons()
    ring()
    panel()
    badge()
    tokens()
