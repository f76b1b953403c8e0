#!/usr/bin/env python3
"""Draws the soldier development screens' sheets: the rank icons of the three skill lines and
the empty slot (dev_rank), the emblems of the recruit and the seven catalogue lines
(dev_lines) and the screens' small icons (dev_icons). Edit a drawing here and run the script;
it rewrites the three SVGs beside it."""

from pathlib import Path

HERE = Path(__file__).parent
NIGHT, SLAB, CONCRETE, HAZE, SNOW = "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee"
LAMP, RUST, OLIVE, DANGER, TEXT = "#ffc46b", "#a4552f", "#66753f", "#d8433a", "#f2efe6"

# Each skill line's metal: (base, light edge, dark tone).
LINES = {
    "a": ("#8c9b52", "#c3d07d", "#4e5a2a"),   # light group: olive brass
    "b": ("#8fa6b9", "#d3e0ea", "#4f6273"),   # medium group: gunmetal blue
    "c": ("#c06a3b", "#eba57a", "#6e3217"),   # heavy group: rust copper
}


def svg(w, h, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"  <!-- {note} -->\n{body}</svg>\n")


def plate(cx, cy, r, rim=CONCRETE):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{SLAB}" stroke="{NIGHT}" stroke-width="1.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 2.5}" fill="none" stroke="{rim}" stroke-width="1.5"/>'
            f'<path d="M{cx - r * 0.72} {cy - r * 0.3} A{r * 0.78} {r * 0.78} 0 0 1 {cx + r * 0.72} {cy - r * 0.3}" '
            f'fill="none" stroke="#5d6b77" stroke-width="1.2" opacity="0.8"/>')


def chevron(cx, y, w, colours):
    base, light, dark = colours
    p = f"M{cx - w} {y} L{cx} {y - w * 0.55} L{cx + w} {y} L{cx + w} {y + 4.5} L{cx} {y - w * 0.55 + 4.5} L{cx - w} {y + 4.5} Z"
    return (f'<path d="{p}" fill="{base}" stroke="{NIGHT}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M{cx - w + 1} {y + 0.6} L{cx} {y - w * 0.55 + 0.8} L{cx + w - 1} {y + 0.6}" fill="none" '
            f'stroke="{light}" stroke-width="1"/>')


def bar(cx, y, w, colours):
    base, light, dark = colours
    return (f'<rect x="{cx - w}" y="{y}" width="{2 * w}" height="4.5" rx="1" fill="{base}" stroke="{NIGHT}" stroke-width="1.2"/>'
            f'<rect x="{cx - w + 1}" y="{y + 0.8}" width="{2 * w - 2}" height="1" fill="{light}"/>')


def star(cx, cy, r, colours):
    import math
    base, light, dark = colours
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{base}" stroke="{NIGHT}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.22:.2f}" fill="{light}"/>')


def rank(i, cx, colours):
    """Rank 0-6 of a line: one to three chevrons, a bar under them, then stars."""
    parts = []
    if i <= 3:
        n = min(i + 1, 3)
        top = 24 - (n - 1) * 3.5 + 2
        for k in range(n):
            parts.append(chevron(cx, top + k * 7, 13, colours))
        if i == 3:
            parts.append(bar(cx, top + n * 7 + 1, 12, colours))
    elif i == 4:
        parts.append(star(cx, 22, 11, colours))
        parts.append(bar(cx, 33, 12, colours))
    elif i == 5:
        parts.append(star(cx, 19, 9, colours))
        parts.append(chevron(cx, 33, 13, colours))
    else:
        parts.append(star(cx - 8, 22, 8, colours))
        parts.append(star(cx + 8, 22, 8, colours))
        parts.append(chevron(cx, 35, 13, colours))
    return "".join(parts)


