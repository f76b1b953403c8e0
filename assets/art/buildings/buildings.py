#!/usr/bin/env python3
"""Writes the shelter buildings' picture sheets: one strip per building, one frame per
two research levels (levels 0-1, 2-3, ... 10), each frame showing more gear than the last.

Run it after editing a drawing below; it rewrites every <name>.svg and <name>.toml here.
Shapes are flat with a dark outline, two or three tones a material and a light top edge.
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent

W, H = 180, 150          # one cell; the floor is the bottom edge
FRAMES = 6               # level frames
ORIGIN = (90, 135)       # drawn 15 above the building's position, so it stands on the floor

NIGHT, SLAB, CONCRETE, HAZE = "#0e141b", "#1c232b", "#4b5660", "#7f95a8"
SNOW, LAMP, RUST, OLIVE = "#dfe8ee", "#ffc46b", "#a4552f", "#66753f"
FLESH, TOXIC, DANGER, PAPER = "#9a8f7c", "#9bd14a", "#d8433a", "#f2efe6"
STEEL_D, STEEL_L = "#323c46", "#66727d"
WOOD_D, WOOD, WOOD_L = "#4a3526", "#6b4c33", "#8a6a48"


def rect(x, y, w, h, fill, stroke=NIGHT, sw=2, rx=0, op=1):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" opacity="{op}"/>')


def bar(x, y, w, h, fill, op=1):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" opacity="{op}"/>'


def poly(points, fill, stroke=NIGHT, sw=2, op=1):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" opacity="{op}"/>'


def circle(cx, cy, r, fill, stroke=NIGHT, sw=2, op=1):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" opacity="{op}"/>'


def line(x1, y1, x2, y2, colour=NIGHT, sw=2, op=1):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{sw}" '
            f'stroke-linecap="round" opacity="{op}"/>')


def crate(x, y, w, h):
    """A wooden crate standing with its bottom at y."""
    return [rect(x, y - h, w, h, WOOD), bar(x + 2, y - h + 2, w - 4, 3, WOOD_L),
            line(x + 3, y - h + 4, x + w - 3, y - 3, WOOD_D), line(x + w - 3, y - h + 4, x + 3, y - 3, WOOD_D)]


def barrel(x, y, w, h, fill=RUST):
    return [rect(x, y - h, w, h, fill, rx=3), bar(x + 2, y - h + 2, w - 4, 3, FLESH, 0.6),
            line(x, y - h * 0.35, x + w, y - h * 0.35, NIGHT, 1.5), line(x, y - h * 0.7, x + w, y - h * 0.7, NIGHT, 1.5)]


def machine_box(x, y, w, h, fill=CONCRETE):
    return [rect(x, y - h, w, h, fill, rx=3), bar(x + 3, y - h + 2, w - 6, 3, HAZE, 0.7)]


# --- the gear every building gains with its level ---------------------------------------

def gear(k):
    """Level gear laid over a frame: a hanging lamp, a cable, riveted plates, status lights,
    a vent on top. Frame k shows everything of frames below it."""
    out = []
    if k >= 1:  # hanging lamp and its warm pool of light
        out += [poly([(60, 0), (120, 0), (150, 150), (30, 150)], LAMP, "none", 0, 0.08),
                line(90, 0, 90, 10, NIGHT, 2), poly([(80, 16), (100, 16), (95, 10), (85, 10)], STEEL_D),
                circle(90, 18, 4, LAMP, NIGHT, 1)]
    if k >= 2:  # a cable run down the side
        out += [f'<path d="M 6 0 C 10 30 2 60 8 90 L 8 150" fill="none" stroke="{NIGHT}" stroke-width="3"/>',
                rect(3, 96, 10, 14, STEEL_D, sw=1.5)]
    if k >= 3:  # riveted steel plates along the base
        out += [rect(18, 136, 144, 12, STEEL_L, sw=1.5)]
        out += [circle(24 + 12 * i, 142, 1.5, NIGHT, "none", 0) for i in range(12)]
    if k >= 4:  # a row of status lights
        out += [rect(150, 40, 22, 34, SLAB, sw=1.5)]
        out += [circle(161, 48 + 9 * i, 2.5, [TOXIC, LAMP, TOXIC][i], NIGHT, 1) for i in range(3)]
    if k >= 5:  # a fan vent and a brass trim: the best of its kind
        out += [circle(161, 96, 9, STEEL_D), line(153, 96, 169, 96, HAZE, 2), line(161, 88, 161, 104, HAZE, 2),
                bar(18, 134, 144, 2, LAMP, 0.9)]
    return out


# --- the buildings -----------------------------------------------------------------------

def warehouse(k):
    out = [rect(20, 30, 120, 6, STEEL_L), rect(20, 80, 120, 6, STEEL_L),
           rect(16, 20, 6, 130, STEEL_D), rect(138, 20, 6, 130, STEEL_D)]
    out += crate(26, 80, 30, 26) + crate(60, 80, 24, 20) + barrel(92, 80, 18, 28, OLIVE)
    out += crate(28, 150, 40, 34) + crate(72, 150, 30, 26) + barrel(108, 150, 22, 34)
    if k >= 2:
        out += crate(112, 80, 22, 18) + crate(34, 116, 26, 20)
    if k >= 4:
        out += barrel(120, 30, 14, 22, OLIVE) + crate(30, 30, 34, 22)
    return out


def generator(k):
    out = machine_box(26, 150, 110, 64, OLIVE)
    out += [rect(36, 100, 46, 32, SLAB), line(40, 108, 78, 108, STEEL_L, 3), line(40, 116, 78, 116, STEEL_L, 3),
            line(40, 124, 78, 124, STEEL_L, 3), circle(110, 114, 12, PAPER), line(110, 114, 117, 108, DANGER, 2),
            rect(100, 58, 10, 30, STEEL_D), rect(96, 50, 18, 10, STEEL_D)]
    out += barrel(140, 150, 20, 30, DANGER)
    if k >= 2:
        out += machine_box(36, 86, 50, 20, CONCRETE)
    if k >= 4:
        out += [rect(120, 96, 12, 26, LAMP, sw=1.5)]
    return out


def command_centre(k):
    out = [rect(14, 24, 70, 50, HAZE), line(20, 40, 60, 34, DANGER, 2), line(30, 60, 70, 50, OLIVE, 2),
           circle(46, 46, 4, DANGER, NIGHT, 1)]
    out += [rect(20, 104, 130, 10, WOOD), rect(26, 114, 8, 36, WOOD_D), rect(136, 114, 8, 36, WOOD_D)]
    monitors = 2 if k < 3 else 3
    for i in range(monitors):
        x = 92 + i * 24 - (12 if monitors == 3 else 0)
        out += [rect(x, 74, 22, 18, SLAB), bar(x + 3, 77, 16, 12, TOXIC, 0.7), rect(x + 8, 92, 6, 12, STEEL_D, sw=1)]
    out += [rect(34, 86, 36, 18, STEEL_D), circle(44, 95, 4, LAMP, NIGHT, 1), line(60, 86, 66, 60, NIGHT, 2)]
    return out


def stove(k):
    out = [rect(52, 0, 14, 70, STEEL_D), rect(48, 64, 22, 8, STEEL_L)]
    out += [rect(36, 70, 90, 80, RUST, rx=6), bar(40, 72, 82, 4, FLESH, 0.6),
            rect(56, 96, 50, 30, NIGHT, STEEL_D), line(58, 134, 104, 134, NIGHT, 3)]
    out += crate(132, 150, 30, 22)
    if k >= 2:
        out += [rect(40, 58, 40, 10, STEEL_L)]
    return out


def flame(k):
    """The fire behind the stove's door, drawn over the stove while it burns."""
    out = [bar(58, 98, 46, 26, LAMP, 0.35)]
    out += [poly([(62, 124), (70, 102), (76, 114), (82, 98), (90, 112), (96, 104), (100, 124)], LAMP, "none", 0),
            poly([(68, 124), (76, 110), (82, 118), (88, 108), (94, 124)], DANGER, "none", 0, 0.85)]
    if k >= 3:
        out += [bar(40, 72, 82, 6, LAMP, 0.25)]
    return out


