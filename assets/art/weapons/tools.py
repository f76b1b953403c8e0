"""Writes the work tools a soldier holds: tool_hammer, tool_shovel, tool_axe and tool_crowbar,
each with its origin at the grip and its head pointing along +x, as the weapons' in-hand
sprites are. Run it after changing a drawing here."""
import pathlib

HERE = pathlib.Path(__file__).parent
NIGHT, STEEL, HAZE, SNOW, RUST = "#0e141b", "#4b5660", "#7f95a8", "#dfe8ee", "#a4552f"
WOOD, WOOD_DARK = "#8a6440", "#5e4129"
OUT = f'stroke="{NIGHT}" stroke-width="1" stroke-linejoin="round" stroke-linecap="round"'


def handle(x0, x1, y, w=3.2, fill=WOOD):
    return (f'<rect x="{x0}" y="{y - w / 2}" width="{x1 - x0}" height="{w}" rx="{w / 2}" fill="{fill}" {OUT}/>'
            f'<line x1="{x0 + 1}" y1="{y - w / 4}" x2="{x1 - 1}" y2="{y - w / 4}" stroke="#ffffff" stroke-width="0.5" opacity="0.3"/>')


# name: (width, height, origin, drawing); the grip sits 3 px in from the left end.
TOOLS = {
    "hammer": (26, 14, (3, 8),
               handle(0.5, 21, 8) +
               f'<rect x="18" y="1" width="6" height="12" rx="1" fill="{STEEL}" {OUT}/>'
               f'<rect x="18.6" y="1.6" width="1.6" height="10.8" fill="{HAZE}" opacity="0.8"/>'),
    "shovel": (40, 14, (3, 7),
               handle(0.5, 28, 7) +
               f'<rect x="0.5" y="4.6" width="4" height="4.8" rx="1" fill="{WOOD_DARK}" {OUT}/>'
               f'<path d="M27 5.5 L29 3 L36 1.5 Q39.5 7 36 12.5 L29 11 L27 8.5 Z" fill="{HAZE}" {OUT}/>'
               f'<path d="M30 4 L35.5 2.8" stroke="{SNOW}" stroke-width="0.8" opacity="0.8"/>'),
    "axe": (32, 16, (3, 9),
            handle(0.5, 29, 9, 3.4) +
            f'<path d="M22 7 L24 2 Q30 1 31 5 L31 11 Q30 15 24 14 L22 11 Z" fill="{STEEL}" {OUT}/>'
            f'<path d="M30.2 4 L30.2 12" stroke="{SNOW}" stroke-width="1" opacity="0.85"/>'),
    "crowbar": (36, 14, (3, 8),
                f'<path d="M1 8 L30 8 Q34 8 34 4 L33 2.5" fill="none" stroke="{NIGHT}" stroke-width="3.6" stroke-linecap="round"/>'
                f'<path d="M1 8 L30 8 Q34 8 34 4 L33 2.5" fill="none" stroke="{RUST}" stroke-width="2" stroke-linecap="round"/>'
                f'<path d="M1 8 L-0.5 10" stroke="{NIGHT}" stroke-width="3.2" stroke-linecap="round"/>'
                f'<path d="M3 7.4 L29 7.4" stroke="#d9875b" stroke-width="0.5" opacity="0.8"/>'),
}

for name, (w, h, (ox, oy), body) in TOOLS.items():
    (HERE / f"tool_{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f'  <!-- The {name} in a soldier\'s hand: written by tools.py, edit the drawing there -->\n'
        f'  {body}\n</svg>\n')
    (HERE / f"tool_{name}.toml").write_text(
        f"# The {name} as a soldier holds it at work: origin at the grip. Written by tools.py.\n"
        f"frames = 1\nsize = [{w}, {h}]\norigin = [{ox}, {oy}]\nbake_scale = 3\n")
