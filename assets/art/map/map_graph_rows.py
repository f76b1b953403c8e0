"""Reads the map graph's rows from the game's own table, so the map picture and the map
scene are drawn from the very places and roads the game walks."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[3]
ROW = re.compile(r"\{(\d+), (\d+), (\d+), \{(\d+), (\d+), (\d+), (\d+)\}, (\d+), (\d+), (\d+), (\d+), (\d+), (\d+), (-?\d+)\}")


def nodes():
    text = (ROOT / "src/game/worldmap/map_graph.cpp").read_text()
    out = []
    for m in ROW.finditer(text):
        v = [int(g) for g in m.groups()]
        out.append(dict(id=v[0], x=v[1], y=v[2], roads=[r for r in v[3:7] if r], land=v[7], file=v[8],
                        slot=v[9], type=v[10], level=v[11], aggression=v[12], temp=v[13]))
    return out
