"""Writes rm_map_Osn.toml, the world map, from the game's map graph: the picture's tiles,
then one map point per place, typed, with its level, aggression and temperature stamps.
Run it after changing the map graph."""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "art" / "map"))
from map_graph_rows import nodes  # noqa: E402

TEMP = {-40: "m40", -30: "m30", -20: "m20", -10: "m10", 0: "pm0", 10: "pl10", 20: "pl20"}


def main():
    out = ["# The world map. Written by write_map_scene.py from the map graph: edit that, not this.",
           'role = "map"', "size = [6400, 3400]", ""]
    for i in range(8):
        out += ["[[piece]]", 'sheet = "map_land"', f"frame = {i}", f"at = [{1600 * (i % 4)}, {1700 * (i // 4)}]", ""]
    for n in nodes():
        at = f'at = [{n["x"]}, {n["y"]}]'
        out += [f'# map point {n["id"]}', "[[place]]", f'type = "ob_map_{n["type"]}a"', at]
        for stamp in (f'ob_lvlm_{n["level"]}', f'ob_yarmap_{n["aggression"]}', f'ob_temp_{TEMP[n["temp"]]}'):
            out += ["[[place]]", f'type = "{stamp}"', at]
        out.append("")
    (HERE / "rm_map_Osn.toml").write_text("\n".join(out))


if __name__ == "__main__":
    main()
