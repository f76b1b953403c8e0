#!/usr/bin/env bash
# DEVELOPMENT START ONLY, not part of the whole-game run: a save folder standing where the
# chapters 1 and 2 leave the campaign (story chapter 3, chapter state 0, in the shelter, the
# first call for help answered), made by editing the training's campaign, so that the later
# fragments can be worked on before the earlier ones reach this point.
# Usage: b3_start.sh HOLDOUT_DRIVE FOLDER
set -euo pipefail
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/lib.sh"
drive="$1" folder="$2"
make_campaign "$drive" "$folder"
set_line() { sed -i "$2s/.*/$3/" "$folder/$1"; }
# campaign record: travel order, car at the shelter, chapter state, story chapter, site and
# rescue steps, squads 1-3 ready, NAKI in the shelter
set_line mps.vrk 2 0
set_line mps.vrk 3 "$(sed -n 5p "$folder/mps.vrk")"
set_line mps.vrk 4 "$(sed -n 6p "$folder/mps.vrk")"
set_line mps.vrk 7 0
set_line mps.vrk 10 3
set_line mps.vrk 11 1
set_line mps.vrk 12 2
for line in 18 19 20; do set_line mps.vrk "$line" 1; done
set_line mps.vrk 29 1
cp "$folder/otr1.vrk" "$folder/otr2.vrk"
cp "$folder/otr1.vrk" "$folder/otr3.vrk"
# the game resumes in the shelter
set_line sts.vrk 1 10
give_strength "$folder"
