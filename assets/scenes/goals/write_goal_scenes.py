#!/usr/bin/env python3
"""Writes the goal battles of chapters 2-10 (rm_M<chapter>_map<goal>.toml). Each goal has a
plan of its own, drawn for the place and the task of its briefing; the letters that are not
the themes' own are the goal elements (see plan_kit.py). Every element takes the goal's whole
work time, so how many there are is what makes a goal long or short. Chapter 2 is fought at
the slower wave pace. Chapter 1's three are written by hand beside them. Run it again after
changing a plan."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True
from plan_kit import Scene, write_all  # noqa: E402


def goal(chapter, n, note, rows, room=None, **kw):
    """Goal n of a chapter; `room` when its briefing sends the squad into another goal's scene."""
    return Scene(f"rm_M{chapter}_map{room or n}", f"Chapter {chapter}, goal {n}: {note}", rows, "ob_cntr_Miss",
                 stop=chapter <= 2, **kw)


F, A = "facility", "alien"

SCENES = [
    # --- Chapter 2: a transmitter in each of the city's five parts (320 s each) ----------------
    goal(2, 1, "the west. The transmitter goes up as a mast on the roof of a tenement at the city's "
         "western edge; the monsters come from the west only.",
         ["....N[....",
          "...bpH#p..",
          ">twpSbhbpo"], spawn={">": 3}),
    goal(2, 2, "the south. A goods yard by the railway: the set is in the signal box over the yard, "
         "the squad's car on the road, monsters from the south end.",
         ["......pbn.....",
          "_o_obGpSHbTWt<"], spawn={"<": 2},
         place=[("ob_kr_CAR_R", 4, 2), ("ob_kr_not_avto_L", 1, 2), ("ob_kr_not_avto_R", 11, 2)]),
    goal(2, 3, "the inner city. A narrow house squeezed between ruins, four storeys high, the "
         "transmitter in its top room and a post on the roof; monsters from both ends of the lane.",
         ["...[n...",
          "...bH#..",
          "..phbp..",
          ">t#SpHT<"]),
    goal(2, 4, "the east. The transmitter needs the power room in the cellar running as well; "
         "monsters come down the eastern road and along the drain under it.",
         [".....pnbb...",
          "o_obpSHpbWt<",
          "....Teh####)"], ground=2, spawn={"<": 2, ")": 1}),
    goal(2, 5, "the north. A long terrace of shops with a flat roof, the transmitter on the upper "
         "floor between two roof posts; monsters from both sides.",
         ["....[bp#np].....",
          ">tw_pbbpTbHS_Wt<"], spawn={">": 3, "<": 2}),
    # --- Chapter 3: the complex and its records -----------------------------------------------
    goal(3, 1, "the biometric lock. Two defence terminals, one at the top of the gatehouse and one "
         "by the door, must take the soldiers' data while monsters press on both sides.",
         [".....kp#b....",
          "....bpHTp....",
          ">twpkShbp_Wt<"], spawn={">": 2, "<": 2}),
    goal(3, 2, "the west side's defence. The squad powers the complex's western guns, with the "
         "combat robot from the security records standing in the yard, and holds the west.",
         ["........[bep.",
          ">twtw_o_SbpHp",
          "(Tp#h........"], ground=2, spawn={">": 3, "(": 1}, place=[("ob_kr_Robot_A2", 7, 2)]),
    goal(3, 3, "the standby generators. Three of them, in the cellars under the yard, and their "
         "noise draws monsters from every side, the drains too.",
         [">tw_opSbp_o_Wt<",
          "(T##eHpeb##T##)",
          "....#ebh#......"], ground=1, spawn={">": 3, "<": 3, "(": 2, ")": 2}),
    goal(3, 4, "the lift shaft. At the bottom of the military facility, where the monsters crowd, "
         "three charges go round the shaft.",
         [">tw_pSb..",
          "..bpH#T..",
          "..xhpx...",
          "(TxpH...."], theme=F, ground=1, spawn={">": 2, "(": 3}),
    # --- Chapter 4: the laboratory --------------------------------------------------------------
    goal(4, 1, "the main entrance. The security panel is in the gatehouse over the lab's front "
         "door; two walls can be raised across the approach, the car waits on the drive.",
         ["........kbp...",
          ">tw_tw_oSHbp_o"], spawn={">": 3},
         place=[("ob_kr_CAR_L", 8, 2), ("ob_kr_not_avto_L", 4, 2), ("ob_kr_not_avto_R", 14, 2)]),
    goal(4, 2, "the rear entrance. The panel of the loading dock is on the first floor; monsters "
         "come round the back from the right.",
         ["..[p#].....",
          "..bkHT.....",
          "_o#pShbWtt<"], spawn={"<": 3}),
    goal(4, 3, "the standby generators. The old machine sits in the middle of the lab's plant "
         "level; it takes a long repair, with monsters at both ends and in the service tunnel.",
         ["....bpb#pb......",
          ">t_w_oSpbHpe_Wt<",
          "(T#phb.........."], theme=F, ground=2, spawn={">": 2, "<": 2, "(": 1}),
    goal(4, 4, "the military archive. Four stacks of records on three levels, each to be gone "
         "through quickly.",
         ["...vpvb...",
          "(tw_bHvT_)",
          "..bpvhS..."], theme=F, ground=2, spawn={"(": 3, ")": 3}),
    goal(4, 5, "the master computer of the security system, in a server tower four levels high, "
         "with corridors open at its top and its foot; the squad holds the computer room itself.",
         ["(tw_pb#)",
          "...SHk..",
          "...bhp..",
          ">t_ppH_<"], theme=F, spawn={"(": 2, ")": 2, ">": 2, "<": 2}),
    goal(4, 6, "the research department. A long hall of benches under a gallery; two of its rooms "
         "hold what is searched for.",
         ["......{f#pf}.....",
          "(t_w_obpSHbpbo_t)"], theme=F, spawn={"(": 3, ")": 3}),
    goal(4, 7, "the command centre. Its computer is two levels under a wrecked office block; it "
         "takes long to break, and monsters come along the street from both ends.",
         [".....#b[....",
          ">tw_oSHpbWt<",
          "....pTbH....",
          "....kph....."], ground=2, spawn={">": 3, "<": 3}),
    goal(4, 8, "the helipad. The lower floors are lost: the squad starts on the roof and holds it "
         "until the helicopter comes, with monsters climbing up through the building.",
         ["...[_Ys]...",
          "...pbHbp...",
          "...bhp#T...",
          ">twpbH#pWt<"], spawn={">": 3, "<": 3}),
    # --- Chapter 5: up the research building -----------------------------------------------------
    goal(5, 1, "the freight elevator's part of the building. Every monster here must die before the "
         "other squads can pass: the squad holds until the floor is clear.",
         ["....p#yb....",
          "....bpHT....",
          ">tw_pShpbWt<"], spawn={">": 3, "<": 3}),
    goal(5, 2, "the central corridor. It runs the whole length of the first floor, open at both "
         "ends; a charge in its middle brings the ceiling down.",
         [">t_pbp#xpbp_t<",
          "#bp#pSbHTb#pb#"], spawn={">": 2, "<": 2}),
    goal(5, 3, "the entrance. A barricade blocks the main door and has to go; monsters come along "
         "the street from the left and up out of the drain.",
         [".......bp#p..",
          ">tw_t_QSHbpbo",
          "(T#ph........"], ground=2, spawn={">": 2, "(": 2}),
    goal(5, 4, "the climb. The squad goes up to make the top floor safe, and the monsters are "
         "already there, coming along the roofs; it holds until the floor is clear.",
         [">t#ybp#..",
          "#pbH#pT..",
          "#Tbph#p..",
          "#pSHpbpt<"], spawn={">": 2, "<": 1}),
    goal(5, 5, "the other corridor. This one runs under the ground floor, and monsters come in at "
         "both of its ends and down the street.",
         ["....bpbp....",
          "_o_opSHbT_t<",
          "(T##xphT###)"], ground=2, spawn={"<": 2, "(": 2, ")": 2}),
    goal(5, 6, "the elevator's security terminal. It has no link to the network, so the squad "
         "breaks into it on the spot, on the first floor of the lift hall.",
         [".....[#bp].....",
          "....pbkpHb#p...",
          ">tw_pbShTpbpWt<"], spawn={">": 3, "<": 2}),
    goal(5, 8, "the top floor again, from the other stair: the squad climbs from the first floor "
         "and holds the roof until the climb is safe.",
         ["...[Y].....",
          "...bSh#....",
          "..pbH#p....",
          ">t#bpThpWt<"], room=7, spawn={">": 3, "<": 3}),
    goal(5, 7, "the research department's door. No charge opens it: two soldiers plant a virus at "
         "the two halves of its control terminal.",
         ["...bkkpb...",
          "(tw_pShbT_)"], room=8, theme=F, spawn={"(": 3, ")": 3}),
    goal(5, 9, "the helipad on top of the research building. It is cleared and held until every "
         "scientist is away.",
         ["..[Y_s]..",
          "..bpbHp..",
          "..Thbp#..",
          ">tp#bHpt<"], spawn={">": 3, "<": 3}),
    # --- Chapter 6: down through the guarded shelter -----------------------------------------
    goal(6, 1, "the main security system, on the shelter's top floor. Once its terminal is broken, "
         "the turrets can be switched on from afar.",
         [">tw_pbkbp_Wt<",
          "....TpHbS...."], theme=F, ground=1, spawn={">": 2, "<": 2}),
    goal(6, 2, "the power for the freight elevator: two generators beside the shaft, under the "
         "corridor the monsters come along.",
         ["(tw_pSbp..",
          "...ebHe...",
          "...Tph#p_)"], theme=F, ground=1, spawn={"(": 2, ")": 2}),
    goal(6, 3, "the second floor, as far as the bio defence lets the squad go. There it sets up the "
         "radio link and waits for the way to be guided on.",
         [".....pbSp#.....",
          "(t_w_TpbhnpT__)"], theme=F, ground=1, spawn={"(": 2, ")": 2}),
    goal(6, 4, "the research department. The way down leads past equipment there is no other of, "
         "and one sample store has to be made safe on the way.",
         ["..bpS#...",
          "(tw_gHpT)",
          "...bph..."], theme=F, ground=2, spawn={"(": 3, ")": 3}),
    goal(6, 5, "the life-support centre. Its ventilation board is at the bottom of the way down; "
         "monsters come along the top corridor and the bottom one.",
         [">tw_pbSbp...",
          "....TpHb#...",
          "...e#hpbWt_)"], theme=F, ground=1, spawn={">": 3, ")": 3}),
    goal(6, 6, "the main control panel, four levels down. Once it is broken, the squad's bio data "
         "give it the elevator for good.",
         [">tw_bSpWt<",
          "...pHb#...",
          "...Tph....",
          "...pkH...."], theme=F, ground=1, spawn={">": 3, "<": 3}),
    goal(6, 7, "the data section's door. The access codes go in at two panels and the keys are "
         "moved one by one, with corridors open on both levels.",
         ["(t_w_pkbS_oWt)",
          "(T#ppbk#H#bT#)"], theme=F, ground=1, spawn={"(": 3, ")": 3}),
    goal(6, 8, "the west corridors. Both of them are blown shut where the monsters come in.",
         ["(tQ_wpbS.",
          "(Tx#pbHp."], theme=F, spawn={"(": 4}),
    goal(6, 9, "the data section. The data of all eight terminals are saved and sent to Hank, on "
         "three levels, with monsters coming in at every corridor.",
         ["....vbvpv.....",
          ">t_wvpHvbvT_t<",
          "(T#vpShv#b#p#)"], theme=F, ground=2, spawn={">": 4, "<": 4, "(": 3, ")": 3}),
    # --- Chapter 7: the undersea research station ---------------------------------------------
    goal(7, 1, "the life-support section. Two charges bring its passage down, between corridors "
         "full of monsters on both levels.",
         [">tw_pxbp_Wt<",
          "(T#bpHxS#pT)"], theme=F, ground=1, spawn={">": 3, "<": 3, "(": 3, ")": 3}),
    goal(7, 2, "the engineering centre, the long and safer way to the copy of the decoder, which "
         "lies in the control room at its far end.",
         ["..........pfb#..",
          "......bpT#Hp....",
          ">tw_o_Shp#b#T_t<"], theme=F, spawn={">": 3, "<": 3}),
    goal(7, 3, "the perimeter. The squad clears the three ring corridors and holds them until the "
         "lane is safe for the others.",
         ["(t_pyb_t_)",
          "#pbHT#pSb#",
          "(t_pb#h_t)"], theme=F, ground=2, spawn={"(": 3, ")": 3}),
    goal(7, 4, "the engineering department. The laser cutter is found there and then brought to "
         "bear on the damaged door; a repair machine stands in the workshop.",
         ["...bfp#......",
          ">tw_oSHpebWt<"], theme=F, spawn={">": 3, "<": 3}, place=[("ob_kr_Robot_A1", 5, 2)]),
    goal(7, 5, "the research department: the quick way, and the scanner shows a crowd there. "
         "Its sample store is on the upper level.",
         ["(tw_bp#pgpb#p_Wt)",
          ">t_T#bpSHpb#T_o_<"], theme=F, spawn={"(": 3, ")": 3, ">": 3, "<": 3}),
    goal(7, 6, "the undersea corridor. It leads to the command post, whose blocked door is broken "
         "open from the control terminal at its end.",
         [".............pbk..",
          "(tw_o_t_o_pSbHTp_<"], theme=F, spawn={"(": 4, "<": 2}),
    goal(7, 7, "the command post. The central corridor is blown shut while the lower floors are "
         "held, and only then is the vault on the top floor reached.",
         ["...bp#b....",
          "(T_wxHpT_t)",
          "..bpyhpS..."], theme=F, ground=2, spawn={"(": 4, ")": 3}),
    goal(7, 8, "tactical planning. The spare key of the vault is split among four computers, and "
         "each one's data are saved.",
         ["..[vpv].....",
          "..bvHvp.....",
          ">tw_ShpbTo_<"], theme=F, spawn={">": 3, "<": 3}),
    goal(7, 9, "the departments round the vault. All five are searched for the document and the "
         "mini disc.",
         ["..fpf....",
          "(tfHbp...",
          "..Tphf_t)",
          "...fHbS.."], theme=F, ground=2, spawn={"(": 3, ")": 3}),
    # --- Chapter 8: the ship from elsewhere -----------------------------------------------------
    goal(8, 1, "the first corridor. It is blocked with a charge in its middle, walls holding both "
         "ends.",
         ["......pbp......",
          ">tw_t_oxHSo_Wt<"], theme=A, spawn={">": 3, "<": 3}),
    goal(8, 2, "the second corridor. Its blast door is powered shut from the control room above "
         "it.",
         ["..pSbe......",
          "(t_wbhTp_Wt)"], theme=A, spawn={"(": 3, ")": 3}),
    goal(8, 3, "the control station. The logbook and the archive's system files are copied on its "
         "top level, with monsters in both corridors under it.",
         ["....bvpk.....",
          ">tw_pbHT#pWt<",
          "(T#pS#h##b_t)"], theme=A, ground=2, spawn={">": 4, "<": 4, "(": 3, ")": 3}),
    goal(8, 4, "the damaged on-board computer: the data come slowly from two of its banks, and "
         "the monsters come up from the deck below.",
         ["..pvbSvp...",
          "(T_#pbhT_t)"], theme=A, ground=1, spawn={"(": 4, ")": 4}),
    goal(8, 5, "the archive's core, half loaded. It sits on the middle level, and the monsters "
         "come at every level.",
         ["(t_pbT....",
          "...pHvb_t)",
          ">t_Sbh#..."], theme=A, ground=2, spawn={"(": 4, ")": 4, ">": 4}),
    goal(8, 6, "the last connection. The link holds as long as its set is held, in the middle of "
         "the ship's widest deck, against the strongest monsters yet.",
         ["(tw_o_pbpS#pb_oWt)",
          "......#pnHbp......",
          ">t_T#pbhTpb#_o__t<"], theme=A, ground=2, spawn={"(": 4, ")": 4, ">": 4, "<": 4}),
    # --- Chapter 9: the spaceship's functions ---------------------------------------------------
    goal(9, 1, "the control centre, at the top of four levels. The main functions are started "
         "from its terminal and its power board.",
         ["....kp....",
          "...bHe#...",
          "..pT#hb...",
          "(tw_SH_Wt)"], theme=A, spawn={"(": 4, ")": 4}),
    goal(9, 2, "the power supply in safe mode. Three switches feed the one override that turns "
         "the safe mode off.",
         ["(t_wmpbc#pm_Wt)",
          "....bTpSHm#p..."], theme=A, ground=1, spawn={"(": 4, ")": 4}),
    goal(9, 3, "the shuttle. Clair's device is connected in the cockpit at the bottom of the "
         "launch bay, while the bay above is held.",
         [">tw_pb#p_Wt<",
          "(Tp#pH#bT_t)",
          ".....#nhS..."], theme=A, ground=2, spawn={">": 4, "<": 4, "(": 4, ")": 4}),
    # --- Chapter 10: aboard the spaceship -------------------------------------------------------
    goal(10, 1, "the ship's archives. The data of both media are copied and sent home to be "
         "decrypted.",
         [".....bvp#pv.....",
          ">t_w_o_SpbHTp_t)"], theme=A, spawn={">": 4, ")": 3}),
    goal(10, 2, "the command centre. Its central computer is unlocked at the top, and the way to "
         "the security department lies open under it.",
         ["(tw_pkb_Wt)",
          "....bHpT...",
          "...pShb...."], theme=A, ground=1, spawn={"(": 4, ")": 4}),
    goal(10, 3, "the aliens' cryo capsules. Two of them are made safe, at the top of the hall.",
         ["..g#pb#g.....",
          "(tw_pSbHpT_t)"], theme=A, spawn={"(": 4, ")": 4}, kit={"g": "kit_alien:1"}),
    goal(10, 4, "the reactor. Three charges go on it, on the galleries and at its foot.",
         ["....x[]x....",
          ">t_wbpHpbWt<",
          "(T#px#hS#pT)"], theme=A, ground=2, spawn={">": 4, "<": 4, "(": 4, ")": 4}),
    goal(10, 5, "the ship's core. The squad overloads it from the top of its narrow shaft, at its "
         "own cost.",
         ["..pe#...",
          "(tbHpT_)",
          "..pbhS..",
          "(t_HpT_)"], theme=A, spawn={"(": 4, ")": 4}),
    goal(10, 6, "the hangar deck. Two beacons guide the rescue in, on the galleries over the deck, "
         "and it has to be quick.",
         ["...n]#pb[n.....",
          ">tw_pbShTpb#_t)"], theme=A, spawn={">": 4, ")": 4}),
]

if __name__ == "__main__":
    write_all(SCENES, HERE, "write_goal_scenes.py")
