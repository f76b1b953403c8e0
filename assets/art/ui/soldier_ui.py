"""Draws the soldier's screens and bars: the interface icons of both bottom bars
(ris_Interf.svg), the refusal and active marks (ris_znach_miss.svg), the count badges
(r_mnRZ_apg.svg, r_mnRZ_apg2.svg), the backpack's items (r_ryczak.svg), the vital icons of
its legend (r_zn_vital.svg), the pause overlay (ui_pause.svg) and the screens' backdrop
(ui_backdrop.svg). Run it after changing a drawing here."""
import pathlib

HERE = pathlib.Path(__file__).parent
NIGHT, SLAB, STEEL, HAZE, SNOW, LAMP, RUST, OLIVE, FLESH, TOXIC, DANGER, TEXT = (
    "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee", "#ffc46b", "#a4552f", "#66753f",
    "#9a8f7c", "#9bd14a", "#d8433a", "#f2efe6")
AMBER = "#c8923f"
OUT = f'stroke="{NIGHT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
THIN = f'stroke="{NIGHT}" stroke-width="2" stroke-linejoin="round" stroke-linecap="round"'


def strip(name, w, h, cells, comment, defs=""):
    body = []
    for i, c in enumerate(cells):
        body.append(f'  <g transform="translate({i * w} 0)">{c}</g>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * len(cells)}" height="{h}" '
           f'viewBox="0 0 {w * len(cells)} {h}">\n  <!-- {comment} -->\n'
           f'  <defs>{defs}</defs>\n' + "\n".join(body) + "\n</svg>\n")
    (HERE / f"{name}.svg").write_text(svg)


# --- the bars' icons: a steel button with an amber rim, one object on it ----------------
BUTTON = (f'<rect x="4" y="4" width="88" height="88" rx="14" fill="{NIGHT}"/>'
          f'<rect x="6" y="6" width="84" height="84" rx="12" fill="{AMBER}"/>'
          f'<rect x="6" y="6" width="84" height="3" rx="1.5" fill="#f0c383"/>'
          f'<rect x="10" y="10" width="76" height="76" rx="9" fill="{SLAB}"/>'
          f'<rect x="10" y="10" width="76" height="4" fill="#ffffff" opacity="0.07"/>'
          f'<rect x="10" y="74" width="76" height="12" rx="9" fill="#000000" opacity="0.2"/>')


def hammer(x=0, y=0, s=1):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M30 70 L58 42" stroke="{NIGHT}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M30 70 L58 42" stroke="{RUST}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M46 26 L62 20 L76 34 L70 50 Z" fill="{HAZE}" {OUT}/>'
            f'<path d="M50 28 L62 23 L72 33" fill="none" stroke="{SNOW}" stroke-width="2"/></g>')


def crate(fill=OLIVE):
    return (f'<rect x="24" y="34" width="48" height="38" fill="{fill}" {OUT}/>'
            f'<path d="M24 34 L72 72 M72 34 L24 72" stroke="{NIGHT}" stroke-width="2.5" opacity="0.7"/>'
            f'<rect x="24" y="34" width="48" height="5" fill="{SNOW}" opacity="0.35"/>')


def speed(n):
    arrows = "".join(
        f'<path d="M{26 + i * 16 - (n - 1) * 8} 32 L{42 + i * 16 - (n - 1) * 8} 48 L{26 + i * 16 - (n - 1) * 8} 64 Z" fill="{LAMP}" {OUT}/>'
        for i in range(n))
    return arrows


def drone(kind):
    body = (f'<ellipse cx="48" cy="50" rx="18" ry="10" fill="{STEEL}" {OUT}/>'
            f'<path d="M20 36 H40 M56 36 H76" stroke="{NIGHT}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M20 36 H40 M56 36 H76" stroke="{HAZE}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M30 36 V44 M66 36 V44" stroke="{NIGHT}" stroke-width="4"/>'
            f'<circle cx="48" cy="50" r="4" fill="{LAMP}" {THIN}/>')
    if kind == 2:
        body += f'<rect x="44" y="58" width="22" height="6" fill="{STEEL}" {THIN}/>'
    if kind == 3:
        body += (f'<path d="M36 60 h24 l6 4 l-6 4 h-24 z" fill="{RUST}" {THIN}/>'
                 f'<path d="M36 60 l-5 -3 v14 l5 -3" fill="{DANGER}" {THIN}/>')
    return body


