#!/usr/bin/env bash
# DEVELOPMENT START ONLY, not part of the whole-game run: makes a save folder standing where
# chapter 6's end leaves the campaign (story chapter 7, chapter state 2, rescue calls 1-4
# answered, five squads, ALEX, NAKI, UGO and HANK in the shelter, the shelter at site 804), by
# editing the training's campaign, so that late battles (tests/play/late_game.sh) and the
# start past chapter 7 (b8_start.sh) can be played from it. The whole-game run itself plays on
# from its own chapter-6 end (fragments 68-79, which begin with the shelter still at 101).
# Usage: b7_start.sh HOLDOUT_DRIVE FOLDER
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/lib.sh"
drive="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
folder="$2"
make_campaign "$drive" "$folder"
set_line() { sed -i "${2}s/.*/${3}/" "$folder/$1"; }
# campaign record: squad marker and shelter at 804, chapter state 2, site step 777 (every site
# taken), story chapter 7, rescue step 5, quest counters 1, squads 1-5 ready and awaiting,
# ALEX, NAKI, UGO, HANK in the shelter, CLAIR not met, each squad with the first car, 24 hours
for kv in 1:1 2:0 3:550 4:300 5:550 6:300 7:2 8:0 9:0 10:7 11:777 12:5 13:1 14:1 15:1 \
    18:1 19:1 20:1 21:1 22:1 23:0 24:0 25:0 26:0 27:0 28:1 29:1 30:1 31:1 32:0 48:24; do
    set_line mps.vrk "${kv%%:*}" "${kv#*:}"
done
for k in 2 3 4 5; do
    set_line mps.vrk $((36 + 2 * k)) 1
    set_line mps.vrk $((37 + 2 * k)) 1
    cp "$folder/otr1.vrk" "$folder/otr$k.vrk"
done
# the game resumes in the shelter
set_line sts.vrk 1 10