def rank_sheet():
    body = []
    frame = 0
    for line in "abc":
        for i in range(7):
            cx = frame * 48 + 24
            body.append(f'  <g id="{line}{i}">{plate(cx, 24, 23, LINES[line][2])}{rank(i, cx, LINES[line])}</g>\n')
            frame += 1
    for i in range(7):
        cx = frame * 48 + 24
        body.append(f'  <g id="empty{i}"><circle cx="{cx}" cy="24" r="22" fill="{SLAB}" stroke="{NIGHT}" stroke-width="1.5" opacity="0.85"/>'
                    f'<circle cx="{cx}" cy="24" r="15" fill="none" stroke="{CONCRETE}" stroke-width="2" stroke-dasharray="4 3"/>'
                    f'<path d="M{cx - 6} 24 L{cx + 6} 24" stroke="{CONCRETE}" stroke-width="2.5" stroke-linecap="round"/></g>\n')
        frame += 1
    return svg(48 * 28, 48, "".join(body),
               "Rank icons: seven ranks each of skill lines A (light, olive brass), B (medium, gunmetal) and C "
               "(heavy, rust copper), one chevron up to two stars, then the empty slot's plate seven times.")


# --- the catalogue-line emblems, 96 x 96 -------------------------------------------------------

def emblem_plate(cx):
    return (f'<circle cx="{cx}" cy="48" r="45" fill="{SLAB}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="48" r="40" fill="none" stroke="{LAMP}" stroke-width="2" opacity="0.75"/>'
            f'<path d="M{cx - 32} 30 A36 36 0 0 1 {cx + 32} 30" fill="none" stroke="#5d6b77" stroke-width="2" opacity="0.8"/>')


def recruit(cx):
    # a plain steel helmet
    return (f'<path d="M{cx - 26} 58 C{cx - 26} 30 {cx + 26} 30 {cx + 26} 58 Z" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<path d="M{cx - 20} 44 C{cx - 12} 34 {cx + 12} 34 {cx + 20} 44" fill="none" stroke="{HAZE}" stroke-width="2"/>'
            f'<rect x="{cx - 32}" y="56" width="64" height="8" rx="3" fill="#36414b" stroke="{NIGHT}" stroke-width="2.5"/>')


def scouts(cx):
    # binoculars
    return (f'<rect x="{cx - 27}" y="36" width="22" height="32" rx="7" fill="{OLIVE}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<rect x="{cx + 5}" y="36" width="22" height="32" rx="7" fill="{OLIVE}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<rect x="{cx - 7}" y="42" width="14" height="12" fill="#4e5a2a" stroke="{NIGHT}" stroke-width="2"/>'
            f'<circle cx="{cx - 16}" cy="70" r="8" fill="{HAZE}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<circle cx="{cx + 16}" cy="70" r="8" fill="{HAZE}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<path d="M{cx - 24} 39 L{cx - 9} 39 M{cx + 8} 39 L{cx + 24} 39" stroke="#c3d07d" stroke-width="2"/>')


def snipers(cx):
    # a scope's reticle
    return (f'<circle cx="{cx}" cy="48" r="27" fill="#2a3440" stroke="{NIGHT}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="48" r="23" fill="none" stroke="{SNOW}" stroke-width="2.5"/>'
            f'<path d="M{cx} 22 V40 M{cx} 56 V74 M{cx - 26} 48 H{cx - 8} M{cx + 8} 48 H{cx + 26}" stroke="{SNOW}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="48" r="3" fill="{DANGER}" stroke="{NIGHT}" stroke-width="1"/>')


def line_soldier(cx):
    # a shield with crossed rifles behind it
    return (f'<path d="M{cx - 32} 70 L{cx + 26} 22" stroke="{NIGHT}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{cx + 32} 70 L{cx - 26} 22" stroke="{NIGHT}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{cx - 32} 70 L{cx + 26} 22 M{cx + 32} 70 L{cx - 26} 22" stroke="#6b5a44" stroke-width="3.5" stroke-linecap="round"/>'
            f'<path d="M{cx - 18} 30 H{cx + 18} V52 C{cx + 18} 64 {cx} 72 {cx} 72 C{cx} 72 {cx - 18} 64 {cx - 18} 52 Z" '
            f'fill="#8fa6b9" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<path d="M{cx - 14} 34 H{cx + 14}" stroke="#d3e0ea" stroke-width="2"/>')


def tactical(cx):
    # a helmet with a visor and a headset
    return (f'<path d="M{cx - 26} 56 C{cx - 26} 26 {cx + 26} 26 {cx + 26} 56 Z" fill="#4f6273" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<rect x="{cx - 22}" y="46" width="44" height="12" rx="4" fill="{LAMP}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<rect x="{cx - 20}" y="48" width="18" height="3" fill="#fff1d0" opacity="0.8"/>'
            f'<circle cx="{cx - 29}" cy="58" r="6" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<path d="M{cx - 29} 64 C{cx - 24} 74 {cx - 10} 76 {cx - 2} 72" fill="none" stroke="{NIGHT}" stroke-width="3"/>')


