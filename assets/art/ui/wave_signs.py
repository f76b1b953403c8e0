"""Draws the wave display's pictures: r_Gen_opas.svg (the sign over a spawner while a pause
counts down, one frame per strength 1-4), r_Gen_tm.svg (the countdown panel at the top of the
view), ris_znach_miss2.svg (the horde sign) and ris_tich.svg (the quiet-start sign). Run it
after changing a drawing here."""
import pathlib

HERE = pathlib.Path(__file__).parent
NIGHT, SLAB, STEEL, HAZE, SNOW, LAMP, RUST, DANGER = (
    "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee", "#ffc46b", "#a4552f", "#d8433a")
OUT = f'stroke="{NIGHT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def sheet(name, w, h, cells, comment, shown=1.0):
    # Cells are drawn on a w by h grid and shown at `shown` times that size.
    sw, sh = round(w * shown), round(h * shown)
    body = "\n".join(f'  <g transform="translate({i * sw} 0) scale({shown})">{c}</g>' for i, c in enumerate(cells))
    (HERE / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{sw * len(cells)}" height="{sh}" '
        f'viewBox="0 0 {sw * len(cells)} {sh}">\n  <!-- {comment} -->\n{body}\n</svg>\n')


# The spawner sign: a road sign on its point, a monster's open maw on it and one pip per
# strength under the maw; the stronger the slot, the redder the sign.
def spawner_sign(strength):
    fill = [LAMP, "#e89a4f", "#e0703f", DANGER][strength - 1]
    pips = "".join(
        f'<circle cx="{32 + (i - (strength - 1) / 2) * 7:.1f}" cy="45" r="2.8" fill="{NIGHT}"/>'
        for i in range(strength))
    upper = "".join(f'<path d="M{x} 21 L{x + 3} 28 L{x + 6} 21 Z" fill="{SNOW}"/>' for x in (20, 26, 32, 38))
    lower = "".join(f'<path d="M{x} 37 L{x + 3} 31 L{x + 6} 37 Z" fill="{SNOW}"/>' for x in (23, 29, 35))
    return (f'<path d="M32 3 L61 32 L32 61 L3 32 Z" fill="{fill}" stroke="{NIGHT}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M32 9 L55 32" fill="none" stroke="{SNOW}" stroke-width="2" opacity="0.5" stroke-linecap="round"/>'
            f'<ellipse cx="32" cy="29" rx="15" ry="9" fill="{NIGHT}"/>'
            f'<ellipse cx="32" cy="30" rx="10" ry="4" fill="#5a1a16"/>'
            + upper + lower + pips)


sheet("r_Gen_opas", 64, 64, [spawner_sign(n) for n in range(1, 5)],
      "The sign over a spawner during a countdown: frame = strength - 1.", 0.75)

# The countdown panel: a steel frame bolted round a pale gauge face, its figures printed on
# it in black; the strip along the bottom holds the wave's budget bar.
PANEL = (f'<rect x="2" y="2" width="160" height="52" rx="8" fill="{STEEL}" stroke="{NIGHT}" stroke-width="4"/>'
         f'<path d="M10 5 H154" stroke="{HAZE}" stroke-width="2" opacity="0.8" stroke-linecap="round"/>'
         f'<rect x="9" y="9" width="146" height="38" rx="4" fill="#e4e0cc" stroke="{NIGHT}" stroke-width="2"/>'
         f'<rect x="9" y="40" width="146" height="7" fill="#b9b39c"/>'
         f'<path d="M14 14 C34 12 48 18 64 15" fill="none" stroke="#c9c3ad" stroke-width="3" opacity="0.7"/>'
         f'<path d="M104 44 C120 41 136 45 150 42" fill="none" stroke="#8e8770" stroke-width="2" opacity="0.6"/>'
         + "".join(f'<circle cx="{cx}" cy="28" r="2.6" fill="{SLAB}" stroke="{HAZE}" stroke-width="0.8"/>'
                   for cx in (6, 158)))
sheet("r_Gen_tm", 164, 56, [PANEL], "The countdown panel at the top of the battle view.")

# The horde sign: three claw rakes across a red-rimmed plate.
RAKES = "".join(
    f'<path d="M{x} 14 C{x + 6} 24 {x + 4} 38 {x - 2} 50" fill="none" stroke="{NIGHT}" stroke-width="8" stroke-linecap="round"/>'
    f'<path d="M{x} 14 C{x + 6} 24 {x + 4} 38 {x - 2} 50" fill="none" stroke="{DANGER}" stroke-width="4" stroke-linecap="round"/>'
    for x in (20, 31, 42))
HORDE = (f'<circle cx="32" cy="32" r="28" fill="{SLAB}" stroke="{NIGHT}" stroke-width="4"/>'
         f'<circle cx="32" cy="32" r="24" fill="none" stroke="{DANGER}" stroke-width="3"/>'
         f'<path d="M14 22 A21 21 0 0 1 50 22" fill="none" stroke="{HAZE}" stroke-width="2" opacity="0.5"/>' + RAKES)
sheet("ris_znach_miss2", 64, 64, [HORDE], "The horde sign beside the countdown panel.", 0.75)

# The quiet sign: a stopwatch held on pause, with a hammer leaning on it: the first
# countdown stands still until the squad puts up a building, clears debris or calls the wave.
QUIET = (f'<rect x="27" y="2" width="10" height="7" rx="2" fill="{STEEL}" stroke="{NIGHT}" stroke-width="2.5"/>'
         f'<path d="M47 10 L52 5" stroke="{NIGHT}" stroke-width="6" stroke-linecap="round"/>'
         f'<path d="M47 10 L52 5" stroke="{STEEL}" stroke-width="3" stroke-linecap="round"/>'
         f'<circle cx="32" cy="33" r="27" fill="{SLAB}" stroke="{NIGHT}" stroke-width="4"/>'
         f'<circle cx="32" cy="33" r="22" fill="{SNOW}" stroke="{HAZE}" stroke-width="2"/>'
         + "".join(f'<path d="M32 {y1} V{y2}" stroke="{STEEL}" stroke-width="2.5" stroke-linecap="round" '
                   f'transform="rotate({a} 32 33)"/>' for a, y1, y2 in
                   ((0, 13, 17), (90, 13, 17), (180, 13, 17), (270, 13, 17)))
         + f'<rect x="22" y="22" width="7" height="22" rx="2" fill="{LAMP}" stroke="{NIGHT}" stroke-width="2.5"/>'
         f'<rect x="35" y="22" width="7" height="22" rx="2" fill="{LAMP}" stroke="{NIGHT}" stroke-width="2.5"/>'
         # the hammer over the lower right of the watch
         f'<path d="M40 59 L53 43" stroke="{NIGHT}" stroke-width="7" stroke-linecap="round"/>'
         f'<path d="M40 59 L53 43" stroke="#b07a45" stroke-width="3.5" stroke-linecap="round"/>'
         f'<path d="M47 38 L58 47" stroke="{NIGHT}" stroke-width="11" stroke-linecap="round"/>'
         f'<path d="M47 38 L58 47" stroke="#8d99a3" stroke-width="7" stroke-linecap="round"/>'
         f'<path d="M49 37 L57 43" stroke="{SNOW}" stroke-width="2" opacity="0.6" stroke-linecap="round"/>')
sheet("ris_tich", 64, 64, [QUIET], "The quiet-start sign beside the countdown panel: the countdown waits for the squad.", 0.9)