def kitchen(k):
    out = [rect(20, 96, 124, 54, CONCRETE), bar(22, 98, 120, 4, HAZE, 0.7), rect(20, 90, 124, 8, STEEL_L)]
    out += [rect(34, 72, 30, 18, STEEL_D, rx=3), rect(76, 76, 24, 14, RUST, rx=3), line(100, 80, 110, 78, NIGHT, 3)]
    out += [rect(28, 110, 40, 32, STEEL_D), rect(80, 110, 56, 32, STEEL_D)]
    out += [rect(20, 34, 110, 6, WOOD)] + [rect(26 + 18 * i, 20, 12, 14, [OLIVE, RUST, FLESH][i % 3], sw=1.5)
                                          for i in range(5)]
    if k >= 2:
        out += [rect(112, 70, 22, 20, OLIVE, rx=3)]
    return out


def bed(k):
    out = [rect(20, 100, 140, 14, WOOD), rect(20, 84, 10, 66, WOOD_D), rect(150, 92, 10, 58, WOOD_D)]
    out += [rect(30, 90, 120, 12, PAPER, rx=4), rect(36, 80, 30, 14, SNOW, rx=5), rect(64, 86, 86, 16, OLIVE, rx=4)]
    out += crate(132, 150, 18, 14)
    if k >= 2:
        out += [rect(24, 120, 130, 6, STEEL_L)]
    return out