def grenade():
    return (f'<ellipse cx="48" cy="56" rx="18" ry="21" fill="{OLIVE}" {OUT}/>'
            f'<path d="M32 50 H64 M32 62 H64 M42 37 V76 M54 37 V76" stroke="{NIGHT}" stroke-width="2" opacity="0.6"/>'
            f'<rect x="40" y="26" width="16" height="10" fill="{STEEL}" {OUT}/>'
            f'<path d="M56 30 q14 -8 12 12" fill="none" stroke="{NIGHT}" stroke-width="5"/>'
            f'<path d="M56 30 q14 -8 12 12" fill="none" stroke="{HAZE}" stroke-width="2.5"/>'
            f'<circle cx="38" cy="24" r="6" fill="none" stroke="{SNOW}" stroke-width="3"/>')


def syringe():
    return (f'<g transform="rotate(-45 48 48)">'
            f'<rect x="38" y="22" width="20" height="44" rx="3" fill="{SNOW}" {OUT}/>'
            f'<rect x="41" y="40" width="14" height="23" fill="{TOXIC}"/>'
            f'<rect x="34" y="16" width="28" height="7" fill="{STEEL}" {OUT}/>'
            f'<path d="M48 66 V84" stroke="{NIGHT}" stroke-width="5"/><path d="M48 66 V84" stroke="{HAZE}" stroke-width="2"/></g>')


def shells(tip=DANGER):
    return "".join(
        f'<rect x="{26 + i * 16}" y="40" width="12" height="36" rx="2" fill="{LAMP}" {THIN}/>'
        f'<path d="M{26 + i * 16} 42 q6 -18 12 0 z" fill="{tip}" {THIN}/>' for i in range(3))


def magazine():
    return (f'<path d="M36 24 H60 L64 72 H40 Z" fill="{STEEL}" {OUT}/>'
            f'<path d="M40 30 H58 M41 40 H59 M42 50 H60 M43 60 H61" stroke="{HAZE}" stroke-width="2"/>'
            f'<path d="M66 30 a20 20 0 1 1 -34 -4" fill="none" stroke="{NIGHT}" stroke-width="8"/>'
            f'<path d="M66 30 a20 20 0 1 1 -34 -4" fill="none" stroke="{LAMP}" stroke-width="4"/>'
            f'<path d="M26 18 L34 28 L22 30 Z" fill="{LAMP}" {THIN}/>')


