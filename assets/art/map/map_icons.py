"""Draws the map points' markers (map_node.svg, one per location type) and the marks around
them (map_marks.svg). Run it after changing a drawing here."""
import pathlib

HERE = pathlib.Path(__file__).parent
SLAB, STEEL, HAZE, SNOW, LAMP, RUST, OLIVE, DANGER, NIGHT = (
    "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee", "#ffc46b", "#a4552f", "#66753f", "#d8433a", "#0e141b")
OUT = f'stroke="{NIGHT}" stroke-width="2.5" stroke-linejoin="round"'

# Each location type's object, drawn in an 80 x 80 cell about its centre (40, 40).
TYPES = [
    # 1 town: two houses
    f'<path d="M18,52 v-14 l9,-9 l9,9 v14 z M38,52 v-20 l11,-10 l11,10 v20 z" fill="{SNOW}" {OUT}/>'
    f'<rect x="45" y="40" width="7" height="12" fill="{LAMP}"/>',
    # 2 farmstead: barn and silo
    f'<path d="M16,54 v-16 l14,-10 l14,10 v16 z" fill="{RUST}" {OUT}/>'
    f'<path d="M48,54 v-26 a8,8 0 0 1 16,0 v26 z" fill="{SNOW}" {OUT}/>',
    # 3 factory: saw roof and chimney
    f'<path d="M14,56 v-18 l10,-8 v8 l10,-8 v8 l10,-8 v8 h6 v-18 h8 v36 z" fill="{HAZE}" {OUT}/>'
    f'<path d="M50,16 q6,-6 12,0" fill="none" stroke="{SNOW}" stroke-width="3"/>',
    # 4 depot: stacked crates
    f'<path d="M16,56 v-16 h22 v16 z M42,56 v-16 h22 v16 z M29,40 v-16 h22 v16 z" fill="{OLIVE}" {OUT}/>',
    # 5 ruins: broken blocks
    f'<path d="M16,56 v-20 l6,-4 l4,8 l4,-14 v30 z M36,56 v-30 l8,6 l6,-10 l6,8 v26 z" fill="{STEEL}" {OUT}/>'
    f'<path d="M10,58 h60" stroke="{SNOW}" stroke-width="4"/>',
    # 6 port: anchor
    f'<path d="M40,18 v36 M28,28 h24 M22,44 q18,22 36,0" fill="none" stroke="{NIGHT}" stroke-width="9" stroke-linecap="round"/>'
    f'<path d="M40,18 v36 M28,28 h24 M22,44 q18,22 36,0" fill="none" stroke="{SNOW}" stroke-width="5" stroke-linecap="round"/>'
    f'<circle cx="40" cy="16" r="5" fill="{SNOW}" {OUT}/>',
    # 7 airport: a plane seen from above
    f'<path d="M40,12 l5,16 l20,10 v5 l-20,-4 l-2,14 l7,6 v4 l-10,-3 l-10,3 v-4 l7,-6 l-2,-14 l-20,4 v-5 l20,-10 z" fill="{SNOW}" {OUT}/>',
    # 8 military post: tower and flag
    f'<path d="M26,58 l6,-28 h16 l6,28 z" fill="{OLIVE}" {OUT}/><rect x="28" y="22" width="24" height="9" fill="{STEEL}" {OUT}/>'
    f'<path d="M40,22 v-10 h12 l-4,4 l4,4 h-12" fill="{DANGER}" {OUT}/>',
    # 9 shelter site: a bunker dome with a warm door
    f'<path d="M12,56 a28,26 0 0 1 56,0 z" fill="{STEEL}" {OUT}/><path d="M33,56 v-12 a7,7 0 0 1 14,0 v12 z" fill="{LAMP}" {OUT}/>'
    f'<path d="M18,40 q22,-22 44,0" fill="none" stroke="{SNOW}" stroke-width="4"/>',
    # 10 laboratory: flask
    f'<path d="M34,16 h12 v14 l14,24 q2,5 -4,5 h-32 q-6,0 -4,-5 l14,-24 z" fill="{SNOW}" {OUT}/>'
    f'<path d="M26,46 h28 l5,9 q1,3 -3,3 h-32 q-4,0 -3,-3 z" fill="#9bd14a"/>',
]


def plate(i):
    return (f'<g transform="translate({80 * i},0)"><circle cx="40" cy="40" r="36" fill="{SLAB}" stroke="{LAMP}" '
            f'stroke-width="3"/><circle cx="40" cy="40" r="31" fill="none" stroke="{STEEL}" stroke-width="2"/>'
            f'{TYPES[i]}</g>')