def stormtroopers(cx):
    # a riot shield with its viewing slit
    return (f'<rect x="{cx - 20}" y="20" width="40" height="58" rx="8" fill="#6b7b88" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<rect x="{cx - 14}" y="30" width="28" height="7" rx="2" fill="#2a3440" stroke="{NIGHT}" stroke-width="1.5"/>'
            f'<path d="M{cx - 16} 24 H{cx + 16}" stroke="#c9d3da" stroke-width="2"/>'
            f'<path d="M{cx - 12} 48 H{cx + 12} M{cx - 12} 58 H{cx + 12} M{cx - 12} 68 H{cx + 12}" stroke="#4b5660" stroke-width="3"/>')


def tanks(cx):
    # a heavy helmet's face plate, riveted
    return (f'<path d="M{cx - 26} 30 Q{cx} 16 {cx + 26} 30 L{cx + 22} 70 Q{cx} 80 {cx - 22} 70 Z" fill="{RUST}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<rect x="{cx - 18}" y="40" width="36" height="8" rx="2" fill="{NIGHT}"/>'
            f'<rect x="{cx - 16}" y="42" width="12" height="2.5" fill="{DANGER}" opacity="0.8"/>'
            f'<path d="M{cx - 20} 28 Q{cx} 18 {cx + 20} 28" fill="none" stroke="#eba57a" stroke-width="2"/>'
            + "".join(f'<circle cx="{cx + dx}" cy="{cy}" r="2.2" fill="{CONCRETE}" stroke="{NIGHT}" stroke-width="1"/>'
                      for dx, cy in ((-18, 58), (18, 58), (-12, 68), (12, 68), (0, 60))))


def destroyers(cx):
    # a rocket rising
    return (f'<path d="M{cx} 14 C{cx + 10} 24 {cx + 10} 40 {cx + 9} 62 H{cx - 9} C{cx - 10} 40 {cx - 10} 24 {cx} 14 Z" '
            f'fill="{SNOW}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<path d="M{cx} 14 C{cx + 6} 20 {cx + 8} 26 {cx + 9} 32 H{cx - 9} C{cx - 8} 26 {cx - 6} 20 {cx} 14 Z" fill="{DANGER}" stroke="{NIGHT}" stroke-width="1.5"/>'
            f'<path d="M{cx - 9} 50 L{cx - 18} 66 H{cx - 9} Z M{cx + 9} 50 L{cx + 18} 66 H{cx + 9} Z" fill="{RUST}" stroke="{NIGHT}" stroke-width="2"/>'
            f'<path d="M{cx - 6} 64 Q{cx} 84 {cx + 6} 64 Z" fill="{LAMP}" stroke="{NIGHT}" stroke-width="1.5"/>')


def lines_sheet():
    drawings = [recruit, scouts, snipers, line_soldier, tactical, stormtroopers, tanks, destroyers]
    body = "".join(f'  <g id="line{i}">{emblem_plate(i * 96 + 48)}{f(i * 96 + 48)}</g>\n' for i, f in enumerate(drawings))
    return svg(96 * len(drawings), 96, body,
               "Catalogue-line emblems: the recruit's helmet, then lines 1-7: binoculars (scouts), a reticle "
               "(snipers), shield and rifles (line 3), visored helmet (tactical squad), riot shield "
               "(stormtroopers), riveted face plate (tanks) and a rocket (destroyers).")


# --- the small icons, 64 x 64 -------------------------------------------------------------------

def skill_point(cx, back=False):
    # a hexagonal token with a chevron: one skill point; a green token with the chevron
    # pointing down is a point handed back
    hexa = " ".join(f"{cx + x},{32 + y}" for x, y in ((0, -24), (21, -12), (21, 12), (0, 24), (-21, 12), (-21, -12)))
    fill, edge = ("#9bd14a", "#d6f0a8") if back else (LAMP, "#fff1d0")
    tip, ends = (40, 28) if back else (26, 38)
    return (f'<polygon points="{hexa}" fill="{fill}" stroke="{NIGHT}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<polygon points="{hexa}" fill="none" stroke="{edge}" stroke-width="1.2" transform="translate({cx} 32) scale(0.8) translate({-cx} -32)"/>'
            f'<path d="M{cx - 11} {ends} L{cx} {tip} L{cx + 11} {ends}" fill="none" stroke="{NIGHT}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>')