def icon(i):
    cells = {
        # 0 close: a bold cross
        0: (f'<path d="M30 30 L66 66 M66 30 L30 66" stroke="{NIGHT}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M30 30 L66 66 M66 30 L30 66" stroke="{DANGER}" stroke-width="9" stroke-linecap="round"/>'),
        # 1 build: hammer over a brick
        1: f'<rect x="18" y="60" width="36" height="16" fill="{RUST}" {OUT}/>' + hammer(),
        # 2 backpack
        2: (f'<path d="M28 40 q0 -16 20 -16 q20 0 20 16 v32 q0 6 -6 6 h-28 q-6 0 -6 -6 z" fill="{OLIVE}" {OUT}/>'
            f'<path d="M40 24 q8 -10 16 0" fill="none" stroke="{NIGHT}" stroke-width="5"/>'
            f'<rect x="34" y="50" width="28" height="18" rx="3" fill="#55633a" {THIN}/>'
            f'<path d="M34 56 H62" stroke="{NIGHT}" stroke-width="2"/><rect x="45" y="53" width="6" height="6" fill="{LAMP}" {THIN}/>'),
        3: "",
        # 4 soldier menu: a bust with rank chevrons
        4: (f'<circle cx="42" cy="34" r="11" fill="{FLESH}" {OUT}/>'
            f'<path d="M20 76 q2 -24 22 -26 q20 2 22 26 z" fill="{OLIVE}" {OUT}/>'
            f'<path d="M62 34 l8 -6 l8 6 M62 44 l8 -6 l8 6" fill="none" stroke="{NIGHT}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M62 34 l8 -6 l8 6 M62 44 l8 -6 l8 6" fill="none" stroke="{LAMP}" stroke-width="3.5" stroke-linecap="round"/>'),
        # 5 reload: a magazine and a turning arrow
        5: magazine(),
        # 6 goal element: a flag plate the element's picture goes over
        6: (f'<path d="M30 78 V20" stroke="{NIGHT}" stroke-width="6"/><path d="M30 78 V20" stroke="{HAZE}" stroke-width="3"/>'
            f'<path d="M32 22 H70 L62 34 L70 46 H32 Z" fill="{LAMP}" {OUT}/>'),
        7: "", 8: "",
        # 9 leave: an open door with an arrow out
        9: (f'<rect x="22" y="20" width="32" height="58" fill="{STEEL}" {OUT}/>'
            f'<path d="M22 20 L40 26 V82 L22 78 Z" fill="{RUST}" {OUT}/>'
            f'<path d="M46 50 H74 M64 40 L76 50 L64 60" fill="none" stroke="{NIGHT}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M46 50 H74 M64 40 L76 50 L64 60" fill="none" stroke="{LAMP}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>'),
        # 10 pause: two bars over a book
        10: (f'<rect x="30" y="24" width="13" height="48" rx="2" fill="{SNOW}" {OUT}/>'
             f'<rect x="53" y="24" width="13" height="48" rx="2" fill="{SNOW}" {OUT}/>'),
        11: "",
        # 12 unavailable: a slashed ring
        12: (f'<circle cx="48" cy="48" r="24" fill="none" stroke="{NIGHT}" stroke-width="12"/>'
             f'<circle cx="48" cy="48" r="24" fill="none" stroke="{STEEL}" stroke-width="7"/>'
             f'<path d="M31 31 L65 65" stroke="{NIGHT}" stroke-width="12"/><path d="M31 31 L65 65" stroke="{STEEL}" stroke-width="7"/>'),
        # 13 debris: a shovel in a heap of rubble
        13: (f'<path d="M16 78 L30 58 L44 66 L56 54 L80 78 Z" fill="{STEEL}" {OUT}/>'
             f'<path d="M58 20 L44 58" stroke="{NIGHT}" stroke-width="8" stroke-linecap="round"/>'
             f'<path d="M58 20 L44 58" stroke="{RUST}" stroke-width="4" stroke-linecap="round"/>'
             f'<path d="M36 54 L52 60 L46 76 Q36 78 32 70 Z" fill="{HAZE}" {OUT}/>'),
        # 14 trap: the jaws of a leghold trap
        14: (f'<path d="M18 62 Q48 20 78 62" fill="none" stroke="{NIGHT}" stroke-width="10"/>'
             f'<path d="M18 62 Q48 20 78 62" fill="none" stroke="{HAZE}" stroke-width="5"/>'
             f'<path d="M28 52 l4 -8 l4 6 l4 -9 l4 8 l4 -9 l4 9 l4 -8 l4 8 l4 -6" fill="none" stroke="{SNOW}" stroke-width="2.5"/>'
             f'<rect x="16" y="62" width="64" height="10" rx="3" fill="{STEEL}" {OUT}/>'),
        # 15 wall: a timber barricade
        15: "".join(f'<rect x="{18 + k * 15}" y="{30 - (k % 2) * 6}" width="13" height="{48 + (k % 2) * 6}" fill="#7a5a3a" {THIN}/>'
                    f'<path d="M{18 + k * 15} {30 - (k % 2) * 6} l6.5 -8 l6.5 8" fill="#7a5a3a" {THIN}/>' for k in range(4))
            + f'<path d="M16 48 H80 M16 64 H80" stroke="{NIGHT}" stroke-width="6"/><path d="M16 48 H80 M16 64 H80" stroke="{HAZE}" stroke-width="3"/>',
        # 16 garage: a bay door over a wheel
        16: (f'<path d="M16 40 L48 20 L80 40 V78 H16 Z" fill="{STEEL}" {OUT}/>'
             f'<rect x="26" y="44" width="44" height="34" fill="{SLAB}" {THIN}/>'
             f'<path d="M26 52 H70 M26 60 H70 M26 68 H70" stroke="{HAZE}" stroke-width="2.5"/>'),
        # 17 working: the hammer striking, with sparks
        17: hammer() + (f'<path d="M20 36 l8 4 M24 26 l6 8 M34 22 l2 9" stroke="{LAMP}" stroke-width="4" stroke-linecap="round"/>'
                        f'<rect x="18" y="66" width="34" height="12" fill="{RUST}" {OUT}/>'),
        18: speed(1), 19: speed(2), 20: speed(3),
        # 21 board the robot: a walker with an arrow in
        21: (f'<rect x="30" y="24" width="36" height="28" rx="4" fill="{OLIVE}" {OUT}/>'
             f'<path d="M36 52 L30 78 M60 52 L66 78" stroke="{NIGHT}" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M36 52 L30 78 M60 52 L66 78" stroke="{STEEL}" stroke-width="5" stroke-linecap="round"/>'
             f'<rect x="38" y="30" width="20" height="9" fill="{LAMP}" {THIN}/>'
             f'<path d="M48 12 V26 M42 20 L48 26 L54 20" fill="none" stroke="{LAMP}" stroke-width="4" stroke-linecap="round"/>'),
        # 22 leave the robot: the walker with an arrow out
        22: (f'<rect x="30" y="34" width="36" height="28" rx="4" fill="{OLIVE}" {OUT}/>'
             f'<path d="M36 62 L30 84 M60 62 L66 84" stroke="{NIGHT}" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M36 62 L30 84 M60 62 L66 84" stroke="{STEEL}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M48 30 V14 M42 20 L48 14 L54 20" fill="none" stroke="{LAMP}" stroke-width="4" stroke-linecap="round"/>'),
        # 23 turn the robot: two curved arrows
        23: (f'<path d="M26 44 a22 22 0 0 1 40 -8" fill="none" stroke="{NIGHT}" stroke-width="9"/>'
             f'<path d="M26 44 a22 22 0 0 1 40 -8" fill="none" stroke="{LAMP}" stroke-width="4.5"/>'
             f'<path d="M70 52 a22 22 0 0 1 -40 8" fill="none" stroke="{NIGHT}" stroke-width="9"/>'
             f'<path d="M70 52 a22 22 0 0 1 -40 8" fill="none" stroke="{LAMP}" stroke-width="4.5"/>'
             f'<path d="M60 28 L72 36 L60 44 Z M36 68 L24 60 L36 52 Z" fill="{LAMP}" {THIN}/>'),
        # 24 warehouse: stacked crates
        24: crate() + f'<rect x="34" y="18" width="28" height="16" fill="{RUST}" {OUT}/>',
        # 25 special attack: a round with a star burst
        25: (f'<path d="M48 14 L56 36 L80 38 L60 52 L68 76 L48 62 L28 76 L36 52 L16 38 L40 36 Z" fill="{DANGER}" {OUT}/>'
             f'<rect x="42" y="36" width="12" height="30" rx="2" fill="{LAMP}" {THIN}/>'),
        # 26 rapid reload: a magazine with a lightning bolt
        26: (f'<path d="M30 22 H54 L58 76 H34 Z" fill="{STEEL}" {OUT}/>'
             f'<path d="M66 18 L54 48 H66 L56 80 L80 42 H68 L76 18 Z" fill="{LAMP}" {OUT}/>'),
        27: grenade(),
        28: syringe(),
        29: shells(),
        30: drone(1), 31: drone(2), 32: drone(3),
        # 33 battle menu: the field radio that calls the shelter for a restart or an
        # evacuation, its aerial sending out red distress waves
        33: (f'<path d="M58 42 L64 30" stroke="{NIGHT}" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="M58 42 L64 30" stroke="{HAZE}" stroke-width="3" stroke-linecap="round"/>'
             f'<rect x="18" y="42" width="50" height="40" rx="6" fill="{OLIVE}" {OUT}/>'
             f'<rect x="24" y="48" width="20" height="28" rx="3" fill="{SLAB}" {THIN}/>'
             + "".join(f'<path d="M27 {y} H41" stroke="{STEEL}" stroke-width="2.5" stroke-linecap="round"/>'
                       for y in (54, 60, 66, 72))
             + f'<circle cx="56" cy="56" r="6" fill="{STEEL}" {THIN}/>'
             f'<path d="M56 56 L59 52" stroke="{SNOW}" stroke-width="2" stroke-linecap="round"/>'
             f'<circle cx="56" cy="72" r="3.5" fill="{DANGER}" {THIN}/>'
             + "".join(f'<path d="M{64 - r * 0.8:.1f} {30 - r * 0.6:.1f} A{r} {r} 0 0 1 {64 + r * 0.8:.1f} {30 - r * 0.6:.1f}" '
                       f'fill="none" stroke="{NIGHT}" stroke-width="6" stroke-linecap="round"/>'
                       f'<path d="M{64 - r * 0.8:.1f} {30 - r * 0.6:.1f} A{r} {r} 0 0 1 {64 + r * 0.8:.1f} {30 - r * 0.6:.1f}" '
                       f'fill="none" stroke="{DANGER}" stroke-width="3" stroke-linecap="round"/>'
                       for r in (8, 16))),
        # 34 research: a flask over a page
        34: (f'<path d="M40 18 h16 v18 l16 30 q3 8 -6 8 h-36 q-9 0 -6 -8 l16 -30 z" fill="{SNOW}" {OUT}/>'
             f'<path d="M30 58 h36 l4 8 q2 6 -5 6 h-34 q-7 0 -5 -6 z" fill="{TOXIC}"/>'
             f'<circle cx="44" cy="48" r="3" fill="{TOXIC}"/><circle cx="53" cy="40" r="2" fill="{TOXIC}"/>'),
        # 35 next wave now: a claw mark with fast-forward arrows
        35: (f'<path d="M22 26 Q30 50 22 74 M36 22 Q44 50 36 78 M50 26 Q58 50 50 74" fill="none" stroke="{NIGHT}" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M22 26 Q30 50 22 74 M36 22 Q44 50 36 78 M50 26 Q58 50 50 74" fill="none" stroke="{DANGER}" stroke-width="4.5" stroke-linecap="round"/>'
             f'<path d="M58 34 L70 48 L58 62 Z M68 34 L80 48 L68 62 Z" fill="{LAMP}" {THIN}/>'),
    }
    return cells.get(i, "")


