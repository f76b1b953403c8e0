"""Draws the small marks over a soldier or a monster: ris_shtraf.svg (0 electric charge,
1 acid, 2 a new level, 3 banked reloads, 4 special rounds loaded) and rs_eff_slbst.svg (his
vitals: 0 one is low, 1 one is critical, 2 he is weak). Run it after changing a drawing here."""
import pathlib

HERE = pathlib.Path(__file__).parent
NIGHT, SLAB, STEEL, HAZE, SNOW, LAMP, RUST, OLIVE, TOXIC, DANGER = (
    "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee", "#ffc46b", "#a4552f", "#66753f",
    "#9bd14a", "#d8433a")
OUT = f'stroke="{NIGHT}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"'
W = 56  # one cell, drawn at twice the 28 px it shows at

# A dark round plate with a lit rim, the ground of every mark.
PLATE = (f'<circle cx="28" cy="28" r="25" fill="{SLAB}" stroke="{NIGHT}" stroke-width="3"/>'
         f'<path d="M9 22 A20 20 0 0 1 47 22" fill="none" stroke="{HAZE}" stroke-width="2" opacity="0.55"/>')


def strip(name, cells, comment):
    # The cells are drawn on a 56 grid and shown at 28, which the sheet bakes at twice its size.
    h = W // 2
    body = "\n".join(f'  <g transform="translate({i * h} 0) scale(0.5)">{c}</g>' for i, c in enumerate(cells))
    (HERE / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{h * len(cells)}" height="{h}" '
        f'viewBox="0 0 {h * len(cells)} {h}">\n  <!-- {comment} -->\n{body}\n</svg>\n')


BOLT = f'<path d="M31 8 L16 31 L26 31 L22 48 L40 22 L29 22 Z" fill="{LAMP}" {OUT}/>'
DROP = (f'<path d="M28 9 C22 20 15 27 15 35 A13 13 0 0 0 41 35 C41 27 34 20 28 9 Z" fill="{TOXIC}" {OUT}/>'
        f'<path d="M22 34 A7 7 0 0 0 27 42" fill="none" stroke="{SNOW}" stroke-width="2.5" opacity="0.7"/>')
CHEVRONS = "".join(
    f'<path d="M14 {y} L28 {y - 12} L42 {y}" fill="none" stroke="{NIGHT}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
    f'<path d="M14 {y} L28 {y - 12} L42 {y}" fill="none" stroke="{LAMP}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    for y in (30, 44))
RELOAD = (f'<rect x="21" y="17" width="14" height="26" rx="2" fill="{STEEL}" {OUT}/>'
          f'<path d="M24 22 H32 M24 27 H32 M24 32 H32" stroke="{HAZE}" stroke-width="2"/>'
          f'<path d="M12 26 A16 16 0 0 1 40 14" fill="none" stroke="{NIGHT}" stroke-width="7" stroke-linecap="round"/>'
          f'<path d="M12 26 A16 16 0 0 1 40 14" fill="none" stroke="{LAMP}" stroke-width="3.5" stroke-linecap="round"/>'
          f'<path d="M36 8 L45 14 L36 20 Z" fill="{LAMP}" {OUT}/>')
ROUND = (f'<circle cx="28" cy="28" r="17" fill="{DANGER}" opacity="0.35"/>'
         f'<rect x="22" y="24" width="12" height="22" rx="1.5" fill="#c8923f" {OUT}/>'
         f'<path d="M22 24 C22 14 28 8 28 8 C28 8 34 14 34 24 Z" fill="{DANGER}" {OUT}/>'
         f'<path d="M22 40 H34" stroke="{NIGHT}" stroke-width="2"/>'
         f'<path d="M25 22 C25 17 27 13 28 11" fill="none" stroke="{SNOW}" stroke-width="2" opacity="0.7"/>')

strip("ris_shtraf", [PLATE + BOLT, PLATE + DROP, PLATE + CHEVRONS, PLATE + RELOAD, PLATE + ROUND],
      "Marks over a figure: 0 electric charge, 1 acid, 2 a new level, 3 banked reloads, 4 special rounds.")


def warning(fill, inner):
    return (f'<path d="M28 5 L52 48 L4 48 Z" fill="{fill}" stroke="{NIGHT}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<path d="M28 11 L47 45 L9 45 Z" fill="none" stroke="{SNOW}" stroke-width="1.5" opacity="0.35"/>' + inner)


# Low and critical: a heart on the sign; weak: the heart's trace gone flat.
HEART = (f'<path d="M28 42 C18 35 15 30 15 26 A6.5 6.5 0 0 1 28 23 A6.5 6.5 0 0 1 41 26 C41 30 38 35 28 42 Z" '
         f'fill="{SNOW}" {OUT}/>')
TRACE = (f'<path d="M12 36 H21 L24 28 L28 42 L31 33 H44" fill="none" stroke="{NIGHT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>'
         f'<path d="M12 36 H21 L24 28 L28 42 L31 33 H44" fill="none" stroke="{SNOW}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>')
strip("rs_eff_slbst", [warning(LAMP, HEART), warning(DANGER, HEART), warning("#7b2a78", TRACE)],
      "A soldier's warning sign: 0 a vital is low, 1 a vital is critical, 2 he is weak.")


# The arrow over a selected soldier, one colour a class family: 0 the first line (and a
# recruit), 1 to 5 the next lines, 6 the sixth line's heroes, 7 the seventh line.
def arrow(fill, rim=NIGHT, crest=""):
    return (f'<path d="M10 8 H46 L28 50 Z" fill="{fill}" stroke="{rim}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M16 12 H40" stroke="{SNOW}" stroke-width="2.5" opacity="0.6" stroke-linecap="round"/>'
            f'<path d="M28 44 L19 22 H37 Z" fill="{NIGHT}" opacity="0.25"/>' + crest)


STAR = f'<path d="M28 14 L31 21 L38 21 L32.5 25.5 L34.5 33 L28 28.5 L21.5 33 L23.5 25.5 L18 21 L25 21 Z" fill="{LAMP}" stroke="{NIGHT}" stroke-width="1.5"/>'
strip("r_strel_go2", [arrow(LAMP), arrow(OLIVE), arrow(HAZE), arrow(RUST), arrow(TOXIC), arrow(DANGER),
                      arrow(DANGER, "#c8923f", STAR), arrow(SNOW)],
      "The selected soldier's arrow by class family (frame = class arrow of the stat recompute).")
