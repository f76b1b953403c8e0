#!/usr/bin/env bash
# DEVELOPMENT START ONLY, not part of the whole-game run: makes a save folder standing where
# chapter 7's end leaves the campaign, by editing the training's campaign, so that the fragments
# from 80 on can be played before the earlier fragments reach that point. The real run starts
# them from what those fragments leave.
# What it sets, as the story would have it by then:
# - story chapter 8, chapter state 0 (the last goal of chapter 7 starts the next chapter at its
#   approach), every shelter site taken (site step 777: the shelter moved to 804 after chapter
#   6), rescue step 777 (the fifth rescue call answered, which also brought CLAIR);
# - the squad marker and the shelter at 804, the game resuming in the shelter (the chapter's end
#   goes home), squad 5 the current one and 12 hours left in the day, the horde's pressure at 7
#   and no recovery under way, as the seventh chapter's scripted fragments (from_b7/) leave it;
# - squads 1-5 owned and ready (the chapter end makes every squad ready), each with the first
#   car, none away;
# - ALEX, NAKI, UGO, HANK and CLAIR in the shelter, the quest counters at 1 (no quest taken).
# Usage: b8_start.sh HOLDOUT_DRIVE FOLDER
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
folder="$2"
make_campaign "$drive" "$folder"
set_line() { sed -i "${2}s/.*/${3}/" "$folder/$1"; }
# campaign record ("mps.vrk"), line:value: squad 5 current, not travelling, marker and shelter
# at 804, chapter state 0, no site or rescue briefing under way, story chapter 8, site step
# 777, rescue step 777, quest counters 1, squads 1-5 ready (lines 18-22) and at home (23-27),
# the five companions in the shelter (28-32), 12 hours, no recovery (51), horde pressure 7 (55)
for kv in 1:5 2:0 3:550 4:300 5:550 6:300 7:0 8:0 9:0 10:8 11:777 12:777 13:1 14:1 15:1 \
    18:1 19:1 20:1 21:1 22:1 23:0 24:0 25:0 26:0 27:0 28:1 29:1 30:1 31:1 32:1 48:12 51:0 55:7; do
    set_line mps.vrk "${kv%%:*}" "${kv#*:}"
done
# the first car for squads 2-5 (lines 40-47), and their rosters as copies of the first
for k in 2 3 4 5; do
    set_line mps.vrk $((36 + 2 * k)) 1
    set_line mps.vrk $((37 + 2 * k)) 1
    cp "$folder/otr1.vrk" "$folder/otr$k.vrk"
done
# the game resumes in the shelter
set_line sts.vrk 1 10