def filters(k):
    out = [rect(20, 40, 40, 110, HAZE, rx=8), bar(24, 44, 32, 5, SNOW, 0.7), rect(70, 60, 34, 90, HAZE, rx=8),
           bar(74, 64, 26, 5, SNOW, 0.7)]
    out += [rect(60, 70, 12, 8, STEEL_D), rect(104, 90, 30, 8, STEEL_D), rect(128, 90, 8, 26, STEEL_D)]
    out += barrel(118, 150, 26, 30, STEEL_L)
    out += [bar(26, 100, 28, 44, "#3f6a86", 0.8), bar(76, 110, 22, 34, "#3f6a86", 0.8)]
    if k >= 2:
        out += [rect(24, 20, 32, 20, STEEL_D)]
    return out


def workbench(k):
    out = [rect(14, 30, 130, 60, WOOD_D)]
    out += [line(30, 44, 30, 70, STEEL_L, 4), rect(24, 40, 12, 6, RUST, sw=1.5),
            line(54, 40, 66, 70, STEEL_L, 3), circle(90, 52, 8, STEEL_L), line(112, 40, 112, 72, STEEL_L, 3)]
    out += [rect(10, 92, 150, 12, WOOD), bar(12, 94, 146, 3, WOOD_L), rect(18, 104, 10, 46, WOOD_D),
            rect(142, 104, 10, 46, WOOD_D)]
    out += [rect(120, 78, 24, 14, STEEL_D), rect(126, 72, 12, 6, STEEL_L)]
    out += crate(40, 150, 34, 24)
    if k >= 2:
        out += [rect(70, 74, 30, 18, OLIVE, rx=2)]
    return out


def medical(k):
    out = [rect(112, 30, 46, 120, PAPER), bar(114, 32, 42, 4, SNOW, 0.9), line(135, 36, 135, 148, NIGHT, 1.5),
           rect(128, 56, 14, 30, DANGER, "none", 0), rect(120, 64, 30, 14, DANGER, "none", 0)]
    out += [rect(14, 100, 90, 12, PAPER), rect(18, 112, 6, 38, STEEL_L), rect(94, 112, 6, 38, STEEL_L),
            rect(18, 92, 26, 10, SNOW, rx=4)]
    out += [line(70, 40, 70, 100, STEEL_L, 3), rect(62, 40, 16, 22, "#3f6a86", rx=3)]
    if k >= 2:
        out += [rect(20, 120, 76, 10, STEEL_D)]
    return out


def armoury(k):
    out = [rect(14, 30, 110, 90, WOOD_D), rect(14, 116, 110, 8, WOOD)]
    guns = 3 if k < 2 else 4
    for i in range(guns):
        x = 26 + i * 24
        out += [rect(x, 36, 6, 76, SLAB, sw=1.5), rect(x - 2, 80, 10, 20, WOOD, sw=1.5)]
    out += crate(126, 150, 40, 26) + crate(130, 124, 30, 18)
    out += [rect(20, 130, 40, 20, OLIVE)]
    return out


