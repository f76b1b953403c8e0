#!/usr/bin/env python3
"""Draws the squads' pictures on the world map and in the squad hall:

  map_bar_icons.svg    the map bar's action icons, then its refusal and unavailable marks
  corner_extra.svg     the extra corner button: a crate, the reward, the community, the store
  hall_task_icons.svg  the icons over the hall's people (0 the picked leader, then task icons)
  squad_pin.svg        the squad's pin on the map; the leader's bust is drawn inside it
  search_glow.svg      the pulsing light over a search post

Run it after changing a drawing here; it rewrites the SVGs beside itself."""
import pathlib

HERE = pathlib.Path(__file__).parent
NIGHT, SLAB, STEEL, HAZE, SNOW, LAMP, RUST, OLIVE, FLESH, TOXIC, DANGER, TEXT = (
    "#0e141b", "#1c232b", "#4b5660", "#7f95a8", "#dfe8ee", "#ffc46b", "#a4552f", "#66753f", "#9a8f7c",
    "#9bd14a", "#d8433a", "#f2efe6")
OUT = f'stroke="{NIGHT}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def plate(c, r, fill=SLAB, rim=LAMP):
    """A round plate with an amber rim, the ground every icon stands on."""
    return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="{fill}" stroke="{NIGHT}" stroke-width="3"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 4}" fill="none" stroke="{rim}" stroke-width="2.5" opacity="0.8"/>')


# --- the map bar: 96 x 96 cells about (48, 48) ----------------------------------------------
BAR = [
    # 0 search supplies: a stuffed backpack
    plate(48, 44) +
    f'<path d="M30,34 q0,-12 18,-12 q18,0 18,12 v34 q0,6 -6,6 h-24 q-6,0 -6,-6 z" fill="{OLIVE}" {OUT}/>'
    f'<path d="M34,46 h28 v16 h-28 z" fill="#85935a" {OUT}/>'
    f'<path d="M40,22 q8,-8 16,0" fill="none" stroke="{NIGHT}" stroke-width="4"/>'
    f'<path d="M36,35 q12,-6 24,0" fill="none" stroke="#85935a" stroke-width="3"/>'
    f'<rect x="44" y="50" width="8" height="6" fill="{LAMP}" stroke="{NIGHT}" stroke-width="2"/>',
    # 1 continue path: a road with a signpost arrow
    plate(48, 44) +
    f'<path d="M38,80 l6,-50 h8 l6,50 z" fill="{STEEL}" {OUT}/>'
    f'<path d="M48,36 v8 M48,52 v8 M48,68 v8" stroke="{SNOW}" stroke-width="3"/>'
    f'<path d="M30,22 h28 l10,8 l-10,8 h-28 z" fill="{LAMP}" {OUT}/>'
    f'<path d="M34,30 h22" stroke="{RUST}" stroke-width="3"/>',
    # 2 search transport: a car under a magnifier
    plate(48, 44) +
    f'<path d="M16,58 v-10 l8,-10 h26 l10,10 h10 v10 z" fill="{RUST}" {OUT}/>'
    f'<path d="M28,40 h18 l6,8 h-28 z" fill="{HAZE}" stroke="{NIGHT}" stroke-width="2"/>'
    f'<circle cx="28" cy="60" r="6" fill="{SLAB}" {OUT}/><circle cx="58" cy="60" r="6" fill="{SLAB}" {OUT}/>'
    f'<circle cx="62" cy="34" r="12" fill="{SNOW}" fill-opacity="0.35" stroke="{NIGHT}" stroke-width="4"/>'
    f'<circle cx="62" cy="34" r="12" fill="none" stroke="{LAMP}" stroke-width="2"/>'
    f'<path d="M70,43 l10,10" stroke="{NIGHT}" stroke-width="7"/><path d="M70,43 l10,10" stroke="{STEEL}" stroke-width="3"/>',
    # 3 game menu: a gear
    plate(48, 44) +
    ''.join(f'<rect x="44" y="18" width="8" height="12" fill="{HAZE}" {OUT} transform="rotate({a} 48 48)"/>'
            for a in range(0, 360, 45)) +
    f'<circle cx="48" cy="48" r="20" fill="{HAZE}" {OUT}/><circle cx="48" cy="48" r="8" fill="{SLAB}" {OUT}/>',
    # 4 end day: a tent under the moon
    plate(48, 44) +
    f'<path d="M62,18 a14,14 0 1 0 12,22 a11,11 0 1 1 -12,-22 z" fill="{LAMP}" {OUT}/>'
    f'<path d="M18,72 l22,-34 l22,34 z" fill="{OLIVE}" {OUT}/>'
    f'<path d="M40,38 l-8,34 h16 z" fill="{SLAB}" stroke="{NIGHT}" stroke-width="2"/>'
    f'<path d="M12,74 h60" stroke="{SNOW}" stroke-width="4"/>',
    # 5 refused: a red cross
    f'<circle cx="48" cy="48" r="30" fill="none" stroke="{NIGHT}" stroke-width="12"/>'
    f'<circle cx="48" cy="48" r="30" fill="none" stroke="{DANGER}" stroke-width="7"/>'
    f'<path d="M30,30 l36,36 M66,30 l-36,36" stroke="{NIGHT}" stroke-width="12"/>'
    f'<path d="M30,30 l36,36 M66,30 l-36,36" stroke="{DANGER}" stroke-width="7"/>',
    # 6 unavailable: a grey padlock
    f'<path d="M36,44 v-8 a12,12 0 0 1 24,0 v8" fill="none" stroke="{NIGHT}" stroke-width="10"/>'
    f'<path d="M36,44 v-8 a12,12 0 0 1 24,0 v8" fill="none" stroke="{HAZE}" stroke-width="5"/>'
    f'<rect x="28" y="44" width="40" height="30" rx="4" fill="{STEEL}" {OUT}/>'
    f'<circle cx="48" cy="56" r="4" fill="{SLAB}"/><path d="M48,58 v8" stroke="{SLAB}" stroke-width="3"/>',
]

