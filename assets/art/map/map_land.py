"""Draws the world map picture, map_land.svg: a frozen country of five land masses in a dark
sea, its roads, coasts, harbours, airfields and shelter sites, cut into eight tiles of
1600 x 1700 laid left to right (tile i is column i % 4, row i // 4 of the map).
Run it after changing the map graph."""
import math
import pathlib
import random

from map_graph_rows import nodes

W, H, COLS, ROWS = 1600, 1700, 4, 2
SEA, SEA_DEEP, SHORE = "#1c232b", "#0e141b", "#4b5660"
LAND = {1: "#5f7283", 2: "#566878", 3: "#5b6d7e", 4: "#526373", 5: "#586a7b"}
SNOW, ROAD, LAMP, RUST = "#dfe8ee", "#9a8f7c", "#ffc46b", "#a4552f"


def land_shapes(ns, by_id, grow, colour):
    parts = []
    for n in ns:
        parts.append(f'<circle cx="{n["x"]}" cy="{n["y"]}" r="{170 + grow}" fill="{colour}"/>')
        # headlands and bays: a few lobes about each place, the same for every ring of the coast
        lobes = random.Random(n["id"])
        for _ in range(4):
            a, d = lobes.uniform(0, 2 * math.pi), lobes.uniform(90, 170)
            parts.append(f'<circle cx="{n["x"] + d * math.cos(a):.0f}" cy="{n["y"] + d * math.sin(a):.0f}" '
                         f'r="{lobes.uniform(60, 120) + grow:.0f}" fill="{colour}"/>')
        for r in n["roads"]:
            m = by_id[r]
            if m["land"] == n["land"] and r > n["id"]:
                parts.append(f'<line x1="{n["x"]}" y1="{n["y"]}" x2="{m["x"]}" y2="{m["y"]}" stroke="{colour}" '
                             f'stroke-width="{320 + 2 * grow}" stroke-linecap="round"/>')
    return parts


def main():
    ns = nodes()
    by_id = {n["id"]: n for n in ns}
    rnd = random.Random(177)
    out = ['<g id="map">', f'<rect x="0" y="0" width="{W * COLS}" height="{H * ROWS}" fill="{SEA_DEEP}"/>']
    # swell lines on the sea
    for i in range(160):
        x, y = rnd.uniform(0, W * COLS), rnd.uniform(0, H * ROWS)
        out.append(f'<path d="M{x:.0f},{y:.0f} q40,-14 80,0 t80,0" fill="none" stroke="{SEA}" stroke-width="6"/>')
    lands = sorted({n["land"] for n in ns if n["land"]})
    start = by_id[177]
    for land in lands:
        members = [n for n in ns if n["land"] == land]
        if land == 1:
            members = members + [start]
        out += land_shapes(members, by_id, 90, SEA)       # shallow water
        out += land_shapes(members, by_id, 40, SHORE)     # the shore
        out += land_shapes(members, by_id, 0, LAND[land])  # the land
    # snowfields and dark forest patches over the land
    for n in ns:
        for _ in range(3):
            a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(20, 110)
            x, y = n["x"] + d * math.cos(a), n["y"] + d * math.sin(a)
            out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(30, 70):.0f}" ry="{rnd.uniform(14, 30):.0f}" '
                       f'fill="{SNOW}" fill-opacity="0.22"/>')
        for _ in range(2):
            a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(60, 130)
            x, y = n["x"] + d * math.cos(a), n["y"] + d * math.sin(a)
            out.append(f'<path d="M{x:.0f},{y - 18:.0f} l12,24 h-24 z" fill="{SEA}" fill-opacity="0.7"/>')
    # region borders between the regions of one land mass: a dotted line on each such road
    for n in ns:
        for r in n["roads"]:
            m = by_id[r]
            if r > n["id"] and n["land"] == m["land"] and n["id"] // 100 != r // 100:
                mx, my = (n["x"] + m["x"]) / 2, (n["y"] + m["y"]) / 2
                dx, dy = m["y"] - n["y"], n["x"] - m["x"]
                k = 110 / max(1, math.hypot(dx, dy))
                out.append(f'<line x1="{mx - dx * k:.0f}" y1="{my - dy * k:.0f}" x2="{mx + dx * k:.0f}" '
                           f'y2="{my + dy * k:.0f}" stroke="{SEA_DEEP}" stroke-width="6" stroke-dasharray="14 12"/>')
    # roads: a dark bed under a sand-coloured track
    for n in ns:
        for r in n["roads"]:
            m = by_id[r]
            if r > n["id"] or n["id"] == 177:
                line = f'x1="{n["x"]}" y1="{n["y"]}" x2="{m["x"]}" y2="{m["y"]}"'
                out.append(f'<line {line} stroke="{SEA_DEEP}" stroke-width="16" stroke-linecap="round"/>')
                out.append(f'<line {line} stroke="{ROAD}" stroke-width="7" stroke-linecap="round" '
                           f'stroke-dasharray="26 10"/>')
    # harbours, airfields and shelter sites under their points
    for n in ns:
        x, y = n["x"], n["y"]
        if n["type"] == 6:
            out.append(f'<path d="M{x - 70},{y + 70} h140 v16 h-140 z M{x - 10},{y + 70} v60 h20 v-60 z" '
                       f'fill="{SHORE}" stroke="{SEA_DEEP}" stroke-width="4"/>')
        elif n["type"] == 7:
            out.append(f'<rect x="{x - 110}" y="{y + 52}" width="220" height="26" fill="{SHORE}" '
                       f'stroke="{SEA_DEEP}" stroke-width="4" transform="rotate(-12 {x} {y + 65})"/>')
        elif n["type"] == 9:
            out.append(f'<circle cx="{x}" cy="{y}" r="70" fill="none" stroke="{LAMP}" stroke-opacity="0.55" '
                       f'stroke-width="8" stroke-dasharray="18 10"/>')
    # every place on the map: a dark dot with a light rim, so the land reads before any point
    # is opened; the start point is a cross where the squad sets out
    for n in ns:
        x, y = n["x"], n["y"]
        if n["id"] == 177:
            out.append(f'<path d="M{x - 18},{y - 18} l36,36 M{x + 18},{y - 18} l-36,36" stroke="{RUST}" '
                       f'stroke-width="9" stroke-linecap="round"/>')
        else:
            out.append(f'<circle cx="{x}" cy="{y}" r="17" fill="{SEA_DEEP}" stroke="{SNOW}" stroke-opacity="0.6" '
                       f'stroke-width="4"/>')
    out.append("</g>")
    tiles = []
    for i in range(COLS * ROWS):
        c, r = i % COLS, i // COLS
        tiles.append(f'<svg x="{i * W}" y="0" width="{W}" height="{H}" viewBox="{c * W} {r * H} {W} {H}">'
                     f'<use href="#map"/></svg>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * COLS * ROWS}" height="{H}" '
           f'viewBox="0 0 {W * COLS * ROWS} {H}">\n<!-- Written by map_land.py: edit that, not this. -->\n'
           f'<defs>\n' + "\n".join(out) + '\n</defs>\n' + "\n".join(tiles) + "\n</svg>\n")
    (pathlib.Path(__file__).parent / "map_land.svg").write_text(svg)


if __name__ == "__main__":
    main()