def greenhouse(k):
    out = [poly([(14, 24), (166, 24), (156, 36), (24, 36)], STEEL_D)]
    out += [bar(30, 36, 120, 80, TOXIC, 0.12)]
    out += [rect(18, 116, 144, 34, WOOD), bar(20, 118, 140, 3, WOOD_L)]
    plants = 4 if k < 2 else 6
    for i in range(plants):
        x = 30 + i * (120 / (plants - 1))
        out += [line(x, 116, x, 88, OLIVE, 3), poly([(x, 94), (x - 12, 88), (x - 2, 100)], TOXIC, NIGHT, 1.5),
                poly([(x, 100), (x + 12, 92), (x + 2, 106)], OLIVE, NIGHT, 1.5)]
    return out


def stand(_k):
    """The construction stand at a site: trestles, planks, a bucket and a striped board."""
    out = [line(20, 110, 36, 60, WOOD_D, 5), line(52, 110, 36, 60, WOOD_D, 5), line(68, 110, 84, 60, WOOD_D, 5),
           line(100, 110, 84, 60, WOOD_D, 5), rect(14, 56, 92, 8, WOOD), bar(16, 57, 88, 2, WOOD_L)]
    out += [rect(30, 20, 60, 26, LAMP), poly([(36, 46), (48, 20), (60, 20), (48, 46)], NIGHT, "none", 0),
            poly([(60, 46), (72, 20), (84, 20), (72, 46)], NIGHT, "none", 0), line(60, 46, 60, 56, WOOD_D, 4)]
    out += [rect(78, 88, 18, 22, STEEL_L, rx=2), line(80, 88, 94, 88, NIGHT, 2)]
    return out


BUILDINGS = {
    "rstr_sklad": ("the warehouse", warehouse, True),
    "rstr_energ": ("the generator", generator, True),
    "rstr_komand": ("the command centre", command_centre, True),
    "rstr_pechk": ("the stove", stove, True),
    "rstr_kotel2": ("the stove's fire, drawn over it while it burns", flame, False),
    "rstr_kyhnia": ("the kitchen", kitchen, True),
    "rstr_krovat": ("the bed", bed, True),
    "rstr_filtri": ("the water filters", filters, True),
    "rstr_verstak": ("the workbench", workbench, True),
    "rstr_medic": ("the medical room", medical, True),
    "rstr_orugen": ("the armoury", armoury, True),
    "rstr_teplic": ("the greenhouse", greenhouse, True),
}

STAND = ("rstr_stoika", 120, 112, (60, 112))


def write_sheet(name, what, frames, w, h, origin, cells):
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * frames}" height="{h}" '
           f'viewBox="0 0 {w * frames} {h}">',
           f"  <!-- {what}: written by buildings.py, edit the drawing there -->"]
    for k, shapes in enumerate(cells):
        svg.append(f'  <g transform="translate({k * w} 0)">')
        svg += [f"    {s}" for s in shapes]
        svg.append("  </g>")
    svg.append("</svg>")
    (HERE / f"{name}.svg").write_text("\n".join(svg) + "\n")
    (HERE / f"{name}.toml").write_text(
        f"# {what[0].upper() + what[1:]}; frame = level frame (levels 0-1, 2-3, ... 10).\n"
        if frames > 1 else f"# {what[0].upper() + what[1:]}.\n")
    with open(HERE / f"{name}.toml", "a") as f:
        f.write(f"frames = {frames}\nsize = [{w}, {h}]\norigin = [{origin[0]}, {origin[1]}]\n")


def main():
    for name, (what, draw, with_gear) in BUILDINGS.items():
        # The lamp and its light hang behind the furniture; the rest of the gear is in front.
        cells = [(gear(k)[:4] + draw(k) + gear(k)[4:]) if with_gear else draw(k) for k in range(FRAMES)]
        write_sheet(name, what, FRAMES, W, H, ORIGIN, cells)
    name, w, h, origin = STAND
    write_sheet(name, "the construction stand at a building site", 1, w, h, origin, [stand(0)])


if __name__ == "__main__":
    main()
