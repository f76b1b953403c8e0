"""Shared by the scripts that write the goal and quest battles: the plan characters those
scenes add to their theme, the checks every plan must pass before it is written, and the
TOML writer. Each script holds its own table of hand-drawn plans; this module only turns a
plan into a scene file and refuses one that breaks the battle rules or repeats a plan that
any scene of the game already has (mirrored or not)."""

import os
import re
import sys
import textwrap

sys.dont_write_bytecode = True  # the folder is copied into the game's data as it is

SCENES = os.path.dirname(os.path.abspath(__file__))
INTERIOR = {"facility", "alien"}  # sealed themes: every cell is a room, nothing stands on a roof

# Characters these scenes add, by theme: (flags, markers, kit). A prop's goal element stands
# on its cell's floor; a room prop draws a room, a street prop stands out in the open.
PROPS = {
    "x": ("ob_miss_Dinam", "room"),       # charges to set
    "f": ("ob_miss_poisk", "room"),       # a room to search
    "g": ("ob_miss_Genet", "room"),       # samples, tanks, capsules
    "e": ("ob_miss_Energ", "room"),       # a generator or a power board
    "v": ("ob_miss_Arhiv", "room"),       # records or data to copy
    "n": ("ob_miss_Signalng", "room"),    # a radio set
    "k": ("ob_miss_Vzlommsng", "room"),   # a terminal to break into
    "m": ("ob_miss_Minion", "room"),      # one of the switches that feed the collector
    "c": ("ob_Misng_Nevidim", "room"),    # the collector the switches feed
    "y": ("ob_skr_taim_330s", "room"),    # the clock of a hold-out
    "N": ("ob_miss_Signalng", "street"),  # a mast out in the open or on a roof
    "Q": ("ob_miss_Dinam", "street"),     # charges outside: a barricade, a pier, a tunnel mouth
    "F": ("ob_miss_poisk", "street"),     # a wreck or a dump to search outside
    "Y": ("ob_skr_taim_330s", "street"),  # the clock of a hold-out on a roof
}

# The kit of each room prop, by theme.
PROP_KIT = {
    "ruin": {"x": "kit_room:6", "f": "kit_room:2", "g": "kit_room:1", "e": "kit_room:1", "v": "kit_room:2",
             "n": "kit_room:8", "k": "kit_room:4", "m": "kit_room:1", "c": "kit_room:4", "y": "kit_room:0",
             "N": "kit_street:2", "Q": "kit_street:0", "F": "kit_street:1", "Y": "kit_street:2"},
    "ship": {"x": "kit_ship:2", "f": "kit_ship:0,4,2", "g": "kit_ship:4", "e": "kit_ship:2", "v": "kit_ship:3",
             "n": "kit_ship:3", "k": "kit_ship:3", "m": "kit_ship:2", "c": "kit_ship:1", "y": "kit_ship:3",
             "N": "kit_street:2", "Q": "kit_street:0", "F": "kit_street:1", "Y": "kit_street:2"},
    "alien": {"x": "kit_alien:3", "f": "kit_alien:3", "g": "kit_alien:1", "e": "kit_alien:2", "v": "kit_alien:2",
              "n": "kit_alien:2", "k": "kit_alien:2", "m": "kit_alien:2", "c": "kit_alien:0", "y": "kit_alien:2",
              "N": "kit_alien:0", "Q": "kit_alien:0", "F": "kit_alien:3", "Y": "kit_alien:0"},
    "facility": {"x": "kit_lab:3", "f": "kit_lab:4", "g": "kit_lab:1", "e": "kit_lab:0", "v": "kit_lab:0",
                 "n": "kit_lab:2", "k": "kit_lab:2", "m": "kit_lab:0", "c": "kit_lab:3", "y": "kit_lab:2",
                 "N": "kit_lab:3", "Q": "kit_lab:3", "F": "kit_lab:4", "Y": "kit_lab:3"},
}

# What each plan character puts down, for the checks (the themes' own meanings).
POSTS = {"b": 1, "p": 1, "T": 1, "t": 1, "o": 1, "S": 1, "s": 1, "w": 1, "W": 1, "[": 1, "]": 1, "{": 1, "}": 1,
         "G": 2}
LIT = set("bp")           # cells with a dark-room marker
LEFT_SPAWN, RIGHT_SPAWN = set(">("), set("<)")
TRAPS = set("Tt")
LADDERS = set("Hh")
ROOF_LEFT, ROOF_RIGHT = set("[{"), set("]}")
BUILT = set("#bpTSGHh") | {ch for ch, (_, where) in PROPS.items() if where == "room"}
KNOWN = set(".=_#bpTtoSswW[]{}<>()HhG") | set(PROPS)
MIRROR = str.maketrans("<>()wW[]{}Hh", "><)(Ww][}{hH")


def _plan_rows(text):
    m = re.search(r'^plan = """\n(.*?)"""', text, re.S | re.M)
    return tuple(m.group(1).rstrip("\n").split("\n")) if m else None


