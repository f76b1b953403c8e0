#!/usr/bin/env python3
"""Writes the goal battles of chapters 2-10 (rm_M<chapter>_map<goal>.toml) from the table
below: each goal gets one of the building plans, the mission props its icon calls for, and
the stop marker where the goal is meant to be fought at a slower pace. Chapter 1's three are
written by hand beside them. Run it again after changing the table."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Building plans, each two or three storeys; every one keeps the battle rules (one start,
# walls facing the spawners with a trap between, one ladder between neighbouring floors).
PLANS = {
    "street": ("[4400, 1080]", "[0, 480]", None, ["...bpbppp..", ">twpSHbbpoo"]),
    "crossing": ("[4400, 1080]", "[0, 480]", None, ["...bpppb...", ">twpSHbpWt<"]),
    "block": ("[4400, 1080]", "[0, 480]", None, ["...pbbpp...", ">twpSHpbpbo"]),
    "tower": ("[4400, 1330]", "[0, 480]", None, ["....pbp....", "...bpHpb...", ">twpSHbpWt<"]),
}

# The props a goal's icon calls for (one per element).
PROPS = {
    2: ["ob_miss_poisk", "ob_miss_poisk"], 3: ["ob_miss_Dinam", "ob_miss_Dinam"],
    4: ["ob_miss_Signalng"], 5: ["ob_miss_Energ", "ob_miss_Signalng"], 9: ["ob_miss_Dinam", "ob_miss_Dinam"],
    10: ["ob_miss_Energ", "ob_miss_Energ"], 12: ["ob_miss_Vzlommsng"], 13: ["ob_miss_Dinam", "ob_miss_Dinam", "ob_miss_Dinam"],
    15: ["ob_miss_poisk", "ob_miss_Arhiv"], 17: ["ob_miss_Energ", "ob_miss_Vzlommsng"], 18: ["ob_miss_Signalng", "ob_skr_taim_330s"],
    19: ["ob_miss_Signalng", "ob_miss_poisk"], 20: ["ob_miss_Minion", "ob_miss_Minion", "ob_Misng_Nevidim"],
    21: ["ob_miss_Vzlommsng", "ob_miss_Energ"], 22: ["ob_miss_Genet", "ob_miss_Genet"], 23: ["ob_miss_Dinam", "ob_skr_taim_330s"],
    24: ["ob_miss_Arhiv", "ob_miss_Vzlommsng"], 25: ["ob_miss_Signalng", "ob_miss_Genet"],
}

# Cells (column, row) where props may stand, by plan, in the order they are used.
SPOTS = {
    "street": [(8, 2), (9, 1), (5, 1)],
    "crossing": [(4, 1), (8, 2), (6, 1)],
    "block": [(10, 2), (5, 1), (7, 2)],
    "tower": [(6, 1), (8, 2), (4, 3)],
}

# chapter: {goal: (icon, what is fought there)}; the icons are the chapter tables'.
GOALS = {
    2: {1: (4, "a relay on the old water tower"), 2: (4, "the railway signal box"), 3: (4, "a radio shack on the hill"),
        4: (4, "the district's emergency mast"), 5: (4, "a repeater in a burnt-out school")},
    3: {1: (12, "the locked city archive's terminal"), 2: (2, "a supply depot in the docks"),
        3: (3, "the nest's master in the foundry"), 4: (9, "a collapsed tunnel to blow open")},
    4: {1: (2, "a warehouse of spare parts"), 2: (2, "a fuel store by the canal"), 3: (10, "the substation of the plant"),
        4: (12, "the plant's control room"), 5: (12, "the pump house's panel"), 6: (12, "the gatehouse lock"),
        7: (12, "the cooling tower's controls"), 8: (13, "the nest under the turbine hall")},
    5: {1: (15, "the port's first-aid station"), 2: (2, "a container of supplies"), 3: (2, "the harbour master's stores"),
        4: (15, "a hospital ship's sick bay"), 5: (2, "the customs shed"), 6: (15, "the quarantine block"),
        7: (12, "the crane's computer"), 8: (15, "Hank's field hospital"), 9: (13, "the nest in the dry dock")},
    6: {1: (2, "the lab's supply lift"), 2: (10, "the backup generators"), 3: (15, "the infirmary wing"),
        4: (18, "the helipad on the roof"), 5: (17, "the lab's machine hall"), 6: (15, "the cold store of samples"),
        7: (12, "the security office"), 8: (2, "the quartermaster's vault"), 9: (3, "the thing in the dome")},
    7: {1: (9, "the barricade across the pier"), 2: (19, "the first ship at anchor"), 3: (19, "the second ship"),
        4: (19, "the flagship's bridge"), 5: (18, "the landing pad by the lighthouse"), 6: (18, "the helicopter hangar"),
        7: (2, "the naval stores"), 8: (12, "the radio room of the fleet"), 9: (3, "the hold of the last ship")},
    8: {1: (2, "the fuel depot of the airfield"), 2: (2, "the ammunition bunker"), 3: (12, "the control tower"),
        4: (12, "the radar station"), 5: (12, "the hangar doors"), 6: (12, "the command bunker")},
    9: {1: (12, "the launch site's gate"), 2: (20, "the swarm's breeding pits"), 3: (21, "the rocket's fuelling tower")},
    10: {1: (12, "the facility's outer lock"), 2: (12, "the service tunnels"), 3: (22, "the antivirus tanks"),
         4: (23, "the reactor charge"), 5: (24, "the council chamber"), 6: (25, "the shelter of the survivors")},
}

PLAN_ORDER = ["street", "crossing", "block", "tower"]


def scene(chapter, goal, icon, what):
    plan_name = PLAN_ORDER[(chapter * 3 + goal) % len(PLAN_ORDER)]
    size, plan_at, _, rows = PLANS[plan_name]
    lines = [f"# Chapter {chapter}, goal {goal}: {what}. Written by write_goal_scenes.py: edit that, not this.",
             'role = "battle"', 'theme = "ruin"', f"size = {size}", f"plan_at = {plan_at}", 'plan = """']
    lines += rows + ['"""', "", "[[place]]", 'type = "ob_cntr_Miss"', "at = [0, 0]"]
    if (chapter + goal) % 3 == 0:  # some goals are fought at the slower pace
        lines += ["", "[[place]]", 'type = "ob_msng_stop"', "at = [0, 0]"]
    for prop, (col, row) in zip(PROPS[icon], SPOTS[plan_name]):
        lines += ["", "[[place]]", f'type = "{prop}"', f"cell = [{col}, {row}]"]
    return "\n".join(lines) + "\n"


def main():
    for chapter, goals in GOALS.items():
        for goal, (icon, what) in goals.items():
            # Chapter 5's goals 7 and 8 are fought in each other's rooms.
            room = {7: 8, 8: 7}.get(goal, goal) if chapter == 5 else goal
            with open(os.path.join(HERE, f"rm_M{chapter}_map{room}.toml"), "w") as f:
                f.write(scene(chapter, goal, icon, what))


if __name__ == "__main__":
    main()