def interface_cells():
    out = []
    for i in range(36):
        art = icon(i)
        out.append(BUTTON + art if art else "")
    return out


# --- marks, badges and plates ---------------------------------------------------------------
MARKS = [
    (f'<circle cx="32" cy="32" r="26" fill="none" stroke="{NIGHT}" stroke-width="10"/>'
     f'<circle cx="32" cy="32" r="26" fill="none" stroke="{DANGER}" stroke-width="6"/>'
     f'<path d="M20 20 L44 44 M44 20 L20 44" stroke="{NIGHT}" stroke-width="11" stroke-linecap="round"/>'
     f'<path d="M20 20 L44 44 M44 20 L20 44" stroke="{DANGER}" stroke-width="6" stroke-linecap="round"/>'),
    (f'<circle cx="32" cy="32" r="26" fill="none" stroke="{NIGHT}" stroke-width="10"/>'
     f'<circle cx="32" cy="32" r="26" fill="none" stroke="{LAMP}" stroke-width="6"/>'
     f'<path d="M18 33 L28 43 L46 21" fill="none" stroke="{NIGHT}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
     f'<path d="M18 33 L28 43 L46 21" fill="none" stroke="{LAMP}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'),
]


def badge(fill, rim):
    return (f'<rect x="2" y="2" width="92" height="28" rx="8" fill="{NIGHT}"/>'
            f'<rect x="4" y="4" width="88" height="24" rx="6" fill="{rim}"/>'
            f'<rect x="7" y="7" width="82" height="18" rx="4" fill="{fill}"/>'
            f'<rect x="7" y="7" width="82" height="3" fill="#ffffff" opacity="0.35"/>')