# Marks, 64 x 64 each about (32, 32): 0 value plate, 1 danger, 2 richness spent, 3 richness,
# 4 travel arrow, 5 monster level, 6 signal beacon, 7 the ring that shows where the squad is.
MARKS = [
    f'<rect x="2" y="20" width="60" height="24" rx="4" fill="{SLAB}" stroke="{LAMP}" stroke-width="2"/>',
    f'<path d="M32,14 l18,32 h-36 z" fill="{DANGER}" {OUT}/><path d="M32,24 v12 M32,40 v2" stroke="{SNOW}" stroke-width="4"/>',
    f'<path d="M20,44 l12,-22 l12,22 z" fill="{STEEL}" {OUT}/>',
    f'<path d="M32,16 l5,11 l12,1 l-9,8 l3,12 l-11,-6 l-11,6 l3,-12 l-9,-8 l12,-1 z" fill="{LAMP}" {OUT}/>',
    f'<path d="M20,8 h24 v22 h10 l-22,26 l-22,-26 h10 z" fill="{LAMP}" {OUT}/>',
    # the monster level's ghost stands on a round plate of its own, as the supplies icon does,
    # so that a road or the land under it never runs into its outline
    f'<circle cx="32" cy="32" r="17" fill="{SLAB}" stroke="{NIGHT}" stroke-width="2.5"/>'
    f'<circle cx="32" cy="32" r="14.5" fill="none" stroke="{STEEL}" stroke-width="1.5"/>'
    f'<g transform="translate(32,32) scale(0.78) translate(-32,-32)">'
    f'<path d="M22,44 q-6,-20 10,-26 q16,6 10,26 l-4,-6 l-6,8 l-6,-8 z" fill="{HAZE}" {OUT}/>'
    f'<circle cx="27" cy="30" r="3" fill="{DANGER}"/><circle cx="37" cy="30" r="3" fill="{DANGER}"/></g>',
    f'<circle cx="32" cy="32" r="26" fill="none" stroke="{LAMP}" stroke-width="5"/>'
    f'<circle cx="32" cy="32" r="14" fill="{LAMP}" fill-opacity="0.6" {OUT}/>',
    f'<circle cx="32" cy="32" r="28" fill="none" stroke="{NIGHT}" stroke-width="7"/>'
    f'<circle cx="32" cy="32" r="28" fill="none" stroke="{LAMP}" stroke-width="4"/>',
]


# The map's icon strip, 64 x 64 each on a plate: 0 compass, 1 clock, 2 fuel can, 3 pack, 4 radio.
STRIP = [
    f'<path d="M32,12 l6,20 l-6,20 l-6,-20 z" fill="{SNOW}" {OUT}/><path d="M32,12 l6,20 h-12 z" fill="{DANGER}"/>',
    f'<circle cx="32" cy="32" r="18" fill="{SNOW}" {OUT}/><path d="M32,20 v12 l8,6" fill="none" stroke="{NIGHT}" stroke-width="4"/>',
    f'<path d="M20,20 h18 l8,8 v20 h-26 z" fill="{RUST}" {OUT}/><path d="M40,14 h8 v8" fill="none" stroke="{NIGHT}" stroke-width="3"/>',
    f'<path d="M20,24 q12,-12 24,0 v22 h-24 z" fill="{OLIVE}" {OUT}/><rect x="26" y="32" width="12" height="8" fill="{STEEL}" {OUT}/>',
    f'<rect x="18" y="26" width="28" height="20" rx="3" fill="{STEEL}" {OUT}/><path d="M40,26 l6,-14" stroke="{NIGHT}" stroke-width="3"/>'
    f'<circle cx="27" cy="36" r="5" fill="{LAMP}" {OUT}/>',
]


def strip_icon(i):
    return (f'<g transform="translate({64 * i},0)"><rect x="3" y="3" width="58" height="58" rx="8" fill="{SLAB}" '
            f'stroke="{LAMP}" stroke-width="2"/>{STRIP[i]}</g>')


def main():
    body = "\n".join(plate(i) for i in range(len(TYPES)))
    (HERE / "map_node.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{80 * len(TYPES)}" height="80" '
        f'viewBox="0 0 {80 * len(TYPES)} 80">\n<!-- Written by map_icons.py. -->\n{body}\n</svg>\n')
    body = "\n".join(f'<g transform="translate({64 * i},0)">{m}</g>' for i, m in enumerate(MARKS))
    (HERE / "map_marks.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{64 * len(MARKS)}" height="64" '
        f'viewBox="0 0 {64 * len(MARKS)} 64">\n<!-- Written by map_icons.py. -->\n{body}\n</svg>\n')
    body = "\n".join(strip_icon(i) for i in range(len(STRIP)))
    (HERE / "map_strip.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{64 * len(STRIP)}" height="64" '
        f'viewBox="0 0 {64 * len(STRIP)} 64">\n<!-- Written by map_icons.py. -->\n{body}\n</svg>\n')


if __name__ == "__main__":
    main()
