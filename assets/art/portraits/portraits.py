#!/usr/bin/env python3
"""Writes ris_person.svg: the dialogue's speaker busts, one cell per speaker code (frame =
code - 1). Each look is a row of the table below: outfit, skin, hair and the marks of age and
trade. Edit the table or a drawing function and run this script again.

After the busts come their outlines, one cell each (frame = code - 1 + the number of looks):
the same bust in flat white, its edge widened a little. The dialogue draws a listening
speaker's outline a shade larger, tinted light grey, under his black silhouette, so that a
thin light rim keeps him a person against the dark frame. A tint only darkens a picture's own
colours, so the rim needs a white picture of its own."""

import re

W, H = 220, 230
OUTLINE = "#0e141b"

# code, name, outfit, trim, skin, hair, hair style, age (0 young .. 2 old), gear
LOOKS = [
    (1, "TONI", "#66753f", "#4b5660", "#c9a585", "#3a2c22", "crop", 1, "helmet_off"),
    (2, "SONIA", "#4b5660", "#66753f", "#d8b59a", "#7a3b1f", "ponytail", 0, "headset"),
    (3, "JESS", "#66753f", "#a4552f", "#b68a6a", "#1c1a18", "bob", 0, "scarf"),
    (4, "SID", "#5a4a3a", "#66753f", "#9a735a", "#2b2b2b", "shaved", 1, "beard"),
    (5, "LEON", "#4b5660", "#1c232b", "#e0c0a4", "#bfa070", "swept", 0, "goggles"),
    (6, "NAKI", "#5e6f5a", "#ffc46b", "#c9a27f", "#1c232b", "side", 0, "signaller"),
    (7, "ALICE", "#3a4d61", "#ffc46b", "#e2c3a8", "#a4552f", "bun", 1, "operator"),
    (8, "CLAIR", "#6d3b52", "#dfe8ee", "#d9b99c", "#e0d2a0", "long", 1, "coat"),
    (9, "ALEX", "#a4552f", "#4b5660", "#c69c7c", "#4a3526", "messy", 0, "goggles"),
    (10, "HANK", "#3c4a3a", "#9a8f7c", "#b98f70", "#8a8a8a", "receding", 2, "moustache"),
    (11, "UGO", "#5b6b7a", "#ffc46b", "#a8805f", "#222222", "crop", 1, "apron"),
    (12, "GUARD", "#404b57", "#d8433a", "#bf9a7c", "#4b5660", "cap", 1, "vest"),
    (13, "GIRL", "#9bd14a", "#66753f", "#e6c8ae", "#6a4a2a", "pigtails", 0, "none"),
    (14, "stranger", "#dfe8ee", "#9bd14a", "#dfe8ee", "#dfe8ee", "hood", 1, "gasmask"),
    (15, "ModS-1452", "#4b5660", "#d8433a", "#7f95a8", "#4b5660", "robot", 0, "robot"),
    (16, "MONSTER GIRL", "#4d5a3a", "#9bd14a", "#8fa37a", "#3d2b1f", "wild", 0, "veins"),
    (17, "HANK, later", "#2e3a2e", "#d8433a", "#b08868", "#9a9a9a", "receding", 2, "bandage"),
    (18, "GENERAL", "#3b4a2c", "#ffc46b", "#c09c80", "#7a7a7a", "beret", 2, "medals"),
]