def shape(rows):
    """A plan as the rules see it: props are rooms or street, spawner kinds are sides."""
    out = []
    for row in rows:
        s = "".join("#" if PROPS.get(c, ("", ""))[1] == "room" else "_" if c in PROPS else c for c in row)
        out.append(s.translate(str.maketrans("(){}sK", "><[]S_")))
    return tuple(out)


def mirrored(rows):
    return tuple(r[::-1].translate(MIRROR) for r in rows)


def other_plans(skip):
    """Every plan of the game's scenes but those named in `skip`, by scene name."""
    plans = {}
    for folder, _, files in os.walk(SCENES):
        if os.path.basename(folder) in ("roles", "themes"):
            continue
        for f in files:
            if f.endswith(".toml") and f[:-5] not in skip:
                with open(os.path.join(folder, f)) as fh:
                    rows = _plan_rows(fh.read())
                if rows:
                    plans[f[:-5]] = rows
    return plans


def too_close(a, b):
    """Two plans of one size that differ in fewer than a fifth of their cells are one level."""
    if len(a) != len(b) or len(a[0]) != len(b[0]):
        return False
    cells = len(a) * len(a[0])
    diff = sum(x != y for ra, rb in zip(a, b) for x, y in zip(ra, rb))
    return diff * 5 < cells


