"""Draws the tutorial's pointing hand (ui_pointer.svg): a gloved hand that comes in from the
upper right at a slant towards the point it shows, presses down on it and sends a ring out
round it. The fingertip stops a little short of the point, so that the word or the small
figure right at the point stays in sight under the hand. Sixteen frames make one beat; the
point shown is each cell's origin, and the game turns the cell about it. Run it after changing
the drawing here."""
import math
import pathlib

HERE = pathlib.Path(__file__).parent
NIGHT, SLAB, STEEL, HAZE, LAMP = "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#ffc46b"
SKIN, SKIN_SHADE, SKIN_DEEP, SKIN_LIGHT = "#ffc46b", "#e9a957", "#d99a45", "#ffe6b3"

W, H = 130, 106        # one cell
POINT = (22, 84)         # the point shown, in every cell: the sheet's origin
TILT = 45                # degrees the hand leans to the right of straight down
# How far short of the point the fingertip stops when pressed, along the finger.
STANDOFF = 16
TIP = (POINT[0] + STANDOFF * math.sin(math.radians(TILT)), POINT[1] - STANDOFF * math.cos(math.radians(TILT)))
# How far the hand is lifted off the point along its own axis, frame by frame: it settles
# onto the point, presses, and rises again as the ring goes out.
LIFT = [14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 2, 0, 0, 3, 7]
# The ring that a press sends out: (frame, radius, opacity).
RINGS = {12: (6, 0.95), 13: (10, 0.8), 14: (14, 0.55), 15: (18, 0.3)}

# The hand pointing straight down, fingertip at (0, 0), drawn from the back: the pointing
# finger, three folded fingers, the thumb tucked behind, and the cuff of a work glove.
HAND = f"""
<g id="hand" stroke="{NIGHT}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">
  <path d="M5 -42 C11 -40 16 -36 17 -31 C18 -27 14 -25 11 -27 C7 -30 3 -34 0 -36 Z" fill="{SKIN_SHADE}"/>
  <path d="M-7 -36 C-9 -46 -8 -55 -3 -62 L26 -62 C31 -56 33 -48 32 -40 C31 -34 26 -31 20 -31 L6 -31 C0 -31 -6 -32 -7 -36 Z" fill="{SKIN}"/>
  <path d="M-3 -62 L26 -62 C29 -57 31 -52 32 -46 C24 -52 10 -54 -4 -54 Z" fill="{SKIN_LIGHT}" stroke="none" opacity="0.55"/>
  <rect x="6" y="-41" width="10" height="14" rx="5" fill="{SKIN}"/>
  <rect x="15" y="-42" width="9.5" height="13.5" rx="4.75" fill="{SKIN_SHADE}"/>
  <rect x="23.5" y="-44" width="8.5" height="12.5" rx="4.25" fill="{SKIN_DEEP}"/>
  <rect x="-6.5" y="-42" width="13" height="42" rx="6.5" fill="{SKIN}"/>
  <path d="M2.5 -2.2 C5 -3.2 6 -5.5 6 -7 L6 -40 C4 -41 2.5 -41 1.5 -41 Z" fill="{SKIN_DEEP}" stroke="none"/>
  <path d="M-3.5 -20 L4.5 -20 M-3.5 -27 L4.5 -27" fill="none" stroke="#b97a35" stroke-width="1.5"/>
  <path d="M-2.5 -5.5 C-2.5 -2.5 3.5 -2.5 3.5 -5.5 L3.5 -8 L-2.5 -8 Z" fill="{SKIN_LIGHT}" stroke-width="1.2"/>
  <rect x="-8" y="-74" width="37" height="12" rx="3" fill="{STEEL}"/>
  <path d="M-6 -71 L27 -71" fill="none" stroke="{HAZE}" stroke-width="1.5"/>
  <path d="M-6 -65.5 L27 -65.5" fill="none" stroke="{SLAB}" stroke-width="1.5"/>
</g>"""


def cell(frame):
    parts = []
    if frame in RINGS:
        r, a = RINGS[frame]
        parts.append(f'<circle cx="{POINT[0]}" cy="{POINT[1]}" r="{r + 1.5}" fill="none" stroke="{NIGHT}" '
                     f'stroke-width="2" opacity="{a:.2f}"/>')
        parts.append(f'<circle cx="{POINT[0]}" cy="{POINT[1]}" r="{r}" fill="none" stroke="{LAMP}" '
                     f'stroke-width="3" opacity="{a:.2f}"/>')
    # Lifted along the finger's own axis, towards the upper right.
    lean = math.radians(TILT)
    dx, dy = LIFT[frame] * math.sin(lean), -LIFT[frame] * math.cos(lean)
    parts.append(f'<use href="#hand" transform="translate({TIP[0] + dx:.2f} {TIP[1] + dy:.2f}) '
                 f'rotate({TILT})"/>')
    return "".join(parts)


def main():
    cells = [f'  <g transform="translate({i * W} 0)">{cell(i)}</g>' for i in range(len(LIFT))]
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * len(cells)}" height="{H}" '
           f'viewBox="0 0 {W * len(cells)} {H}">\n'
           f'  <!-- The tutorial\'s pointing hand, the point it shows at ({POINT[0]}, {POINT[1]}) in every '
           f'cell; written by ui_pointer.py. -->\n'
           f'  <defs>{HAND}\n  </defs>\n' + "\n".join(cells) + "\n</svg>\n")
    (HERE / "ui_pointer.svg").write_text(svg)


main()