# --- the corner's extra button: 96 x 96 ----------------------------------------------------
CRATE = (f'<path d="M20,40 h56 v36 h-56 z" fill="{RUST}" {OUT}/>'
         f'<path d="M20,40 l8,-12 h40 l8,12" fill="#c26a3e" {OUT}/>'
         f'<path d="M20,52 h56 M20,64 h56" stroke="#7a3e22" stroke-width="2"/>')
EXTRA = [
    # 0 a plain crate
    CRATE,
    # 1 the reward: a crate tied with an amber ribbon
    CRATE +
    f'<path d="M48,28 v48 M20,56 h56" stroke="{NIGHT}" stroke-width="9"/>'
    f'<path d="M48,28 v48 M20,56 h56" stroke="{LAMP}" stroke-width="5"/>'
    f'<path d="M48,28 q-14,-16 -18,-2 q4,8 18,2 q14,-16 18,-2 q-4,8 -18,2" fill="{LAMP}" {OUT}/>',
    # 2 the community: a megaphone with its sound
    f'<path d="M22,40 h10 l30,-16 v48 l-30,-16 h-10 z" fill="{HAZE}" {OUT}/>'
    f'<path d="M26,56 l4,16 h8 l-2,-16" fill="{STEEL}" {OUT}/>'
    f'<path d="M70,36 q8,12 0,24 M78,28 q14,20 0,40" fill="none" stroke="{LAMP}" stroke-width="4"/>',
    # 3 the store: a shopping bag
    f'<path d="M38,34 v-6 a10,10 0 0 1 20,0 v6" fill="none" stroke="{NIGHT}" stroke-width="8"/>'
    f'<path d="M38,34 v-6 a10,10 0 0 1 20,0 v6" fill="none" stroke="{SNOW}" stroke-width="4"/>'
    f'<path d="M24,34 h48 l4,44 h-56 z" fill="{TOXIC}" {OUT}/>'
    f'<path d="M36,50 l8,8 l16,-16" fill="none" stroke="{SLAB}" stroke-width="5"/>',
]