BADGES = [badge(SNOW, AMBER), badge(SNOW, STEEL), badge("#e9d6b0", RUST), badge(SNOW, OLIVE),
          badge("#f6dfb3", AMBER), badge("#e6ecef", HAZE), badge("#f3e4c4", LAMP)]
PLATES = [badge(SNOW, AMBER).replace('width="92"', 'width="106"').replace('width="88"', 'width="102"').replace('width="82"', 'width="96"'),
          badge("#f5c9c4", DANGER).replace('width="92"', 'width="106"').replace('width="88"', 'width="102"').replace('width="82"', 'width="96"')]


# --- the backpack's items, each on a round plate ---------------------------------------------
PLATE = (f'<circle cx="48" cy="48" r="44" fill="{SLAB}" stroke="{NIGHT}" stroke-width="3"/>'
         f'<circle cx="48" cy="48" r="39" fill="none" stroke="{AMBER}" stroke-width="3"/>'
         f'<path d="M18 32 A34 34 0 0 1 78 32" fill="none" stroke="#f0c383" stroke-width="2" opacity="0.6"/>')


def kit(size):
    w, h = [(36, 28), (46, 34), (56, 40)][size]
    x, y = 48 - w / 2, 52 - h / 2
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="5" fill="{SNOW}" {OUT}/>'
            f'<rect x="{48 - w / 4 - 2}" y="{y - 7}" width="{w / 2 + 4}" height="9" rx="3" fill="none" {OUT}/>'
            f'<path d="M48 {52 - h / 3} V{52 + h / 3} M{48 - h / 3} 52 H{48 + h / 3}" stroke="{DANGER}" stroke-width="{5 + size * 2}"/>')


