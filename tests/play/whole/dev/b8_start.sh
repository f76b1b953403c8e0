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
#   and no recovery under way, as the seventh chapter's fragments (70-79) leave it;
# - squads 1-5 owned and ready (the chapter end makes every squad ready), each with the first
#   car, none away;
# - ALEX, NAKI, UGO, HANK and CLAIR in the shelter, the quest counters at 1 (no quest taken).
# Usage: b8_start.sh HOLDOUT_DRIVE FOLDER
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
folder="$2"
# the seventh chapter's start, then what that chapter changes
"$here/b7_start.sh" "$1" "$folder"
set_line() { sed -i "${2}s/.*/${3}/" "$folder/$1"; }
# campaign record ("mps.vrk"), line:value: squad 5 current, chapter state 0, story chapter 8,
# rescue step 777, CLAIR in the shelter (32), 12 hours, no recovery (51), horde pressure 7 (55);
# the rest (the marker and shelter at 804, every site taken, squads 1-5 ready and at home with
# the first car, the other companions in the shelter, the game resuming in the shelter) stays
# as the seventh chapter's start has it
for kv in 1:5 7:0 10:8 12:777 32:1 48:12 51:0 55:7; do
    set_line mps.vrk "${kv%%:*}" "${kv#*:}"
done