# --- the hall's icons: 64 x 64 about (32, 32) ----------------------------------------------
O2 = f'stroke="{NIGHT}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"'
TASK = [
    # 0 the picked squad: a downward chevron
    f'<path d="M10,14 l22,22 l22,-22 v14 l-22,22 l-22,-22 z" fill="{LAMP}" {O2}/>',
    # 1 the chapter's mission: a map with a pin
    f'<path d="M8,18 l16,-6 l16,6 l16,-6 v34 l-16,6 l-16,-6 l-16,6 z" fill="{SNOW}" {O2}/>'
    f'<path d="M24,12 v34 M40,18 v34" stroke="{HAZE}" stroke-width="2"/>'
    f'<path d="M40,36 q-10,-10 -10,-16 a10,10 0 0 1 20,0 q0,6 -10,16 z" fill="{DANGER}" {O2}/>',
    # 2 a tool box
    f'<rect x="10" y="24" width="44" height="28" rx="3" fill="{RUST}" {O2}/>'
    f'<path d="M24,24 v-8 h16 v8" fill="none" stroke="{NIGHT}" stroke-width="4"/><path d="M10,34 h44" stroke="{NIGHT}" stroke-width="2"/>',
    # 3 a wrench
    f'<g transform="rotate(45 32 32)"><rect x="28" y="22" width="8" height="36" rx="3" fill="{HAZE}" {O2}/>'
    f'<path d="M20,8 a13,13 0 0 0 24,0 l0,0 a13,13 0 0 1 -4,20 h-16 a13,13 0 0 1 -4,-20 z" fill="{HAZE}" {O2}/>'
    f'<path d="M26,6 v8 h12 v-8" fill="{SLAB}" stroke="{NIGHT}" stroke-width="2"/></g>',
    # 4 the way out: a door with an arrow
    f'<rect x="12" y="8" width="26" height="48" fill="{STEEL}" {O2}/><circle cx="32" cy="34" r="2.5" fill="{LAMP}"/>'
    f'<path d="M36,32 h16 l-6,-6 M52,32 l-6,6" fill="none" stroke="{NIGHT}" stroke-width="7"/>'
    f'<path d="M36,32 h16 l-6,-6 M52,32 l-6,6" fill="none" stroke="{LAMP}" stroke-width="3.5"/>',
    # 5 the call for help: a radio with its waves
    f'<rect x="12" y="24" width="30" height="30" rx="3" fill="{OLIVE}" {O2}/><path d="M22,24 l-4,-14" stroke="{NIGHT}" stroke-width="3"/>'
    f'<circle cx="27" cy="39" r="7" fill="{SLAB}" {O2}/>'
    f'<path d="M48,26 q6,8 0,16 M54,20 q10,14 0,28" fill="none" stroke="{DANGER}" stroke-width="3.5"/>',
    # 6 a medical kit
    f'<rect x="10" y="18" width="44" height="32" rx="4" fill="{SNOW}" {O2}/>'
    f'<path d="M32,24 v20 M22,34 h20" stroke="{DANGER}" stroke-width="6"/>',
    # 7 a scavenger's task: goggles
    f'<path d="M8,30 h48" stroke="{NIGHT}" stroke-width="5"/>'
    f'<circle cx="22" cy="32" r="10" fill="{HAZE}" {O2}/><circle cx="42" cy="32" r="10" fill="{HAZE}" {O2}/>'
    f'<circle cx="19" cy="29" r="3" fill="{SNOW}"/><circle cx="39" cy="29" r="3" fill="{SNOW}"/>',
    # 8 a cook's task: a steaming pot
    f'<path d="M12,30 h40 v16 q0,8 -8,8 h-24 q-8,0 -8,-8 z" fill="{STEEL}" {O2}/><path d="M8,30 h48" stroke="{NIGHT}" stroke-width="4"/>'
    f'<path d="M24,24 q-4,-6 0,-12 M32,24 q-4,-6 0,-12 M40,24 q-4,-6 0,-12" fill="none" stroke="{SNOW}" stroke-width="3"/>',
    # 9 a talk: a speech bubble with three dots
    f'<path d="M8,14 h48 v28 h-30 l-10,10 v-10 h-8 z" fill="{SNOW}" {O2}/>'
    + ''.join(f'<circle cx="{x}" cy="28" r="3.5" fill="{SLAB}"/>' for x in (20, 32, 44)),
]

# --- the squad's pin: 80 x 104, its tip at (40, 100) ---------------------------------------
PIN = (f'<path d="M40,100 l-18,-30 a30,30 0 1 1 36,0 z" fill="{SLAB}" stroke="{NIGHT}" stroke-width="4"/>'
       f'<path d="M40,92 l-14,-24 a26,26 0 1 1 28,0 z" fill="none" stroke="{LAMP}" stroke-width="3"/>'
       f'<circle cx="40" cy="44" r="22" fill="{STEEL}"/>'
       f'<path d="M20,30 a24,24 0 0 1 40,0" fill="none" stroke="{HAZE}" stroke-width="2" opacity="0.7"/>')

# --- the search post's glow: 128 x 64 ------------------------------------------------------
GLOW = ('<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
        f'<stop offset="0" stop-color="{LAMP}" stop-opacity="0.9"/>'
        f'<stop offset="0.55" stop-color="{LAMP}" stop-opacity="0.35"/>'
        f'<stop offset="1" stop-color="{LAMP}" stop-opacity="0"/></radialGradient></defs>'
        '<ellipse cx="64" cy="32" rx="62" ry="30" fill="url(#g)"/>')


def strip(name, cells, w, h):
    body = ''.join(f'<g transform="translate({i * w},0)">{c}</g>' for i, c in enumerate(cells))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * len(cells)}" height="{h}" '
           f'viewBox="0 0 {w * len(cells)} {h}">{body}</svg>\n')
    (HERE / f"{name}.svg").write_text(svg)


strip("map_bar_icons", BAR, 96, 96)
strip("corner_extra", EXTRA, 96, 96)
strip("hall_task_icons", TASK, 64, 64)
strip("squad_pin", [PIN], 80, 104)
strip("search_glow", [GLOW], 128, 64)