ITEMS = [
    # 0 the legend card: a backpack with a close cross
    icon(2) + (f'<circle cx="70" cy="26" r="12" fill="{DANGER}" {THIN}/>'
               f'<path d="M64 20 L76 32 M76 20 L64 32" stroke="{TEXT}" stroke-width="3.5" stroke-linecap="round"/>'),
    grenade(),
    shells(),
    # 3 combat ration: a tin and a spoon
    (f'<rect x="28" y="40" width="40" height="34" rx="4" fill="{OLIVE}" {OUT}/>'
     f'<ellipse cx="48" cy="40" rx="20" ry="6" fill="{HAZE}" {OUT}/>'
     f'<rect x="34" y="52" width="28" height="12" fill="{LAMP}" {THIN}/>'
     f'<path d="M66 16 L56 44" stroke="{NIGHT}" stroke-width="7" stroke-linecap="round"/><path d="M66 16 L56 44" stroke="{SNOW}" stroke-width="3" stroke-linecap="round"/>'),
    syringe(),
    drone(1), drone(2), drone(3),
    # 8 bandage: a roll with a loose end
    (f'<circle cx="42" cy="50" r="20" fill="{SNOW}" {OUT}/><circle cx="42" cy="50" r="7" fill="{HAZE}" {THIN}/>'
     f'<path d="M58 62 L78 72 L74 80 L52 70 Z" fill="{SNOW}" {OUT}/><path d="M62 66 l8 4" stroke="{DANGER}" stroke-width="3"/>'),
    # 9 analgesic: a blister of pills
    (f'<rect x="24" y="30" width="48" height="38" rx="6" fill="{HAZE}" {OUT}/>'
     + "".join(f'<circle cx="{34 + c * 14}" cy="{42 + r * 14}" r="5" fill="{SNOW}" {THIN}/>' for c in range(3) for r in range(2))),
    # 10 radiatin: a vial with the radiation mark
    (f'<rect x="34" y="22" width="28" height="54" rx="6" fill="{LAMP}" {OUT}/>'
     f'<rect x="32" y="16" width="32" height="9" fill="{STEEL}" {OUT}/>'
     f'<circle cx="48" cy="52" r="10" fill="{NIGHT}"/><circle cx="48" cy="52" r="3" fill="{LAMP}"/>'
     f'<path d="M48 52 L43 43 A10 10 0 0 1 53 43 Z M48 52 L58 52 A10 10 0 0 1 53 61 Z M48 52 L43 61 A10 10 0 0 1 38 52 Z" fill="{LAMP}"/>'),
    kit(0), kit(1), kit(2),
]


