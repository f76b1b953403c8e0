#!/usr/bin/env python3
"""Writes the ten chapter map scenes (rm_osn_syget_01A .. 10A) from the table below: where
each goal marker, the exit and the five start points stand on the chapter's picture. Only the
goals that have a picture get a marker. Run it again after changing the table."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

# chapter: (exit, start points, {goal: marker}, openers)
CHAPTERS = {
    1: ((130, 190), [(300, 560), (520, 620), (700, 330), (900, 640), (1100, 300)],
        {1: (1000, 520), 2: (420, 380), 3: (1320, 330)}, []),
    2: ((130, 190), [(260, 470), (520, 660), (900, 520), (1200, 700), (1420, 420)],
        {1: (360, 300), 2: (700, 420), 3: (1150, 330), 4: (1000, 640), 5: (1400, 600)}, []),
    3: ((130, 190), [(220, 420), (480, 700), (760, 560), (1100, 640), (1450, 460)],
        {1: (380, 560), 2: (900, 360), 3: (1020, 700), 4: (1450, 640)}, []),
    4: ((130, 190), [(220, 560), (520, 720), (760, 420), (1000, 700), (1420, 560)],
        {1: (300, 420), 2: (700, 300), 3: (1180, 290), 4: (480, 600), 5: (860, 560), 6: (1120, 560),
         7: (1380, 420), 8: (1460, 700)}, ["ob_cntr_Otr_4"]),
    5: ((130, 190), [(250, 470), (560, 500), (820, 230), (1300, 480), (1500, 250)],
        {1: (420, 280), 2: (700, 360), 3: (980, 280), 4: (1250, 330), 5: (1480, 380), 6: (560, 470),
         7: (820, 470), 8: (1120, 470), 9: (1000, 720)}, []),
    6: ((130, 190), [(260, 740), (520, 700), (1100, 760), (1300, 520), (1520, 700)],
        {1: (300, 460), 2: (560, 300), 3: (700, 560), 4: (1000, 420), 5: (1080, 640), 6: (1250, 330),
         7: (1460, 540), 8: (1300, 740), 9: (1440, 300)}, []),
    7: ((130, 190), [(240, 420), (560, 400), (900, 200), (1250, 420), (1480, 380)],
        {1: (400, 260), 2: (700, 330), 3: (1000, 280), 4: (1300, 250), 5: (1480, 470), 6: (560, 520),
         7: (800, 640), 8: (1060, 720), 9: (1320, 640)}, []),
    8: ((130, 190), [(220, 400), (300, 680), (640, 640), (1000, 340), (1500, 420)],
        {1: (420, 330), 2: (1200, 360), 3: (560, 560), 4: (860, 620), 5: (1160, 640), 6: (1480, 620)}, []),
    9: ((130, 190), [(260, 520), (520, 680), (800, 360), (1400, 600), (1500, 320)],
        {1: (420, 340), 2: (1240, 700), 3: (1160, 330)}, []),
    10: ((130, 190), [(240, 420), (520, 560), (760, 230), (1380, 260), (1500, 560)],
         {1: (420, 700), 2: (1460, 700), 3: (960, 420), 4: (1240, 420), 5: (700, 470), 6: (1460, 420)},
         ["ob_cntr_misng_10"]),
}


def scene(chapter, exit_at, starts, goals, openers):
    lines = [
        f"# The chapter map of story chapter {chapter}. Written by write_chapter_scenes.py: edit that, not this.",
        'role = "chapter"',
        "size = [2100, 900]",
        "",
        "[[piece]]",
        'sheet = "ris_msng_map"',
        f"frame = {chapter - 1}",
        "at = [0, 0]",
    ]

    def place(t, at):
        lines.extend(["", "[[place]]", f'type = "{t}"', f"at = [{at[0]}, {at[1]}]"])

    # Start points before the markers, so a marker's check for squads sees every pin.
    for at in starts:
        place("strt_otriad", at)
    place("ob_mis_cel0", exit_at)
    for g in sorted(goals):
        place(f"ob_mis_cel{g}", goals[g])
    for t in openers:
        place(t, (0, 0))
    return "\n".join(lines) + "\n"


def main():
    for chapter, (exit_at, starts, goals, openers) in CHAPTERS.items():
        with open(os.path.join(HERE, f"rm_osn_syget_{chapter:02d}A.toml"), "w") as f:
            f.write(scene(chapter, exit_at, starts, goals, openers))


if __name__ == "__main__":
    main()