def shade(hex_colour, k):
    """The colour darkened (k < 1) or lightened (k > 1)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    f = (lambda c: min(255, int(c * k))) if k <= 1 else (lambda c: min(255, int(c + (255 - c) * (k - 1))))
    return "#%02x%02x%02x" % (f(r), f(g), f(b))


def shoulders(outfit, trim, gear):
    parts = [f'<path d="M16 230 C20 180 52 166 84 160 L136 160 C168 166 200 180 204 230 Z" fill="{outfit}" '
             f'stroke="{OUTLINE}" stroke-width="4"/>',
             f'<path d="M30 196 C50 176 70 170 88 168" fill="none" stroke="{shade(outfit, 1.35)}" stroke-width="4"/>',
             f'<path d="M84 160 L110 196 L136 160" fill="{shade(outfit, 0.7)}" stroke="{OUTLINE}" stroke-width="3"/>']
    if gear in ("vest", "helmet_off", "medals"):
        parts.append(f'<rect x="56" y="184" width="108" height="46" rx="6" fill="{shade(outfit, 0.8)}" '
                     f'stroke="{OUTLINE}" stroke-width="3"/>')
    if gear == "medals":
        for i, c in enumerate(("#ffc46b", "#d8433a", "#7f95a8")):
            parts.append(f'<rect x="{70 + 14 * i}" y="192" width="10" height="14" fill="{c}" stroke="{OUTLINE}" '
                         f'stroke-width="2"/>')
        parts.append(f'<path d="M40 176 L70 170" stroke="{trim}" stroke-width="6"/>'
                     f'<path d="M180 176 L150 170" stroke="{trim}" stroke-width="6"/>')
    if gear == "medic":
        parts.append('<rect x="140" y="190" width="26" height="26" fill="#dfe8ee" stroke="#0e141b" stroke-width="2"/>'
                     '<path d="M153 195 V211 M145 203 H161" stroke="#d8433a" stroke-width="5"/>')
    if gear == "apron":
        parts.append(f'<path d="M70 230 L76 178 L144 178 L150 230 Z" fill="{trim}" opacity="0.85" '
                     f'stroke="{OUTLINE}" stroke-width="3"/>')
    if gear == "operator":
        # The operator's jacket: piping along both shoulder seams, so its dark cloth keeps its
        # shape against the frame.
        edge = shade(outfit, 1.55)
        parts.append(f'<path d="M23 222 C28 186 56 173 86 167" fill="none" stroke="{edge}" stroke-width="2.5" '
                     f'stroke-linecap="round"/>')
        parts.append(f'<path d="M197 222 C192 186 164 173 134 167" fill="none" stroke="{edge}" stroke-width="2.5" '
                     f'stroke-linecap="round"/>')
    if gear == "coat":
        parts.append(f'<path d="M84 160 L98 230 M136 160 L122 230" stroke="{trim}" stroke-width="6"/>')
    if gear == "scarf":
        parts.append(f'<path d="M80 158 C100 172 120 172 140 158 L144 172 C120 188 100 188 76 172 Z" fill="{trim}" '
                     f'stroke="{OUTLINE}" stroke-width="3"/>')
    # A shoulder patch in the trim colour: the squad's or the trade's mark.
    parts.append(f'<rect x="24" y="198" width="18" height="12" fill="{trim}" stroke="{OUTLINE}" stroke-width="2"/>')
    return parts


def hair_back(hair, style):
    if style in ("long", "wild"):
        return [f'<path d="M64 70 C60 130 62 170 74 176 L146 176 C158 170 160 130 156 70 Z" fill="{shade(hair, 0.8)}" '
                f'stroke="{OUTLINE}" stroke-width="3"/>']
    if style == "ponytail":
        return [f'<path d="M150 70 C176 90 176 140 160 160 C158 130 152 110 146 96 Z" fill="{shade(hair, 0.8)}" '
                f'stroke="{OUTLINE}" stroke-width="3"/>']
    if style == "pigtails":
        return [f'<ellipse cx="60" cy="112" rx="12" ry="24" fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>',
                f'<ellipse cx="160" cy="112" rx="12" ry="24" fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>']
    if style == "bun":
        return [f'<circle cx="110" cy="30" r="18" fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>']
    return []


def head(skin, style):
    if style == "robot":
        return [f'<rect x="70" y="44" width="80" height="104" rx="14" fill="{skin}" stroke="{OUTLINE}" stroke-width="4"/>',
                f'<rect x="100" y="146" width="20" height="18" fill="{shade(skin, 0.6)}" stroke="{OUTLINE}" stroke-width="3"/>']
    return [f'<rect x="98" y="136" width="24" height="30" fill="{shade(skin, 0.85)}" stroke="{OUTLINE}" stroke-width="3"/>',
            f'<ellipse cx="68" cy="104" rx="8" ry="12" fill="{shade(skin, 0.9)}" stroke="{OUTLINE}" stroke-width="3"/>',
            f'<ellipse cx="152" cy="104" rx="8" ry="12" fill="{shade(skin, 0.9)}" stroke="{OUTLINE}" stroke-width="3"/>',
            f'<path d="M70 92 C70 58 88 44 110 44 C132 44 150 58 150 92 C150 128 134 150 110 150 C86 150 70 128 70 92 Z" '
            f'fill="{skin}" stroke="{OUTLINE}" stroke-width="4"/>',
            f'<path d="M138 70 C146 84 146 110 138 128" fill="none" stroke="{shade(skin, 0.85)}" stroke-width="6"/>']


def face(skin, hair, age, style, gear):
    if style == "robot":
        return ['<rect x="80" y="76" width="60" height="18" rx="4" fill="#0e141b"/>',
                '<rect x="88" y="80" width="14" height="10" fill="#d8433a"/>',
                '<rect x="118" y="80" width="14" height="10" fill="#d8433a"/>',
                '<path d="M86 118 H134 M86 126 H134" stroke="#0e141b" stroke-width="3"/>',
                '<path d="M110 44 V24" stroke="#0e141b" stroke-width="4"/><circle cx="110" cy="22" r="5" fill="#d8433a"/>']
    if gear == "gasmask":
        return ['<rect x="78" y="78" width="64" height="22" rx="10" fill="#0e141b"/>',
                '<ellipse cx="94" cy="89" rx="10" ry="7" fill="#7f95a8"/>',
                '<ellipse cx="126" cy="89" rx="10" ry="7" fill="#7f95a8"/>',
                '<rect x="96" y="110" width="28" height="30" rx="8" fill="#4b5660" stroke="#0e141b" stroke-width="3"/>',
                '<circle cx="110" cy="125" r="7" fill="#1c232b"/>']
    dark = OUTLINE
    eye = "#9bd14a" if gear == "veins" else dark
    p = [f'<path d="M84 82 L100 80 M120 80 L136 82" stroke="{shade(hair, 0.7)}" stroke-width="5" stroke-linecap="round"/>',
         f'<ellipse cx="93" cy="94" rx="5" ry="{4 if age < 2 else 3}" fill="{eye}"/>',
         f'<ellipse cx="127" cy="94" rx="5" ry="{4 if age < 2 else 3}" fill="{eye}"/>',
         f'<path d="M110 98 L104 118 L114 118" fill="none" stroke="{shade(skin, 0.65)}" stroke-width="3"/>',
         f'<path d="M98 132 C106 136 114 136 122 132" fill="none" stroke="{shade(skin, 0.5)}" stroke-width="3"/>']
    if age >= 1:
        p.append(f'<path d="M86 104 L92 108 M134 104 L128 108" stroke="{shade(skin, 0.75)}" stroke-width="2"/>')
    if age >= 2:
        p.append(f'<path d="M88 66 H132 M92 72 H128" stroke="{shade(skin, 0.75)}" stroke-width="2"/>'
                 f'<path d="M96 126 L92 134 M124 126 L128 134" stroke="{shade(skin, 0.7)}" stroke-width="2"/>')
    if gear == "beard":
        p.append(f'<path d="M76 110 C80 150 96 158 110 158 C124 158 140 150 144 110 C136 130 124 140 110 140 '
                 f'C96 140 84 130 76 110 Z" fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>')
    if gear == "signaller":
        # A day's stubble along the jaw.
        p.append(f'<path d="M78 116 C84 140 96 148 110 148 C124 148 136 140 142 116 C134 132 124 138 110 138 '
                 f'C96 138 86 132 78 116 Z" fill="{shade(skin, 0.8)}"/>')
    if gear == "moustache":
        p.append(f'<path d="M96 126 C104 120 116 120 124 126 L120 130 C114 126 106 126 100 130 Z" fill="{hair}" '
                 f'stroke="{OUTLINE}" stroke-width="2"/>')
    if gear == "veins":
        p.append('<path d="M76 100 L86 112 L82 124 M144 96 L134 110 L140 122" stroke="#66753f" stroke-width="3" fill="none"/>'
                 '<path d="M100 130 L104 136 L110 130 L116 136 L120 130" stroke="#0e141b" stroke-width="2" fill="none"/>')
    if gear == "bandage":
        p.append('<path d="M72 74 C96 66 124 66 148 74 L148 86 C124 78 96 78 72 86 Z" fill="#dfe8ee" '
                 'stroke="#0e141b" stroke-width="3"/><circle cx="132" cy="78" r="4" fill="#d8433a"/>'
                 '<path d="M120 114 L136 128" stroke="#a4552f" stroke-width="3"/>')
    return p


def hair_front(hair, style):
    o = f'stroke="{OUTLINE}" stroke-width="3"'
    hi = shade(hair, 1.4)
    shapes = {
        "crop": f'<path d="M70 84 C68 52 88 38 110 38 C132 38 152 52 150 84 C140 66 124 60 110 60 C96 60 80 66 70 84 Z" fill="{hair}" {o}/>',
        "shaved": f'<path d="M72 78 C74 52 90 42 110 42 C130 42 146 52 148 78 C136 64 84 64 72 78 Z" fill="{shade(hair, 1.2)}" {o}/>',
        "bob": f'<path d="M66 116 C60 60 84 36 110 36 C136 36 160 60 154 116 L144 116 C146 84 134 62 110 62 C90 62 76 80 76 116 Z" fill="{hair}" {o}/>',
        "side": f'<path d="M70 90 C64 54 88 38 112 38 C136 38 154 54 150 90 C146 74 140 64 128 60 C116 70 96 72 80 66 C76 72 72 80 70 90 Z" fill="{hair}" {o}/>',
        "swept": f'<path d="M70 86 C64 50 90 32 118 36 C142 40 156 58 150 86 C140 64 120 56 96 66 C84 70 76 78 70 86 Z" fill="{hair}" {o}/>',
        "long": f'<path d="M68 100 C62 54 86 34 110 34 C134 34 158 54 152 100 C146 72 132 58 110 58 C92 58 76 70 68 100 Z" fill="{hair}" {o}/>',
        "ponytail": f'<path d="M70 86 C66 52 88 36 110 36 C132 36 154 52 150 86 C138 64 122 58 110 58 C96 58 80 66 70 86 Z" fill="{hair}" {o}/>',
        "bun": f'<path d="M70 88 C66 54 88 40 110 40 C132 40 154 54 150 88 C140 64 124 58 110 58 C96 58 80 64 70 88 Z" fill="{hair}" {o}/>',
        "messy": f'<path d="M68 88 L64 60 L80 62 L78 42 L96 50 L104 30 L116 48 L132 34 L136 54 L154 50 L148 70 L156 86 C140 66 80 66 68 88 Z" fill="{hair}" {o}/>',
        "receding": f'<path d="M70 96 C66 70 70 60 78 56 L84 80 Z M150 96 C154 70 150 60 142 56 L136 80 Z" fill="{hair}" {o}/>',
        "cap": f'<path d="M66 76 C66 44 88 32 110 32 C132 32 154 44 154 76 Z" fill="#2c333b" {o}/><path d="M60 76 H164 L156 86 H64 Z" fill="#1c232b" {o}/><rect x="102" y="44" width="16" height="14" fill="#ffc46b"/>',
        "pigtails": f'<path d="M70 88 C66 52 88 38 110 38 C132 38 154 52 150 88 C144 70 128 60 110 60 C92 60 76 70 70 88 Z" fill="{hair}" {o}/>',
        "hood": f'<path d="M56 150 C50 70 76 30 110 30 C144 30 170 70 164 150 L148 150 C152 96 140 60 110 60 C80 60 68 96 72 150 Z" fill="#dfe8ee" {o}/><path d="M74 62 C90 50 130 50 146 62" stroke="#9bd14a" stroke-width="5" fill="none"/>',
        "robot": "",
        "wild": f'<path d="M62 100 L56 70 L72 72 L66 46 L86 54 L92 30 L108 48 L122 28 L130 50 L150 40 L148 64 L166 70 L156 100 C146 70 130 60 110 60 C90 60 72 72 62 100 Z" fill="{hair}" {o}/>',
        "beret": f'<path d="M64 74 C60 46 90 30 120 34 C148 38 162 54 158 70 C150 76 80 80 64 74 Z" fill="#66753f" {o}/><circle cx="88" cy="60" r="8" fill="#ffc46b" stroke="#0e141b" stroke-width="2"/>',
    }
    p = [shapes[style]] if shapes[style] else []
    if style not in ("robot", "hood", "cap", "beret", "receding"):
        p.append(f'<path d="M90 46 C100 42 114 42 124 46" stroke="{hi}" stroke-width="3" fill="none"/>')
    return p


def gear_over(gear, trim):
    if gear == "signaller":
        # The radio man: his headset, and round glasses over the eyes.
        return gear_over("headset", trim) + [
            '<circle cx="93" cy="94" r="11" fill="#7f95a8" fill-opacity="0.25" stroke="#0e141b" stroke-width="3"/>',
            '<circle cx="127" cy="94" r="11" fill="#7f95a8" fill-opacity="0.25" stroke="#0e141b" stroke-width="3"/>',
            '<path d="M104 93 C108 90 112 90 116 93 M82 92 L72 88 M138 92 L148 88" stroke="#0e141b" '
            'stroke-width="3" fill="none"/>']
    if gear in ("headset", "operator"):
        return ['<path d="M64 100 C60 44 160 44 156 100" stroke="#1c232b" stroke-width="6" fill="none"/>',
                '<rect x="56" y="92" width="16" height="26" rx="5" fill="#4b5660" stroke="#0e141b" stroke-width="3"/>',
                '<path d="M64 116 C66 136 80 140 94 138" stroke="#1c232b" stroke-width="4" fill="none"/>',
                f'<circle cx="96" cy="138" r="5" fill="{trim}"/>']
    if gear == "goggles":
        return ['<path d="M68 66 H152" stroke="#1c232b" stroke-width="7"/>',
                '<rect x="80" y="56" width="26" height="18" rx="6" fill="#7f95a8" stroke="#0e141b" stroke-width="3"/>',
                '<rect x="114" y="56" width="26" height="18" rx="6" fill="#7f95a8" stroke="#0e141b" stroke-width="3"/>']
    if gear == "helmet_off":
        return ['<path d="M150 200 C150 176 196 176 196 200 Z" fill="#66753f" stroke="#0e141b" stroke-width="3"/>']
    return []


def cell(i, look):
    code, name, outfit, trim, skin, hair, style, age, gear = look
    parts = []
    parts += hair_back(hair, style)
    parts += shoulders(outfit, trim, gear)
    parts += head(skin, style)
    parts += face(skin, hair, age, style, gear)
    parts += hair_front(hair, style)
    parts += gear_over(gear, trim)
    body = "\n    ".join(parts)
    return f'  <g id="p{code}" transform="translate({i * W} 0)"><!-- {name} -->\n    {body}\n  </g>'


# How far a bust's outline reaches past its own edge, in cell pixels.
RIM_REACH = 2


def outline_cell(i, look):
    """The bust of `look` in flat white, drawn in cell `i`: every colour turned white and every
    edge widened by RIM_REACH on each side, so that the outline is the bust's shape a little
    grown."""
    body = cell(i, look)
    body = re.sub(r'(fill|stroke)="#[0-9a-fA-F]{6}"', r'\1="#ffffff"', body)
    body = re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{float(m.group(1)) + 2 * RIM_REACH:g}"', body)
    body = body.replace(f'<g id="p{look[0]}" ', f'<g id="r{look[0]}" fill="#ffffff" stroke="#ffffff" '
                        f'stroke-width="{2 * RIM_REACH}" stroke-linejoin="round" ', 1)
    return body


def main():
    cells = "\n".join([cell(i, look) for i, look in enumerate(LOOKS)] +
                      [outline_cell(len(LOOKS) + i, look) for i, look in enumerate(LOOKS)])
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * 2 * len(LOOKS)}" height="{H}" '
           f'viewBox="0 0 {W * 2 * len(LOOKS)} {H}">\n'
           f'  <!-- Written by portraits.py: edit the table there and run it again. -->\n{cells}\n</svg>\n')
    with open(__file__.rsplit("/", 1)[0] + "/ris_person.svg" if "/" in __file__ else "ris_person.svg", "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