# --- the vital icons of the legend and the cards' themes -------------------------------------
def vital(i):
    v = {
        0: f'<path d="M18 30 C6 20 10 6 18 10 C26 6 30 20 18 30 Z" fill="{DANGER}" {THIN}/>',  # health
        1: f'<path d="M18 4 L30 9 V18 Q30 28 18 33 Q6 28 6 18 V9 Z" fill="{HAZE}" {THIN}/>',  # armour
        2: f'<path d="M21 3 L9 20 H17 L13 33 L28 14 H19 Z" fill="{LAMP}" {THIN}/>',  # energy
        3: (f'<path d="M10 4 V14 M14 4 V14 M18 4 V14 M10 14 Q14 18 18 14 M14 16 V32" fill="none" stroke="{NIGHT}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M10 4 V14 M14 4 V14 M18 4 V14 M10 14 Q14 18 18 14 M14 16 V32" fill="none" stroke="{SNOW}" stroke-width="2" stroke-linecap="round"/>'
            f'<path d="M24 4 Q30 12 26 20 V32" fill="none" stroke="{NIGHT}" stroke-width="4"/><path d="M24 4 Q30 12 26 20 V32" fill="none" stroke="{SNOW}" stroke-width="2"/>'),  # hunger
        4: f'<path d="M18 3 C10 14 7 20 7 24 A11 11 0 0 0 29 24 C29 20 26 14 18 3 Z" fill="#5aa7d8" {THIN}/>',  # thirst
        5: (f'<path d="M12 4 C6 14 4 18 4 22 A8 8 0 0 0 20 22 C20 18 18 14 12 4 Z" fill="{DANGER}" {THIN}/>'
            f'<path d="M25 14 C21 21 20 23 20 26 A5.5 5.5 0 0 0 31 26 C31 23 30 21 25 14 Z" fill="{DANGER}" {THIN}/>'),  # bleeding
        6: (f'<circle cx="18" cy="18" r="9" fill="{TOXIC}" {THIN}/>'
            + "".join(f'<path d="M{18 + 9 * dx} {18 + 9 * dy} L{18 + 14 * dx} {18 + 14 * dy}" stroke="{NIGHT}" stroke-width="3"/>'
                      for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)])),  # infection
        7: (f'<circle cx="18" cy="18" r="15" fill="{LAMP}" {THIN}/><circle cx="18" cy="18" r="3" fill="{NIGHT}"/>'
            f'<path d="M18 18 L11 6 A14 14 0 0 1 25 6 Z M18 18 L32 18 A14 14 0 0 1 25 30 Z M18 18 L11 30 A14 14 0 0 1 4 18 Z" fill="{NIGHT}"/>'),  # radiation
        8: (f'<path d="M3 15 H24 L30 12 V19 H16 L14 27 H8 L9 19 H3 Z" fill="{STEEL}" {THIN}/>'),  # main weapon
        9: (f'<path d="M6 14 H22 V19 H14 L12 27 H7 L8 19 H6 Z" fill="{STEEL}" {THIN}/>'
            f'<path d="M24 28 L32 6" stroke="{NIGHT}" stroke-width="5" stroke-linecap="round"/><path d="M24 28 L32 6" stroke="{SNOW}" stroke-width="2.5" stroke-linecap="round"/>'),  # additional weapons
        10: (f'<path d="M8 28 L18 20 L28 28 M8 20 L18 12 L28 20 M8 12 L18 4 L28 12" fill="none" stroke="{NIGHT}" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="M8 28 L18 20 L28 28 M8 20 L18 12 L28 20 M8 12 L18 4 L28 12" fill="none" stroke="{LAMP}" stroke-width="3" stroke-linecap="round"/>'),  # armour level
        11: (f'<path d="M18 3 L22 13 L33 13 L24 20 L28 31 L18 24 L8 31 L12 20 L3 13 L14 13 Z" fill="{LAMP}" {THIN}/>'),  # experience
    }[i]
    return f'<circle cx="18" cy="18" r="17" fill="{SLAB}" stroke="{NIGHT}" stroke-width="1.5"/>' + v


