#!/usr/bin/env python3
"""Writes the companions' quest battles: Alex's searches (rm_Al_Skd_01..10), Naki's answers to
calls for help (rm_Nk_Sos_01..10) and Ugo's escorts (rm_Yg_Bio_01..10). Each plan below is
drawn for its place; the letters that are not the themes' own are the goal elements (see
plan_kit.py). Every element takes the offer's whole work time, so the number of them is what
makes a quest long or short. Quests of 300 s or more per element are fought at the slower
wave pace. Run it again after changing a plan."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
from plan_kit import Scene, write_all  # noqa: E402

# Seconds of work per element, from the offers; 300 or more gets the stop marker.
SECONDS = {
    "rm_Al_Skd": [180, 180, 210, 180, 25, 270, 20, 60, 360, 50],
    "rm_Nk_Sos": [300, 360, 520, 480, 480, 540, 600, 660, 720, 800],
    "rm_Yg_Bio": [60, 150, 40, 180, 320, 80, 90, 210, 170, 210],
}
CONTROLLER = {"rm_Al_Skd": "ob_cntr_Alex", "rm_Nk_Sos": "ob_cntr_Naki", "rm_Yg_Bio": "ob_cntr_Ygo"}


def quest(line, n, note, rows, **kw):
    return Scene(f"{line}_{n:02d}", note, rows, CONTROLLER[line], stop=SECONDS[line][n - 1] >= 300, **kw)


A, N, U = "rm_Al_Skd", "rm_Nk_Sos", "rm_Yg_Bio"

SCENES = [
    # --- Alex: places worth searching for supplies or a shelter ------------------------------
    quest(A, 1, "Alex's first search: two untouched storehouses by the road to the shelter. "
          "Two store rooms to go through; the monsters come down the road from the left.",
          ["...bfpf....",
           ">twSpHbp_oo"]),
    quest(A, 2, "Storehouses found on a scouting run, and a crowd of monsters round them. A garage "
          "under the loft, two stores to search, walls to raise on both ends of the yard.",
          ["....f#bpf....",
           ">tw_pbHSGbWt<"],
          spawn={">": 2, "<": 2}, place=[("ob_kr_Robot_A1", 5, 2)]),
    quest(A, 3, "A police station with a way down to a bunker: the squad searches the cells and "
          "opens the bunker door under them while monsters come in from both streets.",
          ["....pbp#...",
           ">tw_SbhTpo<",
           "....fpHk..."], ground=2, spawn={">": 2, "<": 1}),
    quest(A, 4, "The bunker from the army maps: a hut on the surface, two levels dug under it. "
          "Both stores are at the bottom, and the monsters come from both sides above.",
          [">tw_pSo_Wt<",
           "....bpHf...",
           "....fhpT..."], ground=1, spawn={">": 2, "<": 2}),
    quest(A, 5, "The town centre, never searched and full of monsters: six rooms to go through "
          "quickly across three storeys, with a post on the roof over the square.",
          [".......f[f......",
           ".....fpbHpff....",
           ">tw_opSbhfpToWt<"], spawn={">": 3, "<": 3}),
    quest(A, 6, "The mine that hides a bunker: the shaft house on top, the gallery under it, and "
          "the bunker door at the bottom to blow open. Monsters come up the old tunnel too.",
          [">tw_Sbp_t<",
           "....pHb#..",
           "(T#xhpf..."], ground=1, spawn={">": 2, "<": 2, "(": 1}),
    quest(A, 7, "The liner in the harbour where it all began: the squad searches seven cabins and "
          "holds from the bridge deck down to the hold, with monsters on the quay at both ends.",
          ["........[f]f...",
           "....pfbpfpbH...",
           ">t_wpfbSpfbhpt<",
           "....fpTbH......"], theme="ship", ground=3, spawn={">": 4, "<": 3},
          place=[("ob_obm_verx", 12, 3, 0, 100), ("ob_obm_vniz", 12, 1, 0, 100)]),
    quest(A, 8, "An unfinished bunker at the edge of the city: a site hut on open ground and two "
          "levels dug below, where monsters break in through a service tunnel.",
          [">to_bSbWt_t<",
           "...fbHpf....",
           "(##fhTf....."], ground=1, spawn={">": 3, "<": 3, "(": 2}),
    quest(A, 9, "A hidden military site reached along the underground railway: the squad holds the "
          "line between two tunnel mouths, searches the store and breaks into the site's terminal.",
          ["....pkbp......",
           "....bHpf#.....",
           "(tw_opSh#_oWt)"], theme="facility", spawn={"(": 3, ")": 3}),
    quest(A, 10, "The secret government site that studied the mutations: four sealed storeys, records "
          "and stores on each, and the monsters loose in the corridor of the second.",
          ["..fpbv...",
           "(T_pHfbT)",
           "..vhpSf..",
           "..fpbH#.."], theme="facility", ground=2, spawn={"(": 4, ")": 4},
          place=[("ob_kr_SVET2", 7, 4)]),
    # --- Naki: calls for help, and the survivors to bring in ---------------------------------
    quest(N, 1, "A call for help close to the shelter: a radio hut on a roof answers it and guides "
          "the survivors in, while monsters come from the left.",
          ["....pnb...",
           ">tw_pHSbop"]),
    quest(N, 2, "The bunker that went silent: its door is on the street, its power room two levels "
          "down. Monsters come only from the right.",
          ["_o_pSb_tW_t<",
           "...#bHp.....",
           "...ephT....."], ground=1, spawn={"<": 2}),
    quest(N, 3, "A block of flats in the city centre: the people are somewhere on its four storeys, "
          "and monsters come from both ends of the street.",
          ["....[fp...",
           "....bph...",
           "...pbH#...",
           ">twpShpWt<"], spawn={">": 2, "<": 2}),
    quest(N, 4, "The hospital, urgently: wards over the ambulance garage, a post on the roof, the "
          "squad's car out on the street. The people are in the ward on the first floor.",
          ["......bp#]....",
           ".....pbfbHp...",
           ">t_o_GSpbhpWt<"], spawn={">": 2, "<": 2},
          place=[("ob_kr_CAR_R", 4, 3), ("ob_kr_not_avto_L", 2, 3), ("ob_kr_not_avto_R", 8, 3)]),
    quest(N, 5, "The underground railway: the station's entrance on the street, the concourse, and "
          "the platform where both tunnels bring monsters. The power board is in the concourse.",
          [">t_wpSbo.....",
           "....#bHpe....",
           "(T#p#phTp#p#)"], ground=1, spawn={">": 1, "(": 2, ")": 2}),
    quest(N, 6, "The passenger ship coming into port: the squad signals it in from the mast on the "
          "harbour master's tower and holds the quay road against the monsters.",
          ["........[N..",
           "......pbHb..",
           ">to_w_SbphTo"], spawn={">": 3}),
    quest(N, 7, "The survivors' camp in the northern mountains: huts on open ground, the radio in "
          "the only house with a second storey, monsters from both sides of the pass.",
          ["......pn.......",
           ">tw_o_bHSo_oWt<"], spawn={">": 3, "<": 3}),
    quest(N, 8, "The cargo aircraft at the airport, and the horde it drew: the hangar, the control "
          "tower with posts on its top, a car and a machine on the apron. The power is in the tower.",
          ["..........[p]......",
           ".........pbHe......",
           ">tw_oo_GbSphbo_oWt<"], spawn={">": 3, "<": 4},
          place=[("ob_kr_CAR_R", 5, 3), ("ob_kr_not_avto_L", 2, 3), ("ob_kr_not_avto_R", 16, 3),
                 ("ob_kr_Robot_A3", 14, 3)]),
    quest(N, 9, "The secret shelter in the desert from the captured papers: its door on the sand, "
          "its lock two levels down, monsters from both sides of the dunes.",
          [">twopSo_Wt<",
           "...pbH.....",
           "...kThp...."], ground=1, spawn={">": 3, "<": 4}),
    quest(N, 10, "The secret facility under the city with the cryogenic capsule: three levels, the "
          "capsule at the bottom, monsters breaking in at both ends of the two upper corridors.",
          [">tw_bpSb_Wt<",
           "(Tp#bH#p_t_)",
           "...#gph#...."], theme="facility", ground=1, spawn={">": 3, "<": 3, "(": 4, ")": 4},
          kit={"g": "kit_lab:5"}),
    # --- Ugo: escorts to the places his research needs ---------------------------------------
    quest(U, 1, "The research centre where Ugo's equipment is: three rooms to search on two "
          "storeys; the monsters come only from the right.",
          ["...fbpf....",
           "oo_pSHfbWt<"], spawn={"<": 1}),
    quest(U, 2, "The biomaterials factory: the hall with its garage, and the department Ugo knows "
          "on the gallery above it, where both sample stores are.",
          ["....[g#gb]...",
           ">t_wGbSHpbT_o"], spawn={">": 2}),
    quest(U, 3, "A research facility said to keep classified data: four data rooms to copy on two "
          "levels, with good cover needed at both corridor ends.",
          ["....vpb#vp....",
           "(tw_pvShbpvWt)"], theme="facility", spawn={"(": 2, ")": 2}),
    quest(U, 4, "The secret research centre that recreated the virus: its data on the middle level, "
          "a sample at the bottom, monsters in the upper corridor and the middle one.",
          [">tw_pSbp..",
           "...vHgpT_)",
           "..bphv...."], theme="facility", ground=1, spawn={">": 2, ")": 2}),
    quest(U, 5, "The plasma device that splits molecules stands on top of a narrow physics tower. "
          "The squad climbs four storeys to start it; the monsters come from the right.",
          ["...e]....",
           "..pHb....",
           "..bph#...",
           "o_pHSpWt<"], spawn={"<": 3}),
    quest(U, 6, "The hospital at the edge of the city that treated people with the virus: samples "
          "on both wards and in the morgue below, and the records of the treatment.",
          ["....gpbv....",
           ">tw_pSHbgp_o",
           "(#T#ghp....."], ground=2, spawn={">": 2, "(": 1}),
    quest(U, 7, "The central laboratory's archives: a long hall of records with galleries over it; "
          "monsters come from both ends.",
          ["....{v#pv}.....",
           ">t_wbSvHbpv_Wt<"], theme="facility", spawn={">": 3, "<": 3}),
    quest(U, 8, "The small secret laboratory, and what Ugo finds in it: three valves, all feeding "
          "the one culture that must be finished, on three levels of a cramped vault.",
          ["(tw_bSpmT)",
           "...mHpcb..",
           "...Tphm..."], theme="facility", ground=1, spawn={"(": 3, ")": 3}),
    quest(U, 9, "The advanced technology centre where the shelter's DNA is analysed: three machines "
          "on three storeys of the tower, a post on its top, the car in the forecourt.",
          ["......[g].....",
           ".....pgHb.....",
           "....bpHgp.....",
           ">t_oSbphTo_Wt<"], spawn={">": 3, "<": 3},
          place=[("ob_kr_CAR_R", 4, 4), ("ob_kr_not_avto_L", 2, 4), ("ob_kr_not_avto_R", 10, 4)]),
    quest(U, 10, "The bioengineering plant where the first vaccine is tested: the vats on three "
          "levels, monsters over the rooftops, along the yard and up the drain tunnel, a machine "
          "guarding the yard.",
          [">tw#gpb.........",
           "#pbgHTp#........",
           "#b#pShbGpo_o_Wt<",
           "(T#gpH.........."], ground=3, spawn={">": 3, "<": 4, "(": 2},
          place=[("ob_kr_Robot_A4", 10, 3)]),
]

if __name__ == "__main__":
    write_all(SCENES, HERE, "write_quest_scenes.py")