def toggle(cx):
    return (f'<circle cx="{cx}" cy="32" r="29" fill="{SLAB}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="32" r="25" fill="none" stroke="{LAMP}" stroke-width="2.5"/>'
            f'<path d="M{cx - 10} 20 L{cx - 10} 44 M{cx - 17} 27 L{cx - 10} 19 L{cx - 3} 27" fill="none" stroke="{SNOW}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M{cx + 10} 44 L{cx + 10} 20 M{cx + 3} 37 L{cx + 10} 45 L{cx + 17} 37" fill="none" stroke="{SNOW}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')


def equipped(cx):
    return (f'<path d="M{cx - 20} 12 H{cx + 20} V32 C{cx + 20} 46 {cx} 56 {cx} 56 C{cx} 56 {cx - 20} 46 {cx - 20} 32 Z" fill="{LAMP}" stroke="{NIGHT}" stroke-width="2.5"/>'
            f'<path d="M{cx - 10} 31 L{cx - 2} 40 L{cx + 12} 22" fill="none" stroke="{NIGHT}" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round"/>')


def ready(cx):
    # two arrows chasing each other round a plate: bought, and ready to swap into the slot; it
    # turns, and its bright green keeps it apart from the grey cog of a details price
    import math
    GREEN, PALE = "#9bd14a", "#d6f0a8"
    parts = [f'<circle cx="{cx}" cy="32" r="29" fill="{SLAB}" stroke="{NIGHT}" stroke-width="2.5"/>',
             f'<circle cx="{cx}" cy="32" r="25.5" fill="none" stroke="{GREEN}" stroke-width="1.5" opacity="0.6"/>']
    r = 16
    for start in (200, 20):
        a0, a1 = math.radians(start), math.radians(start + 130)
        x0, y0 = cx + r * math.cos(a0), 32 + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), 32 + r * math.sin(a1)
        arc = f"M{x0:.2f} {y0:.2f} A{r} {r} 0 0 1 {x1:.2f} {y1:.2f}"
        parts.append(f'<path d="{arc}" fill="none" stroke="{NIGHT}" stroke-width="9" stroke-linecap="round"/>')
        parts.append(f'<path d="{arc}" fill="none" stroke="{GREEN}" stroke-width="5.5" stroke-linecap="round"/>')
        # the head at the arc's end, pointing along it (clockwise)
        tx, ty = -math.sin(a1), math.cos(a1)   # direction of travel
        nx, ny = math.cos(a1), math.sin(a1)    # outward
        tip = (x1 + tx * 9, y1 + ty * 9)
        left = (x1 + nx * 8 - tx * 1, y1 + ny * 8 - ty * 1)
        right = (x1 - nx * 8 - tx * 1, y1 - ny * 8 - ty * 1)
        pts = " ".join(f"{px:.2f},{py:.2f}" for px, py in (tip, left, right))
        parts.append(f'<polygon points="{pts}" fill="{GREEN}" stroke="{NIGHT}" stroke-width="2" stroke-linejoin="round"/>')
        parts.append(f'<path d="{arc}" fill="none" stroke="{PALE}" stroke-width="1.2" stroke-linecap="round" '
                     f'transform="translate({cx} 32) scale(0.93) translate({-cx} -32)"/>')
    return "".join(parts)


def icons_sheet():
    drawings = [lambda c: skill_point(c), lambda c: skill_point(c, True), toggle, equipped, ready]
    body = "".join(f'  <g id="icon{i}">{f(i * 64 + 32)}</g>\n' for i, f in enumerate(drawings))
    return svg(64 * len(drawings), 64, body,
               "Development icons: skill point, skill point handed back, the raise/lower toggle, the "
               "equipped mark and the ready mark (two arrows round a plate, which turn).")


if __name__ == "__main__":
    (HERE / "dev_rank.svg").write_text(rank_sheet())
    (HERE / "dev_lines.svg").write_text(lines_sheet())
    (HERE / "dev_icons.svg").write_text(icons_sheet())