PAUSE = (f'<rect width="160" height="90" fill="{NIGHT}" opacity="0.55"/>'
         + "".join(f'<path d="M{x} 0 L{x - 40} 90" stroke="{HAZE}" stroke-width="3" opacity="0.08"/>' for x in range(0, 220, 14)))

BACKDROP = (f'<rect width="100" height="75" fill="{SLAB}"/>'
            f'<rect width="100" height="75" fill="{NIGHT}" opacity="0.35"/>'
            + "".join(f'<path d="M0 {y} H100" stroke="{STEEL}" stroke-width="0.6" opacity="0.35"/>' for y in range(6, 75, 12))
            + f'<rect x="96" width="4" height="75" fill="{AMBER}"/><rect x="95" width="1" height="75" fill="#f0c383"/>')


strip("ris_Interf", 96, 96, interface_cells(),
      "The bottom bars' buttons: a steel button with an amber rim and one object, by frame "
      "(see ris_Interf.toml). Frames without a drawing are not used by any button.")
strip("ris_znach_miss", 64, 64, MARKS, "Frame 0 the refusal mark, frame 1 the active mark.")
strip("r_mnRZ_apg", 96, 32, BADGES, "The count badges under the combat action buttons.")
strip("r_mnRZ_apg2", 110, 32, PLATES, "The backpack cards' count plate: frame 0 enough, frame 1 short.")
strip("r_ryczak", 96, 96, [PLATE + c for c in ITEMS], "The backpack's items, one per card (see r_ryczak.toml).")
strip("r_zn_vital", 36, 36, [vital(i) for i in range(12)], "The vital icons of the backpack legend (see r_zn_vital.toml).")
strip("ui_pause", 160, 90, [PAUSE], "The pause overlay, stretched over the whole view.")
strip("ui_backdrop", 100, 75, [BACKDROP], "The storage screens' backdrop: dark steel with an amber right edge, stretched.")

# --- the frame round the bars over a soldier's head: main weapon above, secondary below ------
TAB_RR = (f'<rect x="0.5" y="0.5" width="55" height="19" rx="3" fill="{NIGHT}" opacity="0.85"/>'
          f'<rect x="2.5" y="2.5" width="51" height="15" rx="2" fill="none" stroke="{AMBER}" stroke-width="1.2"/>'
          f'<rect x="3.5" y="3.5" width="49" height="1" fill="#f0c383" opacity="0.6"/>'
          f'<path d="M4 10 H52" stroke="{NIGHT}" stroke-width="2"/>')
strip("ui_soldier_bars", 56, 20, [TAB_RR], "The frame behind a soldier's magazine and energy bars.")