class Scene:
    def __init__(self, name, note, rows, controller, theme="ruin", ground=None, spawn=None, place=(), stop=False,
                 kit=None):
        self.name, self.note, self.rows, self.controller = name, note, tuple(rows), controller
        self.kit = kit or {}  # prop letter -> a kit of this scene's own, where the theme's does not fit
        self.theme, self.stop, self.place = theme, stop, list(place)
        self.ground = ground or len(self.rows)   # plan row (from 1) of the ground line
        self.spawn = spawn or {}                 # spawner character -> strength 1-4

    # --- the checks -------------------------------------------------------------------
    def problems(self):
        rows, p = self.rows, []
        width = len(rows[0])
        if any(len(r) != width for r in rows):
            return ["rows of different widths"]
        if width * 400 < 2520:
            p.append("narrower than 2520")
        cells = [(c, r, ch) for r, row in enumerate(rows) for c, ch in enumerate(row)]
        for c, r, ch in cells:
            if ch not in KNOWN:
                p.append(f"unknown character {ch!r}")
        count = lambda chars: sum(1 for *_, ch in cells if ch in chars)
        if count("Ss") != 1:
            p.append("one start")
        spawners = [(c, r, ch) for c, r, ch in cells if ch in LEFT_SPAWN | RIGHT_SPAWN]
        if not 1 <= len(spawners) <= 4:
            p.append("one to four spawners")
        for c, r, ch in spawners:
            if (ch in LEFT_SPAWN and c != 0) or (ch in RIGHT_SPAWN and c != width - 1):
                p.append(f"spawner {ch} at column {c + 1} is not at its edge")
        posts = sum(POSTS.get(ch, 0) for *_, ch in cells)
        if not 8 < posts <= 100:
            p.append(f"{posts} posts")
        if count(LIT) > 20 or count("wW") > 7 or count("b") > 30 or count("G") > 1:
            p.append("over a cap")
        props = [ch for *_, ch in cells if ch in PROPS]
        if not props:
            p.append("no goal element")
        kinds = {PROPS[ch][0] for *_, ch in cells if ch in PROPS}
        if ("ob_miss_Minion" in kinds) != ("ob_Misng_Nevidim" in kinds):
            p.append("minion sources and a collector come together")
        # Floors: every row that is walked holds a post, and the floors are one chain.
        walked = [r for r, row in enumerate(rows) if any(ch not in ".=" for ch in row)]
        for r in walked:
            if not any(ch in POSTS for ch in rows[r]):
                p.append(f"row {r + 1} is walked but holds no post")
            span = [c for c, ch in enumerate(rows[r]) if ch not in ".="]
            if any(rows[r][c] in ".=" for c in range(span[0], span[-1] + 1)):
                p.append(f"row {r + 1} has a gap in its floor")
            if r + 1 < self.ground:  # above the ground: stands on something built
                for c in span:
                    if rows[r + 1][c] not in BUILT and self.theme not in INTERIOR:
                        p.append(f"row {r + 1} column {c + 1} stands on nothing built")
        if walked != list(range(walked[0], walked[-1] + 1)):
            p.append("floors are not 250 apart")
        if any(ch in LADDERS for ch in rows[walked[0]]):
            p.append("a ladder leads off the top floor")
        for r in walked[1:]:
            ladders = [c for c, ch in enumerate(rows[r]) if ch in LADDERS]
            if len(ladders) != 1:
                p.append(f"row {r + 1} needs exactly one ladder, has {len(ladders)}")
            elif rows[r - 1][ladders[0]] in ".=":
                p.append(f"the ladder in row {r + 1} leads into nothing")
        for c, r, ch in cells:  # wall spots face a spawner on their floor, with a trap between
            if ch in "wW":
                side = rows[r][:c] if ch == "w" else rows[r][c + 1:]
                spawn = LEFT_SPAWN if ch == "w" else RIGHT_SPAWN
                if not (set(side) & spawn and set(side) & TRAPS):
                    p.append(f"wall spot at row {r + 1} column {c + 1} faces no spawner past a trap")
        for t, c, r, *_ in self.place:  # cars and robots stand on a post
            if t.startswith(("ob_kr_CAR", "ob_kr_Robot")) and rows[r - 1][c - 1] not in "opsS":
                p.append(f"{t} at column {c} row {r} stands on no post")
        cars = [(c, r) for t, c, r, *_ in self.place if t.startswith("ob_kr_CAR")]
        ends = [(c, r) for t, c, r, *_ in self.place if t.startswith("ob_kr_not_avto")]
        for c, r in ends:
            if not cars or r != cars[0][1] or abs(c - cars[0][0]) * 400 < 650:
                p.append("a car's road end must lie on its row, 650 or more away")
        if len(cars) > 1 or sum(t.startswith("ob_kr_Robot") for t, *_ in self.place) > 1:
            p.append("one car, one robot")
        return p

    # --- the file -----------------------------------------------------------------------
    def roof_level(self, ch):
        """A roof post fires down as far as the ground: its level is its height in storeys."""
        rs = {r for r, row in enumerate(self.rows) if ch in row}
        return max(1, min(5, self.ground - 1 - min(rs)))

    def text(self, script):
        rows = self.rows
        top = 480 if len(rows) <= 2 else 250
        height = max(1080, top + 250 * len(rows) + 100)
        lines = [f"# {line}" for line in textwrap.wrap(self.note, 94)]
        lines += [f"# Written by {script}: edit that, not this.", 'role = "battle"', f'theme = "{self.theme}"',
                  f"size = [{len(rows[0]) * 400}, {height}]", f"plan_at = [0, {top}]"]
        if self.ground != len(rows):
            lines.append(f"ground_row = {self.ground}")
        lines += ['plan = """', *rows, '"""', "", "[legend]"]
        used = set("".join(rows))
        spawn_kit = {"ruin": "kit_room:4", "ship": "kit_ship:1", "facility": "kit_lab:3", "alien": "kit_alien:0"}[
            self.theme]
        for ch in sorted(used):
            strength = self.spawn.get(ch, 1)
            if ch in "><":
                kind = "L" if ch == "<" else ""
                lines.append(f'"{ch}" = {{ markers = ["ob_Genr_S{strength}{kind}"] }}')
            elif ch in "()":  # a tunnel or a corridor that comes in at the edge
                kind = "L" if ch == ")" else ""
                lines.append(f'"{ch}" = {{ street = true, indoors = true, markers = ["ob_Genr_S{strength}{kind}"], '
                             f'kit = ["{spawn_kit}"] }}')
            elif ch in "[]{}":
                side = "L" if ch in ROOF_LEFT else "R"
                lines.append(f'"{ch}" = {{ street = true, markers = ["ob_kr_krich_{side}{self.roof_level(ch)}"] }}')
            elif ch in PROPS:
                prop, where = PROPS[ch]
                # Inside a sealed complex even the open floor is a corridor, so nothing breaks its walls.
                flag = "building" if where == "room" or self.theme in INTERIOR else "street"
                lines.append(f'"{ch}" = {{ {flag} = true, markers = ["{prop}"], '
                             f'kit = ["{self.kit.get(ch, PROP_KIT[self.theme][ch])}"] }}')
        if lines[-1] == "[legend]":
            lines.pop()
        places = [(self.controller, None)] + ([("ob_msng_stop", None)] if self.stop else [])
        places += [(t, tuple(where)) for t, *where in self.place]
        for t, where in places:
            lines += ["", "[[place]]", f'type = "{t}"']
            lines.append(f"cell = [{where[0]}, {where[1]}]" if where else "at = [0, 0]")
            if where and len(where) == 4:
                lines.append(f"offset = [{where[2]}, {where[3]}]")
        return "\n".join(lines) + "\n"


def write_all(scenes, folder, script):
    """Checks every scene, and every plan against all others, then writes the files."""
    problems = []
    seen = {name: shape(rows) for name, rows in other_plans({s.name for s in scenes}).items()}
    for s in scenes:
        problems += [f"{s.name}: {p}" for p in s.problems()]
        mine = shape(s.rows)
        for name, other in seen.items():
            if too_close(mine, other) or too_close(mirrored(mine), other):
                problems.append(f"{s.name}: its plan is {name}'s")
        seen[s.name] = mine
    if problems:
        sys.exit("\n".join(problems))
    for s in scenes:
        with open(os.path.join(folder, s.name + ".toml"), "w") as f:
            f.write(s.text(script))
